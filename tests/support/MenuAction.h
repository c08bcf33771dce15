#pragma once
// A window's menu item and drop-down menu as Qt shows them, found by the item's name.
#include "Window.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include <stdexcept>
#include <string>

inline QAction& menuAction(Window& window, const char* itemName)
{
    auto* action = window.host().findChild<QAction*>(QString::fromLatin1(itemName));
    if (!action)
        throw std::runtime_error(std::string("no menu action ") + itemName);
    return *action;
}

inline QMenu& windowMenu(Window& window, const char* itemName)
{
    auto* menu = window.host().findChild<QMenu*>(QString::fromLatin1(itemName));
    if (!menu)
        throw std::runtime_error(std::string("no menu ") + itemName);
    return *menu;
}
