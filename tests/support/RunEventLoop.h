#pragma once
// Runs the program's event loop in a test until something ends it.
#include "Runtime.h"

#include <QCoreApplication>
#include <QTimer>

// Ends a loop that nothing else ended, so a failing test cannot hang.
inline constexpr int notQuit = 99;

inline void runEventLoop()
{
    QTimer::singleShot(5000, [] { QCoreApplication::exit(notQuit); });
    RuntimeRun();
}
