#pragma once
// Every test of the main window starts and ends with the shared diagram state
// at its start values and no window open: Globals and the list of open
// windows live for the whole process.
#include "Globals.h"
#include "GlobalsState.h"
#include "Window.h"
#include "Window1.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The texts of the eight read-out labels, "black says" then "red says".
inline std::vector<std::string> readOuts(const Window1& window)
{
    std::vector<std::string> texts;
    for (const Ref<Label>& label : {window.Label2(), window.Label3(), window.Label4(), window.Label5(),
                                    window.Label6(), window.Label7(), window.Label8(), window.Label9()})
        texts.push_back(label->Caption());
    return texts;
}

class Window1Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        closeAllWindows();
        resetGlobals();
    }

    void TearDown() override
    {
        closeAllWindows();
        resetGlobals();
    }

    // Runs pending events, also the deferred deletions that a closed window leaves.
    static void settle()
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    static void closeAllWindows()
    {
        for (const Ref<Window>& window : OpenWindows())
            window->Close();
        settle();
    }

    // The main window through its accessor, with its first paint done.
    static Ref<Window1> openMainWindow()
    {
        Ref<Window1> window = Window1::instance();
        settle();
        return window;
    }
};
