#include "TextFieldWidget.h"

#include <QFocusEvent>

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
