#pragma once
#include "KoordSys.h"
#include "PrinterSetup.h"
#include "Ref.h"
#include "Thing.h"

#include <cstdint>
#include <string>

class Graphics;

// The whole shared state of the diagram. Every value here is in place before
// main runs. Coordinates are canvas pixels, x right and y down; one tick is
// pixelsPerTick pixels on both axes.
namespace Globals {

inline constexpr std::int64_t pixelsPerTick = 72;

// The class name under which the main window is registered while open; the
// main window class takes it as its own.
inline constexpr const char* mainWindowClass = "Window1.Window1";

inline std::int64_t Nx = 300; // canvas x of the diagram's origin
inline std::int64_t Ny = 400; // canvas y of the diagram's origin
inline std::int64_t gw = 0;   // canvas width, recorded when the main window opens
inline std::int64_t gh = 0;   // canvas height, likewise

inline double sinPhi = 0.6;       // v/c, the sine of the tilt; strictly between -1 and 1
inline std::int64_t ourSystem = 0; // the frame "we think with": 0 black, 1 red
inline std::int64_t theTime = 72;  // time of our frame in pixels (72 per tick), -500..500

inline std::int64_t stUnits = 3; // unit step 0..9
inline std::int64_t x_Val = 0;   // amount of space in one tick, in x_units
inline std::string x_units;      // space unit with a leading blank, such as " m"
inline std::int64_t y_val = 0;   // amount of time in one tick, in y_units
inline std::string y_units;      // time unit with a leading blank, such as " ns"

inline bool inKoordDragMode = false;  // the origin is being dragged
inline bool inProjectingMode = false; // an event is marked while the button is held
inline std::int64_t Mx = 0;           // canvas position of the marked event
inline std::int64_t My = 0;
inline bool speedEditFlag = false; // set while one speed control writes the other

inline Ref<KoordSys> myBlackSys;
inline Ref<KoordSys> myRedSys;
inline Ref<Thing> myBlackThing;
inline Ref<Thing> myRedThing;
inline Ref<PrinterSetup> myPrinterSetup;
inline bool printerSetupDone = false;

// Sets x_Val, x_units, y_val and y_units from the unit table for stUnits;
// any other step leaves them as they are.
void calcUnits();

// Creates the diagram objects and the page setup, applies the unit step,
// clears the mouse modes and records the canvas size. Runs when the main
// window opens.
void InitGlobals();

// Draws the whole diagram on g: circles, light cone if chosen, both
// coordinate systems and both objects, taking the object settings from the
// main window's controls at the moment of the call.
void Print(Graphics& g);

} // namespace Globals
