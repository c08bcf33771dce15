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

// The point (dx, dy) away from p on the side of the rod's far end.
Point towardFarEnd(std::int64_t position, Point p, std::int64_t dx, std::int64_t dy)
{
    return position == 0 ? Point{p.x - dx, p.y - dy} : Point{p.x + dx, p.y + dy};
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

// The line between the two ends, drawn from the left one.
void lineLeftFirst(Graphics& g, std::int64_t position, Point nearEnd, Point farEnd)
{
    const auto [from, to] = leftFirst(position, nearEnd, farEnd);
    line(g, from, to);
}

// Each end's projection (from the end to its shadow), the slice joining the
// ends, then the shadow itself with the thick pen.
void drawShadow(Graphics& g, std::int64_t position, Segment nearProjection, Segment farProjection)
{
    for (const Segment& projection : leftFirst(position, nearProjection, farProjection))
        line(g, projection);
    line(g, nearProjection.from, farProjection.from);
    g.setPenSize(2);
    lineLeftFirst(g, position, nearProjection.to, farProjection.to);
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
    if (position != 0 && position != 1)
        return;
    if (index == Globals::ourSystem)
        drawAtRestInOurFrame(g, s, c, t);
    else
        drawAtRestInOtherFrame(g, s, c);
}

// Our frame's lines of equal time run along (c, s); a point at rest keeps its x.
void Thing::drawAtRestInOurFrame(Graphics& g, double s, double c, double t)
{
    using namespace Globals;
    const std::int64_t T = theTime;
    const std::int64_t L = length;
    const std::int64_t y0 = Ny - roundToPixel(double(T) / c);
    const Point Q{Nx, y0};
    const Point E = towardFarEnd(position, Q, L, roundToPixel(double(L) * t));
    const Point P = towardFarEnd(position, Q, L, 0);
    const Point Qs{Nx - roundToPixel(double(T) * s), y0 + roundToPixel(double(T) * c)};
    const double h = double(L) * c; // the rod's length as the other frame measures it
    const Point Ps = towardFarEnd(position, Qs, roundToPixel(h * c), roundToPixel(h * s));

    lineLeftFirst(g, position, Q, E);
    g.setPenSize(1);
    if (hasTrace)
        g.DrawLine(double(E.x), 0, double(E.x), g.Height());
    if (hasShadow)
        drawShadow(g, position, Segment{Q, Qs}, Segment{P, Ps});
}

// The other frame's lines of equal time are level; its points move along (s, -c).
void Thing::drawAtRestInOtherFrame(Graphics& g, double s, double c)
{
    using namespace Globals;
    const std::int64_t T = theTime;
    const std::int64_t L = length;
    const std::int64_t y0 = Ny - roundToPixel(double(T) * c);
    const std::int64_t xn = Nx + roundToPixel(double(T) * s);
    const Point N{xn, y0};
    const Point E = towardFarEnd(position, N, roundToPixel(double(L) / c), 0);
    const Point S = towardFarEnd(position, N, roundToPixel(double(L) * c), roundToPixel(double(L) * s));
    const Point A{S.x, Ny};
    const Point B{xn, Ny};

    lineLeftFirst(g, position, N, E);
    g.setPenSize(1);
    if (hasTrace) {
        const std::int64_t dx = roundToPixel(1000 * s), dy = roundToPixel(1000 * c);
        line(g, Point{E.x + dx, y0 - dy}, Point{E.x - dx, y0 + dy});
    }
    if (hasShadow)
        drawShadow(g, position, Segment{N, B}, Segment{S, A});
}
