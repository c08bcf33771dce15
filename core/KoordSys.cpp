#include "KoordSys.h"

#include "Globals.h"
#include "Graphics.h"
#include "NumberText.h"
#include "PixelMath.h"

#include <cmath>
#include <cstdint>

namespace {
double cosineOf(double sine) { return std::sqrt(1 - sine * sine); }
double tangentOf(double sine) { return sine / cosineOf(sine); }

// A line through the origin from (Nx - dx, Ny - dy) to (Nx + dx, Ny + dy).
void lineThroughOrigin(Graphics& g, std::int64_t dx, std::int64_t dy)
{
    using Globals::Nx, Globals::Ny;
    g.DrawLine(double(Nx - dx), double(Ny - dy), double(Nx + dx), double(Ny + dy));
}

// Calls tick(i) for the ten ticks on either side of the origin, i = -10 .. 10 without 0.
template <class Tick>
void eachTick(Tick tick)
{
    for (std::int64_t i = -10; i <= 10; ++i)
        if (i != 0)
            tick(i);
}
} // namespace

void KoordSys::Draw(Graphics& g)
{
    g.setPenSize(2);
    g.setDrawingColor(cl);
    g.setFontName("Arial");
    g.setFontSize(10);

    // The order is what every surface records: each axis, then its name.
    drawTimeAxis(g);
    placeTimeName(g);
    drawSpaceAxis(g);
    placeSpaceName(g);
}

void KoordSys::drawTimeAxis(Graphics& g) const
{
    using namespace Globals;
    const double s = sinPhiTime;
    const double c = cosineOf(s);

    // From its lower end to its upper end.
    lineThroughOrigin(g, roundToPixel(1000 * s), -roundToPixel(1000 * c));

    if (sinPhiTime != 0)
        return;
    eachTick([&g](std::int64_t i) {
        const double y = double(Ny + pixelsPerTick * i);
        g.DrawLine(double(Nx - 3), y, double(Nx + 3), y);
        // Ticks above the origin (i < 0) carry positive times.
        g.DrawString(Str(-i * y_val) + y_units + " ", double(Nx + 6), y, 0, false);
    });
}

// "Time" where the upper half of the axis leaves the canvas: top, right or left edge.
void KoordSys::placeTimeName(Graphics& g) const
{
    using namespace Globals;
    const double t = tangentOf(sinPhiTime);

    std::int64_t x = Nx + roundToPixel(double(Ny) * t) + 3;
    std::int64_t y = 8;
    if (x > gw - 30) {
        x = gw - 30;
        y = t == 0 ? 8 : Ny - roundToPixel(double(gw - Nx) / t) + 2;
        if (y < 8)
            y = 8;
    }
    if (x < 2) {
        x = 2;
        y = t == 0 ? 8 : Ny + roundToPixel(double(Nx) / t) + 2;
        if (y < 8)
            y = 8;
    }
    g.DrawString("Time", double(x), double(y), 0, false);
}

void KoordSys::drawSpaceAxis(Graphics& g) const
{
    using namespace Globals;
    const double s = sinPhiSpace;
    const double c = cosineOf(s);

    // From its left end to its right end.
    lineThroughOrigin(g, roundToPixel(1000 * c), roundToPixel(1000 * s));

    if (sinPhiSpace != 0)
        return;
    eachTick([&g](std::int64_t j) {
        const double x = double(Nx + pixelsPerTick * j);
        g.DrawLine(x, double(Ny - 3), x, double(Ny + 3));
        g.DrawString(Str(j * x_Val) + x_units + " ", x, double(Ny + 14), 0, false);
    });
}

// "Space" 6 pixels above where the right half leaves the canvas: right, bottom or top edge.
void KoordSys::placeSpaceName(Graphics& g) const
{
    using namespace Globals;
    const double t = tangentOf(sinPhiSpace);

    std::int64_t x = gw - 30;
    std::int64_t y = Ny + roundToPixel(double(gw - Nx) * t) - 6;
    if (y > gh - 1) {
        y = gh - 1;
        if (t != 0)
            x = Nx + roundToPixel(double(gh - Ny) / t);
        if (x > gw - 32)
            x = gw - 32;
    }
    if (y < 8) {
        y = 8;
        if (t != 0)
            x = Nx - roundToPixel(double(Ny) / t);
        if (x > gw - 30)
            x = gw - 30;
    }
    g.DrawString("Space", double(x), double(y), 0, false);
}
