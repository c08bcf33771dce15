#pragma once
#include <QLineEdit>

// A line edit that keeps its selection while the window's menu bar, or one of
// its menus, has the keyboard, as Qt keeps it while a menu is open: the Edit
// menu reached from the bar acts on that selection. The selection goes as
// soon as the keyboard leaves the bar and its menus for anything but this
// field, as it goes when the field itself loses the keyboard.
class TextFieldWidget : public QLineEdit {
public:
    explicit TextFieldWidget(QWidget* parent);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool isMenuOfThisWindow(const QWidget* widget) const;
};
