#include "MouseRouting.h"

#include "PopupWatch.h"

#include <QMouseEvent>

MouseRouting::~MouseRouting()
{
    // The widget can go while its button is held.
    PopupWatch::forget(*this);
}

EventArgs MouseRouting::at(const QMouseEvent& event)
{
    const QPoint p = event.position().toPoint();
    return EventArgs{p.x(), p.y()};
}

void MouseRouting::press(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return;
    EventArgs args = at(event);
    if (pressAccepted_)
        endPress(args); // the last press's release went elsewhere
    last_ = args;
    pressAccepted_ = owner_.raise(Event::MouseDown, args) && args.answer;
    if (pressAccepted_)
        PopupWatch::watch(*this);
}

void MouseRouting::move(const QMouseEvent& event)
{
    EventArgs args = at(event);
    if (event.buttons() & Qt::LeftButton) {
        if (pressAccepted_) {
            last_ = args;
            owner_.raise(Event::MouseDrag, args);
        }
    } else {
        if (pressAccepted_)
            endPress(args); // the button went up where this widget could not hear it
        owner_.raise(Event::MouseMove, args);
    }
}

void MouseRouting::release(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || !pressAccepted_)
        return;
    endPress(at(event));
}

void MouseRouting::grabLost()
{
    if (pressAccepted_)
        endPress(last_);
}

void MouseRouting::notice(const QEvent& event)
{
    if (event.type() == QEvent::WindowBlocked || event.type() == QEvent::UngrabMouse)
        grabLost();
}

void MouseRouting::endPress(EventArgs args)
{
    pressAccepted_ = false;
    PopupWatch::forget(*this);
    // A release that arrives with its press, before the paint the press asked
    // for, would undo the press's state unseen: paint first.
    if (owner_.takePendingRepaint())
        owner_.widget().repaint();
    args.painter = nullptr;
    args.answer = false;
    owner_.raise(Event::MouseUp, args);
}

void MouseRouting::enter()
{
    owner_.raise(Event::MouseEnter);
}

void MouseRouting::leave()
{
    owner_.raise(Event::MouseExit);
}
