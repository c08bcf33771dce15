#pragma once
#include <QLineEdit>

// A line edit that keeps its selection while the window's menu bar has the
// keyboard, as Qt keeps it while a menu is open: the Edit menu reached from
// the bar acts on that selection.
class TextFieldWidget : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
