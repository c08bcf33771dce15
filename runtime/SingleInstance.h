#pragma once
#include "Ref.h"
#include "Window.h"

#include <memory>

// The accessor that every window class with one open instance shares: the
// open window of class W, found by the class name W::runtimeClassName, or,
// when none is open, a new W built and opened first. It keeps no reference of
// its own: the runtime's list of open windows holds the window until it
// closes. Inside the new window's own build steps it already answers that
// window, since the window is registered before they run.
template <class W>
Ref<W> SingleInstance()
{
    if (Ref<Window> open = RuntimeGetImplicitWindow(W::runtimeClassName))
        return open.template as<W>();
    auto window = std::make_shared<W>();
    window->Construct();
    return window;
}
