#pragma once
// Windows and the event loop live for the whole process: these put both back
// to rest between tests (and between benchmark cases).
#include "Window.h"

#include <QCoreApplication>
#include <QEvent>

// Runs pending events, also the deferred deletions that a closed window leaves.
inline void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Closes every window a test left open and lets the event loop drop them, so
// each test starts with an empty registry.
inline void closeAllWindows()
{
    for (const Ref<Window>& window : OpenWindows())
        window->Close();
    settle();
}
