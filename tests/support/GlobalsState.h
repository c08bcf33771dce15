#pragma once
// The shared diagram state lives for the whole test process: every test puts
// it back to where the program starts, and can take a picture of all of it.
#include "Globals.h"

#include <cstdint>
#include <string>

// Every Globals property. The objects are held, so that equal snapshots name
// the same objects, never a new one that happens to reuse an old address.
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
    Ref<KoordSys> blackSys, redSys;
    Ref<Thing> blackThing, redThing;
    Ref<PrinterSetup> printerSetup;
    bool printerSetupDone;

    bool operator==(const GlobalsSnapshot&) const = default;
};

inline GlobalsSnapshot globalsNow()
{
    using namespace Globals;
    return {Nx, Ny, gw, gh, sinPhi, ourSystem, theTime, stUnits, x_Val, x_units, y_val, y_units,
            inKoordDragMode, inProjectingMode, Mx, My, speedEditFlag, myBlackSys, myRedSys,
            myBlackThing, myRedThing, myPrinterSetup, printerSetupDone};
}

inline void restoreGlobals(const GlobalsSnapshot& s)
{
    using namespace Globals;
    Nx = s.Nx;
    Ny = s.Ny;
    gw = s.gw;
    gh = s.gh;
    sinPhi = s.sinPhi;
    ourSystem = s.ourSystem;
    theTime = s.theTime;
    stUnits = s.stUnits;
    x_Val = s.x_Val;
    x_units = s.x_units;
    y_val = s.y_val;
    y_units = s.y_units;
    inKoordDragMode = s.inKoordDragMode;
    inProjectingMode = s.inProjectingMode;
    Mx = s.Mx;
    My = s.My;
    speedEditFlag = s.speedEditFlag;
    myBlackSys = s.blackSys;
    myRedSys = s.redSys;
    myBlackThing = s.blackThing;
    myRedThing = s.redThing;
    myPrinterSetup = s.printerSetup;
    printerSetupDone = s.printerSetupDone;
}

// The state as the process found it, taken before main runs and so before any
// test. Globals.h is included above, so its values are in place first.
inline const GlobalsSnapshot globalsAtStart = globalsNow();

// Every shared value as it is when the process starts.
inline void resetGlobals()
{
    restoreGlobals(globalsAtStart);
}
