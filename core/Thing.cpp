#include "Thing.h"

#include "Globals.h"
#include "Graphics.h"
#include "PixelMath.h"

#include <cmath>

namespace {
struct Point {
    std::int64_t x;
    std::int64_t y;
};

void line(Graphics& g, Point a, Point b)
{
    g.DrawLine(double(a.x), double(a.y), double(b.x), double(b.y));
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

    if (position == 0)
        line(g, E, Q);
    else
        line(g, Q, E);
    g.setPenSize(1);
    if (hasTrace)
        g.DrawLine(double(E.x), 0, double(E.x), g.Height());
    if (hasShadow) {
        if (position == 0) {
            line(g, P, Ps);
            line(g, Q, Qs);
        } else {
            line(g, Q, Qs);
            line(g, P, Ps);
        }
        line(g, Q, P);
        g.setPenSize(2);
        if (position == 0)
            line(g, Ps, Qs);
        else
            line(g, Qs, Ps);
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

    if (position == 0)
        line(g, E, N);
    else
        line(g, N, E);
    g.setPenSize(1);
    if (hasTrace)
        line(g, Point{E.x + R(1000 * s), y0 - R(1000 * c)}, Point{E.x - R(1000 * s), y0 + R(1000 * c)});
    if (hasShadow) {
        if (position == 0) {
            line(g, S, A);
            line(g, N, B);
        } else {
            line(g, N, B);
            line(g, S, A);
        }
        line(g, N, S);
        g.setPenSize(2);
        if (position == 0)
            line(g, A, B);
        else
            line(g, B, A);
    }
}
