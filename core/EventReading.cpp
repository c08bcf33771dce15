#include "EventReading.h"

#include "Globals.h"

#include <cmath>

EventReading readEvent(std::int64_t mx, std::int64_t my, std::int64_t nx, std::int64_t ny, double sinPhi,
                       std::int64_t ourSystem)
{
    EventReading r;
    r.s = sinPhi;
    r.c = std::sqrt(1 - r.s * r.s);
    // Whole-pixel differences first; dx grows to the right, dy upward.
    const double dx = double(mx - nx);
    const double dy = double(ny - my);
    r.u = dx * r.c - dy * r.s;
    // From u, not as the equal dx s + dy c: the read-outs keep this rounding.
    r.w = (dy + r.u * r.s) / r.c;

    const bool blackIsOurs = ourSystem == 0;
    r.blackTime = blackIsOurs ? r.w : dy;
    r.blackPosition = blackIsOurs ? dx : r.u;
    r.redTime = blackIsOurs ? dy : r.w;
    r.redPosition = blackIsOurs ? r.u : dx;
    return r;
}

double inUnits(double pixels, std::int64_t perTick)
{
    return double(perTick) * pixels / double(Globals::pixelsPerTick);
}
