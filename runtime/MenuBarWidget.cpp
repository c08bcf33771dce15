#include "MenuBarWidget.h"

#include <QApplication>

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
    if (window()->focusWidget() == this && lastControl_)
        lastControl_->setFocus(Qt::MenuBarFocusReason);
}
