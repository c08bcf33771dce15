#pragma once
#include "MouseRouting.h"

#include <QMouseEvent>

// A Qt widget of class Base whose mouse events reach its control through
// MouseRouting, the same way for every control that reports the mouse.
template <class Base>
class MouseRoutedWidget : public Base {
public:
    MouseRoutedWidget(Control& owner, QWidget* parent) : Base(parent), mouse_(owner) {}

protected:
    void mousePressEvent(QMouseEvent* event) override { mouse_.press(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { mouse_.move(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { mouse_.release(*event); }
    void enterEvent(QEnterEvent*) override { mouse_.enter(); }
    void leaveEvent(QEvent*) override { mouse_.leave(); }
    bool event(QEvent* event) override
    {
        mouse_.notice(*event);
        return Base::event(event);
    }

private:
    MouseRouting mouse_;
};
