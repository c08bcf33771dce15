#include "Thing.h"

#include "Globals.h"
#include "Graphics.h"
#include "PixelMath.h"

#include <array>
#include <cmath>

namespace {
struct Point {
    std::int64_t x;
    std::int64_t y;
};

struct Segment {
    Point from;
    Point to;
};

void line(Graphics& g, Point a, Point b)
{
    g.DrawLine(double(a.x), double(a.y), double(b.x), double(b.y));
}

void line(Graphics& g, Segment s)
{
    line(g, s.from, s.to);
}

// Position 0 puts the rod's far end left of its near end, position 1 right
// of it. Whatever belongs to the two ends (the ends themselves, or a line
// through each) is drawn in the order of the ends from left to right.
template <class T>
std::array<T, 2> leftFirst(std::int64_t position, T nearEnd, T farEnd)
{
    if (position == 0)
        return {farEnd, nearEnd};
    return {nearEnd, farEnd};
}
} // namespace

void Thing::Draw(Graphics& g)
{
    if (!isVisible)
        return;
    const double s = Globals::sinPhi;
    const double c = std::sqrt(1 - s * s);
    const double t = s / c;
    g.setPenSize(2);
    g.setDrawingColor(cl);
    if (index == Globals::ourSystem)
        drawAtRestInOurFrame(g, s, c, t);
    else
        drawAtRestInOtherFrame(g, s, c);
}

// Our frame's lines of equal time run along (c, s); a point at rest keeps its x.
void Thing::drawAtRestInOurFrame(Graphics& g, double s, double c, double t)
{
    using namespace Globals;
    if (position != 0 && position != 1)
        return;
    const std::int64_t T = theTime;
    const std::int64_t L = length;
    const std::int64_t y0 = Ny - R(double(T) / c);
    const Point Q{Nx, y0};
    const Point E = position == 0 ? Point{Nx - L, y0 - R(double(L) * t)} : Point{Nx + L, y0 + R(double(L) * t)};
    const Point P{position == 0 ? Nx - L : Nx + L, y0};
    const Point Qs{Nx - R(double(T) * s), y0 + R(double(T) * c)};
    const double h = double(L) * c; // the rod's length as the other frame measures it
    const Point Ps = position == 0 ? Point{Qs.x - R(h * c), Qs.y - R(h * s)} : Point{Qs.x + R(h * c), Qs.y + R(h * s)};

    const auto [rodFrom, rodTo] = leftFirst(position, Q, E);
    line(g, rodFrom, rodTo);
    g.setPenSize(1);
    if (hasTrace)
        g.DrawLine(double(E.x), 0, double(E.x), g.Height());
    if (hasShadow) {
        for (const Segment& projection : leftFirst(position, Segment{Q, Qs}, Segment{P, Ps}))
            line(g, projection);
        line(g, Q, P);
        g.setPenSize(2);
        const auto [shadowFrom, shadowTo] = leftFirst(position, Qs, Ps);
        line(g, shadowFrom, shadowTo);
    }
}

// The other frame's lines of equal time are level; its points move along (s, -c).
void Thing::drawAtRestInOtherFrame(Graphics& g, double s, double c)
{
    using namespace Globals;
    if (position != 0 && position != 1)
        return;
    const std::int64_t T = theTime;
    const std::int64_t L = length;
    const std::int64_t y0 = Ny - R(double(T) * c);
    const std::int64_t xn = Nx + R(double(T) * s);
    const Point N{xn, y0};
    const Point E = position == 0 ? Point{xn - R(double(L) / c), y0} : Point{xn + R(double(L) / c), y0};
    const Point S = position == 0 ? Point{xn - R(double(L) * c), y0 - R(double(L) * s)}
                                  : Point{xn + R(double(L) * c), y0 + R(double(L) * s)};
    const Point A{S.x, Ny};
    const Point B{xn, Ny};

    const auto [rodFrom, rodTo] = leftFirst(position, N, E);
    line(g, rodFrom, rodTo);
    g.setPenSize(1);
    if (hasTrace)
        line(g, Point{E.x + R(1000 * s), y0 - R(1000 * c)}, Point{E.x - R(1000 * s), y0 + R(1000 * c)});
    if (hasShadow) {
        for (const Segment& projection : leftFirst(position, Segment{N, B}, Segment{S, A}))
            line(g, projection);
        line(g, N, S);
        g.setPenSize(2);
        const auto [shadowFrom, shadowTo] = leftFirst(position, B, A);
        line(g, shadowFrom, shadowTo);
    }
}
