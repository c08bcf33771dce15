#pragma once
// Every test of the main window starts and ends with the shared diagram state
// at its start values and no window open: Globals and the list of open
// windows live for the whole process.
#include "Application.h"
#include "Globals.h"
#include "GlobalsState.h"
#include "ReadOuts.h"
#include "Startup.h"
#include "Window.h"
#include "Window1.h"
#include "WindowSettle.h"

#include <gtest/gtest.h>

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

    // The main window through its accessor, with its first paint done.
    static Ref<Window1> openMainWindow()
    {
        Ref<Window1> window = Window1::instance();
        settle();
        return window;
    }

    // The same with the menu bar, which the application object carries.
    static Ref<Window1> openMainWindowWithMenuBar()
    {
        if (!RuntimeAppObject())
            Startup::EarlyStartup();
        return openMainWindow();
    }
};

// The main window open for every test, with its first paint done.
class OpenWindow1Fixture : public Window1Fixture {
protected:
    void SetUp() override
    {
        Window1Fixture::SetUp();
        window = openMainWindow();
    }

    void TearDown() override
    {
        window = nullptr;
        Window1Fixture::TearDown();
    }

    Ref<Window1> window;
};
