/*
 * Checks how KoordSys draws its two axes, ticks and axis names on the 636 by 553 canvas with unit
 * step 3, which is 3 m and 10 ns per tick. drawnSystem records the calls for one colour and pair
 * of tilts, and expectedSystem builds the same calls from a SystemDrawing: the origin, each axis
 * segment, whether that axis carries ticks, and where its name goes. Nx and Ny give the origin, so
 * cases set them before drawing.
 */
#include "DiagramTestSupport.h"

#include "KoordSys.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using ::PrintTo;

using KoordSysTest = OpenedDiagramTest;

TEST_F(KoordSysTest, NewSystemHasBothAxesUntilted)
{
    const KoordSys sys;
    EXPECT_EQ(sys.sinPhiTime, 0);
    EXPECT_EQ(sys.sinPhiSpace, 0);
}

// Ticks lie 72 pixels apart and run ten each way, so the outermost space ticks sit at 300 - 720 =
// -420 and 300 + 720 = 1020, beyond the canvas, labelled -30 m and 30 m. Each tick reaches 3
// pixels either side of the axis at 400, and its label sits 14 pixels below the axis.
TEST_F(KoordSysTest, BlackSystemWithTheStartValues)
{
    const Calls calls = drawnSystem(black, 0.6, 0);
    EXPECT_EQ(calls, expectedSystem(blackSystemAtStart()));

    // The outermost space ticks, pinned apart from the tick builder.
    ASSERT_EQ(calls.size(), 48u);
    EXPECT_EQ(calls[7], "line -420 397 -420 403");
    EXPECT_EQ(calls[8], "string \"-30 m \" -420 414 0");
    EXPECT_EQ(calls[45], "line 1020 397 1020 403");
    EXPECT_EQ(calls[46], "string \"30 m \" 1020 414 0");
}

// Here the time axis is upright, so it carries the ticks. The topmost lies at 400 - 720 = -320 and
// reads 100 ns, and the ticks one step from the origin, at 328 and 472, read 10 ns and -10 ns.
TEST_F(KoordSysTest, RedSystemWithTheStartValues)
{
    const Calls calls = drawnSystem(red, 0, 0.6);
    EXPECT_EQ(calls, expectedSystem(redSystemAtStart()));

    // Topmost tick first: ticks above the origin carry positive times.
    ASSERT_EQ(calls.size(), 48u);
    EXPECT_EQ(calls[5], "line 297 -320 303 -320");
    EXPECT_EQ(calls[6], "string \"100 ns \" 306 -320 0");
    EXPECT_EQ(calls[24], "string \"10 ns \" 306 328 0");
    EXPECT_EQ(calls[26], "string \"-10 ns \" 306 472 0");
    EXPECT_EQ(calls[44], "string \"-100 ns \" 306 1120 0");
}

struct SystemCase {
    const char* name;
    std::int64_t Nx;
    std::int64_t Ny;
    double sinPhiTime;
    double sinPhiSpace;
    Seg timeAxis;
    Pt timeLabel;
    Seg spaceAxis;
    Pt spaceLabel;
};

class KoordSysDraw : public OpenedDiagramTest, public ::testing::WithParamInterface<SystemCase> {};

// Ticks go with an untilted axis (a negative zero counts as untilted).
TEST_P(KoordSysDraw, DrawsAxesTicksAndLabels)
{
    const SystemCase& c = GetParam();
    Globals::Nx = c.Nx;
    Globals::Ny = c.Ny;
    // An axis carries ticks exactly when its sine compares equal to 0, which -0.0 also does.
    const SystemDrawing expected{red,         {c.Nx, c.Ny},        c.timeAxis,  c.sinPhiTime == 0,
                                 c.timeLabel, c.spaceAxis, c.sinPhiSpace == 0, c.spaceLabel};
    EXPECT_EQ(drawnSystem(red, c.sinPhiTime, c.sinPhiSpace), expectedSystem(expected));
}

