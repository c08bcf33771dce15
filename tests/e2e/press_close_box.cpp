// Presses a window's close box the way a window manager does when the user
// clicks it: sends the window the WM_DELETE_WINDOW message of its
// WM_PROTOCOLS. The private X server of the end-to-end test has no window
// manager, hence no drawn close box to click.
//
//     press_close_box WINDOW_ID
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: press_close_box WINDOW_ID\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "press_close_box: cannot open the display\n");
        return 1;
    }
    const ::Window window = std::strtoul(argv[1], nullptr, 0);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

    // A window without the protocol has no close box that asks it to close.
    Atom* announced = nullptr;
    int count = 0;
    bool takesDelete = false;
    if (XGetWMProtocols(display, window, &announced, &count)) {
        for (int i = 0; i < count; ++i)
            takesDelete = takesDelete || announced[i] == deleteWindow;
        XFree(announced);
    }
    if (!takesDelete) {
        std::fprintf(stderr, "press_close_box: window %s does not take WM_DELETE_WINDOW\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
