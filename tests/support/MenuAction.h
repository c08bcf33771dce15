#pragma once
// A window's menu item as Qt shows it, found by the item's name.
#include "Window.h"

#include <QAction>
#include <QMainWindow>

#include <stdexcept>
#include <string>

inline QAction& menuAction(Window& window, const char* itemName)
{
    auto* action = window.host().findChild<QAction*>(QString::fromLatin1(itemName));
    if (!action)
        throw std::runtime_error(std::string("no menu action ") + itemName);
    return *action;
}
