#pragma once
#include "Control.h"

class Window;

// One row of a window's table of event connections: the control by name, its
// event, and how to make the handler bound to the window being built.
struct Connection {
    const char* control;
    Event event;
    EventHandler (*makeHandler)(Window& window);
};
