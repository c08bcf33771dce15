#pragma once
// Keys, shortcuts and menu keys reach only the active window.
#include "Window.h"

#include <QMainWindow>
#include <QTest>

// Shows the window and waits until it is the active one; answers whether it became so.
inline bool showActive(Window& window)
{
    window.Show();
    return QTest::qWaitForWindowActive(&window.host());
}
