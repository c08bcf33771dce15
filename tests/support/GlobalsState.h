#pragma once
// The shared diagram state lives for the whole test process: every test puts
// it back to where the program starts, and can take a picture of all of it.
#include "Globals.h"

#include <cstdint>
#include <string>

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

// Every Globals property; the objects by identity.
struct GlobalsSnapshot {
    std::int64_t Nx, Ny, gw, gh;
    double sinPhi;
    std::int64_t ourSystem, theTime, stUnits, x_Val;
    std::string x_units;
    std::int64_t y_val;
    std::string y_units;
    bool inKoordDragMode, inProjectingMode;
    std::int64_t Mx, My;
    bool speedEditFlag;
    const void *blackSys, *redSys, *blackThing, *redThing, *printerSetup;
    bool printerSetupDone;

    bool operator==(const GlobalsSnapshot&) const = default;
};

inline GlobalsSnapshot globalsNow()
{
    using namespace Globals;
    return {Nx, Ny, gw, gh, sinPhi, ourSystem, theTime, stUnits, x_Val, x_units, y_val, y_units,
            inKoordDragMode, inProjectingMode, Mx, My, speedEditFlag, myBlackSys.get(), myRedSys.get(),
            myBlackThing.get(), myRedThing.get(), myPrinterSetup.get(), printerSetupDone};
}
