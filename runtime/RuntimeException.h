#pragma once
#include <stdexcept>
#include <string>

// The family of errors the runtime raises itself; the unhandled-error report
// names them by their class name.
class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const std::string& message) : std::runtime_error(message) {}
    virtual const char* className() const noexcept { return "RuntimeException"; }
};

// Raised when code uses an object reference that holds no object. It travels
// to the unhandled-error report like any other exception instead of crashing.
class NilObjectException : public RuntimeException {
public:
    NilObjectException() : RuntimeException("An object reference was used that holds no object.") {}
    const char* className() const noexcept override { return "NilObjectException"; }
};

// The object behind pointer, or NilObjectException when it holds none: also
// for Qt's guarded pointers, which go empty when Qt deletes their object.
template <class Pointer>
auto& checkedDeref(const Pointer& pointer)
{
    if (!pointer)
        throw NilObjectException();
    return *pointer;
}
