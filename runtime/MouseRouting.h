#pragma once
#include "Control.h"

class QMouseEvent;

// Turns one widget's mouse events into its control's mouse events, the same
// way for every control: MouseDown, MouseDrag and MouseUp come from the left
// button only; a MouseDown answered true is followed by MouseDrag while the
// button is held and one MouseUp at its release; moves without the left
// button are MouseMove; the pointer coming and going are MouseEnter and
// MouseExit.
// Positions are the widget's own pixels.
class MouseRouting {
public:
    explicit MouseRouting(Control& owner) : owner_(owner) {}

    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release(const QMouseEvent& event);
    // The press ends without its release reaching the widget (another window
    // took the mouse): the routing forgets it, so no later release is taken for it.
    void grabLost();
    void enter();
    void leave();

    // Whether a MouseDown was answered true and its release has not come yet.
    bool pressAccepted() const { return pressAccepted_; }

private:
    static EventArgs at(const QMouseEvent& event);

    Control& owner_;
    bool pressAccepted_ = false;
};
