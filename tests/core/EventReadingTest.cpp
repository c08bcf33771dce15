// The event read-outs: the worked examples, and what relativity demands of
// any event in any frame, speed and unit step: both observers agree on the
// interval t^2 - x^2.
#include "EventReading.h"
#include "Globals.h"
#include "GlobalsState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace {
struct Amounts {
    double blackTime, blackPosition, redTime, redPosition;
};

TEST(EventReadingTest, WorkedExamplesInTheChosenUnits)
{
    // Step 3: 10 ns and 3 m per tick; origin (300, 400).
    const struct {
        const char* what;
        std::int64_t mx, my;
        double sinPhi;
        std::int64_t ourSystem;
        Amounts expected;
    } table[] = {
        {"black frame", 372, 328, 0.6, 0, {14.0, 3.0, 10.0, 0.6}},
        {"red frame", 372, 328, -0.6, 1, {10.0, 4.2, 2.0, 3.0}},
        {"on the level axis: the other frame's time is 0", 444, 400, 0.6, 0, {12.0, 6.0, 0.0, 4.8}},
        {"on the upright axis: our position is 0", 300, 328, 0.6, 0, {8.0, 0.0, 10.0, -1.8}},
        {"at the origin", 300, 400, 0.6, 1, {0.0, 0.0, 0.0, 0.0}},
        {"at rest, left and below", 228, 472, 0.0, 0, {-10.0, -3.0, -10.0, -3.0}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        const EventReading e = readEvent(row.mx, row.my, 300, 400, row.sinPhi, row.ourSystem);
        EXPECT_NEAR(inUnits(e.blackTime, 10), row.expected.blackTime, 1e-12);
        EXPECT_NEAR(inUnits(e.blackPosition, 3), row.expected.blackPosition, 1e-12);
        EXPECT_NEAR(inUnits(e.redTime, 10), row.expected.redTime, 1e-12);
        EXPECT_NEAR(inUnits(e.redPosition, 3), row.expected.redPosition, 1e-12);
    }
}

TEST(EventReadingTest, ReadsTheTimeAxisCoordinateFromTheSpaceAxisOne)
{
    // w is (dy + u s) / c; the event (372, 328) at speed 0.6 gives u = 14.4, w = 100.8.
    const EventReading e = readEvent(372, 328, 300, 400, 0.6, 0);
    EXPECT_DOUBLE_EQ(e.c, 0.8);
    EXPECT_NEAR(e.u, 14.4, 1e-12);
    EXPECT_EQ(e.w, (72.0 + e.u * 0.6) / e.c);
}

TEST(EventReadingTest, BothObserversAgreeOnTheIntervalForAnyEventSpeedUnitAndFrame)
{
    std::mt19937_64 random(20260101);
    std::uniform_int_distribution<std::int64_t> coordinate(-3000, 3000);
    std::uniform_int_distribution<std::int64_t> slider(1, 39);
    std::uniform_real_distribution<double> typedSpeed(-0.999999, 0.999999);
    std::uniform_int_distribution<std::int64_t> step(0, 9);
    std::uniform_int_distribution<std::int64_t> frame(0, 1);

    for (int i = 0; i < 200000; ++i) {
        const std::int64_t mx = coordinate(random), my = coordinate(random);
        const std::int64_t nx = coordinate(random), ny = coordinate(random);
        const double s = i % 2 ? typedSpeed(random) : double(slider(random)) / 20.0 - 1.0;
        const std::int64_t ours = frame(random);
        const EventReading e = readEvent(mx, my, nx, ny, s, ours);

        // In pixels one tick of time is one tick of space, so light has speed 1.
        const double black = e.blackTime * e.blackTime - e.blackPosition * e.blackPosition;
        const double red = e.redTime * e.redTime - e.redPosition * e.redPosition;
        const double scale = e.blackTime * e.blackTime + e.blackPosition * e.blackPosition
            + e.redTime * e.redTime + e.redPosition * e.redPosition;
        ASSERT_LE(std::fabs(black - red), 1e-11 * scale + 1e-9)
            << "event (" << mx << ", " << my << "), origin (" << nx << ", " << ny << "), speed " << s
            << ", frame " << ours;

        // In the units of any step: a tick of space is what light covers in a tick of time.
        resetGlobals();
        Globals::stUnits = step(random);
        Globals::calcUnits();
        const double perTick = double(Globals::x_Val) / double(Globals::y_val);
        const double bt = inUnits(e.blackTime, Globals::y_val) * perTick;
        const double bx = inUnits(e.blackPosition, Globals::x_Val);
        const double rt = inUnits(e.redTime, Globals::y_val) * perTick;
        const double rx = inUnits(e.redPosition, Globals::x_Val);
        ASSERT_LE(std::fabs((bt * bt - bx * bx) - (rt * rt - rx * rx)), 1e-11 * (bt * bt + bx * bx + rt * rt + rx * rx) + 1e-9)
            << "unit step " << Globals::stUnits;
    }
    resetGlobals();
}
} // namespace
