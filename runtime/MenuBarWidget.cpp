#include "MenuBarWidget.h"

#include <QActionEvent>
#include <QApplication>
#include <QMenu>

MenuBarWidget::MenuBarWidget(QWidget* parent) : QMenuBar(parent)
{
    // Menus are windows of their own, so this follows the controls of this window alone.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && now->window() == window())
            lastControl_ = now;
    });
}

QWidget* MenuBarWidget::userControl() const
{
    QWidget* focus = window()->focusWidget();
    return focus == this ? lastControl_.data() : focus;
}

void MenuBarWidget::returnKeyboard()
{
    // A highlighted title stands for an open menu too: while the user can see
    // that the keyboard is in the bar, it stays there.
    if (window()->focusWidget() == this && !activeAction() && !QApplication::activePopupWidget() && lastControl_)
        lastControl_->setFocus(Qt::MenuBarFocusReason);
}

// QMenuBar takes the bar itself for the control to go back to when a menu is
// opened by its shortcut while the bar already has the keyboard (Alt+F,
// Escape, Alt+E); from then on, whatever shuts the bar leaves it holding the
// keyboard with nothing highlighted, and keys go nowhere. A pointer that
// leaves a highlighted command, or a click beside the titles, does the same
// to a bar that has the keyboard. These are the bar's own events after which
// it may hold the keyboard so; a closed menu is looked at below.
bool MenuBarWidget::event(QEvent* event)
{
    const bool handled = QMenuBar::event(event);
    switch (event->type()) {
    case QEvent::KeyPress:   // Escape: the next key may come before its release
    case QEvent::KeyRelease: // Alt, which QMenuBar handles on its release
    case QEvent::FocusOut:   // to another window, which would give it back to the bar
    case QEvent::Leave:
    case QEvent::MouseButtonRelease:
        returnKeyboard();
        break;
    default:
        break;
    }
    return handled;
}

void MenuBarWidget::actionEvent(QActionEvent* event)
{
    QMenuBar::actionEvent(event);
    if (event->type() != QEvent::ActionAdded)
        return;
    if (QMenu* menu = event->action()->menu()) {
        // The bar settles what it highlights only after the menu has gone, in
        // the same event: look once that event is over.
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QMetaObject::invokeMethod(this, [this] { returnKeyboard(); }, Qt::QueuedConnection);
        });
    }
}