// Each axis runs 1000 pixels either way from the origin, and a sine of 0.6 moves a time axis 600
// across for every 800 up. Names stay at x 606 or less and at y 8 or more. In
// timeTiltedLeftAtTopEdge the axis meets the top at 300 - 0.75 * 400 = 0, so Time goes at (3, 8).
// In spaceLeavesTopEdge it meets the top at 300 + 200 / 0.75, about 567.
INSTANTIATE_TEST_SUITE_P(
    Cases, KoordSysDraw,
    ::testing::Values(
        SystemCase{"uprightTimeAtRightEdge", 610, 400, 0, 0, {{610, 1400}, {610, -600}}, {606, 8},
                   {{-390, 400}, {1610, 400}}, {606, 394}},
        SystemCase{"timeTiltedLeftAtTopEdge", 300, 400, -0.6, 0, {{900, 1200}, {-300, -400}}, {3, 8},
                   {{-700, 400}, {1300, 400}}, {606, 394}},
        SystemCase{"timeLeavesRightEdge", 400, 400, 0.6, 0, {{-200, 1200}, {1000, -400}}, {606, 87},
                   {{-600, 400}, {1400, 400}}, {606, 394}},
        SystemCase{"timeLeavesRightEdgeAboveTheTop", 300, 440, 0.6, 0, {{-300, 1240}, {900, -360}}, {606, 8},
                   {{-700, 440}, {1300, 440}}, {606, 434}},
        SystemCase{"timeLeavesLeftEdge", 200, 400, -0.6, 0, {{800, 1200}, {-400, -400}}, {2, 135},
                   {{-800, 400}, {1200, 400}}, {606, 394}},
        SystemCase{"timeLeavesLeftEdgeAboveTheTop", 100, 136, -0.6, 0, {{700, 936}, {-500, -664}}, {2, 8},
                   {{-900, 136}, {1100, 136}}, {606, 130}},
        SystemCase{"spaceTiltedUpAtRightEdge", 300, 400, 0, -0.6, {{300, 1400}, {300, -600}}, {303, 8},
                   {{-500, 1000}, {1100, -200}}, {606, 142}},
        SystemCase{"spaceLeavesBottomEdgeNearTheCorner", 560, 400, 0, 0.95, {{560, 1400}, {560, -600}}, {563, 8},
                   {{248, -550}, {872, 1350}}, {604, 552}},
        SystemCase{"spaceMeetsBottomRowExactly", 300, 306, 0, 0.6, {{300, 1306}, {300, -694}}, {303, 8},
                   {{-500, -294}, {1100, 906}}, {606, 552}},
        SystemCase{"spaceLeavesTopEdge", 300, 200, 0, -0.6, {{300, 1200}, {300, -800}}, {303, 8},
                   {{-500, 800}, {1100, -400}}, {567, 8}},
        SystemCase{"spaceLeavesTopEdgeNearTheCorner", 300, 250, 0, -0.6, {{300, 1250}, {300, -750}}, {303, 8},
                   {{-500, 850}, {1100, -350}}, {606, 8}},
        SystemCase{"bothUntiltedWithTicks", 300, 400, 0, 0, {{300, 1400}, {300, -600}}, {303, 8},
                   {{-700, 400}, {1300, 400}}, {606, 394}},
        SystemCase{"negativeZeroCountsAsUntilted", 300, 400, -0.0, -0.0, {{300, 1400}, {300, -600}}, {303, 8},
                   {{-700, 400}, {1300, 400}}, {606, 394}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Step 9 gives 3000 km and 10 ms per tick, so the tenth tick up reads 100 ms and the tenth to the
// left reads -30000 km.
TEST_F(KoordSysTest, TickTextsFollowTheUnitStep)
{
    Globals::stUnits = 9;
    Globals::calcUnits();
    const SystemDrawing untilted{black, {300, 400}, {{300, 1400}, {300, -600}}, true, {303, 8},
                                 {{-700, 400}, {1300, 400}}, true, {606, 394}};
    const Calls calls = drawnSystem(black, 0, 0);
    EXPECT_EQ(calls, expectedSystem(untilted, {3000, " km", 10, " ms"}));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "string \"100 ms \" 306 -320 0"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "string \"-30000 km \" -420 414 0"), calls.end());
}

// A printer page is taller than the canvas; the labels still go by gw and gh.
TEST_F(KoordSysTest, LabelsArePlacedAgainstTheCanvasNotTheSurface)
{
    // Even on a surface 3000 pixels high, the calls match the start drawing of the red system
    // exactly.
    EXPECT_EQ(drawnSystem(red, 0, 0.6, 3000), expectedSystem(redSystemAtStart()));
}

} // namespace
