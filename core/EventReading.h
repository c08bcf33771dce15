#pragma once
#include <cstdint>

// What both observers say about one marked event: its time and position in
// each frame, in pixels of the diagram (one tick is 72 pixels on both axes).
struct EventReading {
    double s = 0; // sine of the tilt, the speed v/c
    double c = 1; // cosine of the tilt
    double u = 0; // along the tilted space axis
    double w = 0; // along the tilted time axis
    double blackTime = 0;
    double blackPosition = 0;
    double redTime = 0;
    double redPosition = 0;
};

// The event at canvas point (mx, my) with the diagram origin at (nx, ny),
// speed sinPhi (strictly inside (-1, 1)) and our frame ourSystem (0 black,
// 1 red). Our frame has the tilted time axis and the level space axis.
EventReading readEvent(std::int64_t mx, std::int64_t my, std::int64_t nx, std::int64_t ny, double sinPhi,
                       std::int64_t ourSystem);

// A value in pixels as an amount of the unit of which perTick make one tick:
// the product first, then the division by the pixels of a tick.
double inUnits(double pixels, std::int64_t perTick);
