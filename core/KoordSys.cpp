#include "KoordSys.h"

#include "Globals.h"
#include "Graphics.h"
#include "NumberText.h"
#include "PixelMath.h"

#include <cmath>

void KoordSys::Draw(Graphics& g)
{
    using namespace Globals;
    constexpr std::int64_t tick = pixelsPerTick;

    const double s = sinPhiTime;
    const double c = std::sqrt(1 - s * s);
    const double t = s / c; // tangent of the time axis' tilt

    g.setPenSize(2);
    g.setDrawingColor(cl);
    g.setFontName("Arial");
    g.setFontSize(10);

    // Time axis, from its lower end to its upper end.
    g.DrawLine(double(Nx - R(1000 * s)), double(Ny + R(1000 * c)), double(Nx + R(1000 * s)), double(Ny - R(1000 * c)));

    if (sinPhiTime == 0) {
        for (std::int64_t i = -10; i <= 10; ++i) {
            if (i == 0)
                continue;
            g.DrawLine(double(Nx - 3), double(Ny + tick * i), double(Nx + 3), double(Ny + tick * i));
            // Ticks above the origin (i < 0) carry positive times.
            g.DrawString(Str(-i * y_val) + y_units + " ", double(Nx + 6), double(Ny + tick * i), 0, false);
        }
    }

    // "Time" where the upper half of the axis leaves the canvas: top, right or left edge.
    std::int64_t x = Nx + R(double(Ny) * t) + 3;
    std::int64_t y = 8;
    if (x > gw - 30) {
        x = gw - 30;
        y = t == 0 ? 8 : Ny - R(double(gw - Nx) / t) + 2;
        if (y < 8)
            y = 8;
    }
    if (x < 2) {
        x = 2;
        y = t == 0 ? 8 : Ny + R(double(Nx) / t) + 2;
        if (y < 8)
            y = 8;
    }
    g.DrawString("Time", double(x), double(y), 0, false);

    const double s2 = sinPhiSpace;
    const double c2 = std::sqrt(1 - s2 * s2);
    const double t2 = s2 / c2;

    // Space axis, from its left end to its right end.
    g.DrawLine(double(Nx - R(1000 * c2)), double(Ny - R(1000 * s2)), double(Nx + R(1000 * c2)), double(Ny + R(1000 * s2)));

    if (sinPhiSpace == 0) {
        for (std::int64_t j = -10; j <= 10; ++j) {
            if (j == 0)
                continue;
            g.DrawLine(double(Nx + tick * j), double(Ny - 3), double(Nx + tick * j), double(Ny + 3));
            g.DrawString(Str(j * x_Val) + x_units + " ", double(Nx + tick * j), double(Ny + 14), 0, false);
        }
    }

    // "Space" 6 pixels above where the right half leaves the canvas: right, bottom or top edge.
    x = gw - 30;
    y = Ny + R(double(gw - Nx) * t2) - 6;
    if (y > gh - 1) {
        y = gh - 1;
        if (t2 != 0)
            x = Nx + R(double(gh - Ny) / t2);
        if (x > gw - 32)
            x = gw - 32;
    }
    if (y < 8) {
        y = 8;
        if (t2 != 0)
            x = Nx - R(double(Ny) / t2);
        if (x > gw - 30)
            x = gw - 30;
    }
    g.DrawString("Space", double(x), double(y), 0, false);
}
