#pragma once
#include "Control.h"

class QEvent;
class QMouseEvent;

// Turns one widget's mouse events into its control's mouse events, the same
// way for every control: MouseDown, MouseDrag and MouseUp come from the left
// button only; a MouseDown answered true is followed by MouseDrag while the
// button is held and one MouseUp at its release; moves without the left
// button are MouseMove; the pointer coming and going are MouseEnter and
// MouseExit.
// Positions are the widget's own pixels.
//
// The one MouseUp holds also when the release never reaches the widget: a
// modal dialog that blocks the window, a popup that opens (PopupWatch), a
// lost mouse grab, a move that comes with the button already up, or a new
// press all end the open press first. The first three raise the MouseUp
// where the mouse was last seen during the press.
// A repaint that the press asked for is painted before its MouseUp is
// raised, so a press and release that arrive together are still painted.
class MouseRouting {
public:
    explicit MouseRouting(Control& owner) : owner_(owner) {}
    ~MouseRouting();
    MouseRouting(const MouseRouting&) = delete;
    MouseRouting& operator=(const MouseRouting&) = delete;

    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release(const QMouseEvent& event);
    // The press ends without its release reaching the widget (another window
    // took the mouse): its MouseUp comes now, and no later release is taken for it.
    void grabLost();
    // Any other event of the widget: a blocked window or a lost grab ends the press.
    void notice(const QEvent& event);
    void enter();
    void leave();

    // Whether a MouseDown was answered true and its release has not come yet.
    bool pressAccepted() const { return pressAccepted_; }

private:
    static EventArgs at(const QMouseEvent& event);
    void endPress(EventArgs args);

    Control& owner_;
    bool pressAccepted_ = false;
    EventArgs last_; // where the mouse was last seen during the press
};
