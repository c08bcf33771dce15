#pragma once
#include "Color.h"

class Graphics;

// One observer's coordinate system: a time axis and a space axis through the
// origin (Globals::Nx, Globals::Ny), each tilted by its own sine.
class KoordSys {
public:
    virtual ~KoordSys() = default;

    double sinPhiTime = 0;  // tilt of the time axis from the vertical; positive leans its top right
    double sinPhiSpace = 0; // tilt of the space axis from the horizontal; positive drops its right half
    Color cl{};

    // Both axes of half-length 1000 pixels, ticks and tick labels on an
    // untilted axis, and the names "Time" and "Space" where the axes leave the
    // canvas (gw x gh, also on a printer page).
    virtual void Draw(Graphics& g);

private:
    void drawTimeAxis(Graphics& g) const;  // the axis, with ticks and tick labels when untilted
    void placeTimeName(Graphics& g) const;
    void drawSpaceAxis(Graphics& g) const; // likewise
    void placeSpaceName(Graphics& g) const;
};
