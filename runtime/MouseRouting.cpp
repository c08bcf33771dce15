#include "MouseRouting.h"

#include <QMouseEvent>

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
    pressAccepted_ = owner_.raise(Event::MouseDown, args) && args.answer;
}

void MouseRouting::move(const QMouseEvent& event)
{
    EventArgs args = at(event);
    if (event.buttons() & Qt::LeftButton) {
        if (pressAccepted_)
            owner_.raise(Event::MouseDrag, args);
    } else {
        owner_.raise(Event::MouseMove, args);
    }
}

void MouseRouting::release(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || !pressAccepted_)
        return;
    pressAccepted_ = false;
    EventArgs args = at(event);
    owner_.raise(Event::MouseUp, args);
}

void MouseRouting::grabLost()
{
    pressAccepted_ = false;
}

void MouseRouting::enter()
{
    owner_.raise(Event::MouseEnter);
}

void MouseRouting::leave()
{
    owner_.raise(Event::MouseExit);
}
