#pragma once
// Every test of the main window starts and ends with the shared diagram state
// at its start values and no window open: Globals and the list of open
// windows live for the whole process.
#include "Globals.h"
#include "Window.h"
#include "Window1.h"

#include <QCoreApplication>
#include <QEvent>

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

    static void resetGlobals()
    {
        using namespace Globals;
        Nx = 300;
        Ny = 400;
        gw = 0;
        gh = 0;
        sinPhi = 0.6;
        ourSystem = 0;
        theTime = 72;
        stUnits = 3;
        x_Val = 0;
        x_units.clear();
        y_val = 0;
        y_units.clear();
        inKoordDragMode = false;
        inProjectingMode = false;
        Mx = 0;
        My = 0;
        speedEditFlag = false;
        myBlackSys = nullptr;
        myRedSys = nullptr;
        myBlackThing = nullptr;
        myRedThing = nullptr;
        myPrinterSetup = nullptr;
        printerSetupDone = false;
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
