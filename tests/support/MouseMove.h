#pragma once
// A move of the mouse over a widget, with the buttons it is to carry held,
// delivered straight to the widget.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline void sendMouseMove(QWidget& widget, QPointF at, Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}
