#pragma once
#include "Control.h"

#include <cstdint>

class Window;

// Binds a window's member function as a control's event handler, with the
// sender typed as its control class.
template <class W, class C>
EventHandler bindHandler(W& window, void (W::*method)(C&))
{
    return [&window, method](Control& sender, EventArgs&) { (window.*method)(static_cast<C&>(sender)); };
}

template <class W, class C>
EventHandler bindHandler(W& window, bool (W::*method)(C&, std::int64_t, std::int64_t))
{
    return [&window, method](Control& sender, EventArgs& args) {
        args.answer = (window.*method)(static_cast<C&>(sender), args.x, args.y);
    };
}

template <class W, class C>
EventHandler bindHandler(W& window, void (W::*method)(C&, std::int64_t, std::int64_t))
{
    return [&window, method](Control& sender, EventArgs& args) {
        (window.*method)(static_cast<C&>(sender), args.x, args.y);
    };
}

namespace HandlerBindingDetail {
template <class>
struct MemberOf;
template <class W, class R, class... Args>
struct MemberOf<R (W::*)(Args...)> {
    using type = W;
};
} // namespace HandlerBindingDetail

// A row of a window's connection table: on<&Window2::Canvas1_MouseUp> makes
// the handler bound to the window being built. A window class with a handler
// of another form adds its own bindHandler overload beside its table.
template <auto Method>
EventHandler on(Window& window)
{
    using W = typename HandlerBindingDetail::MemberOf<decltype(Method)>::type;
    return bindHandler(static_cast<W&>(window), Method);
}
