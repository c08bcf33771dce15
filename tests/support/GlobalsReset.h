#pragma once
// The shared diagram state lives for the whole test process: every test puts
// it back to where the program starts.
#include "Globals.h"

// Every shared value as it is when the process starts.
inline void resetGlobals()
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
