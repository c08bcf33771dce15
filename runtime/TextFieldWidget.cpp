#include "TextFieldWidget.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>

TextFieldWidget::TextFieldWidget(QWidget* parent) : QLineEdit(parent)
{
    // The keyboard reaches the bar from this field or from a menu the mouse
    // opened, and the Edit commands select in this field from there: what it
    // shows selected when the keyboard leaves the bar was kept for the bar.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now != this && isMenuOfThisWindow(old) && !isMenuOfThisWindow(now))
            deselect();
    });
}

void TextFieldWidget::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::MenuBarFocusReason) {
        // QLineEdit drops its selection on losing the focus, except to a popup.
        QFocusEvent toTheBar(QEvent::FocusOut, Qt::PopupFocusReason);
        QLineEdit::focusOutEvent(&toTheBar);
        return;
    }
    QLineEdit::focusOutEvent(event);
}

bool TextFieldWidget::isMenuOfThisWindow(const QWidget* widget) const
{
    if (!widget)
        return false;
    if (qobject_cast<const QMenuBar*>(widget))
        return widget->window() == window();
    // A menu is a window of its own, opened from a widget of this one.
    return qobject_cast<const QMenu*>(widget) && widget->parentWidget() && widget->parentWidget()->window() == window();
}
