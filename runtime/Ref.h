#pragma once
#include "RuntimeException.h"

#include <memory>

// A shared object reference that may hold no object. Using an empty one
// raises NilObjectException instead of dereferencing a null pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> object) : object_(std::move(object)) {}
    template <class U>
    Ref(const Ref<U>& other) : object_(other.shared()) {}

    T* operator->() const { return &**this; }
    T& operator*() const { return checkedDeref(object_); }

    T* get() const { return object_.get(); }
    const std::shared_ptr<T>& shared() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    template <class U>
    Ref<U> as() const { return Ref<U>(std::dynamic_pointer_cast<U>(object_)); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.object_ == b.object_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.object_ == nullptr; }

private:
    std::shared_ptr<T> object_;
};

template <class T, class... Args>
Ref<T> New(Args&&... args)
{
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}
