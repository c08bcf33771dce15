#pragma once
// A widget's context menu, asked for as the keyboard's menu key asks: the
// platform sends the widget a context menu event at its middle.
#include <QApplication>
#include <QContextMenuEvent>
#include <QWidget>

inline void openContextMenu(QWidget& widget)
{
    const QPoint at = widget.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
}
