/*
 * Checks the shared diagram state: its values before main, and calcUnits, which turns the unit
 * step stUnits into a tick distance, a tick time and their unit texts. Each table row is checked
 * on its own, then steps outside 0 to 9, then a repeated call. The DiagramTest fixture resets the
 * state around every case, so a step set in one case never reaches the next.
 */
#include "DiagramTestSupport.h"

#include <cstdint>
#include <string>

namespace {

// The shared state as this program finds it before main, and so before any
// window or application object exists.
const GlobalsSnapshot& beforeMain = globalsAtStart;

// Before main stUnits already holds 3, yet x_Val, y_val and their texts are still 0 and empty,
// because calcUnits has not run. gw and gh stay 0 until the window opens, and the object pointers
// stay null until InitGlobals.
TEST(GlobalsStart, EveryValueIsInPlaceBeforeMain)
{
    EXPECT_EQ(beforeMain.Nx, 300);
    EXPECT_EQ(beforeMain.Ny, 400);
    EXPECT_EQ(beforeMain.gw, 0);
    EXPECT_EQ(beforeMain.gh, 0);
    EXPECT_EQ(beforeMain.sinPhi, 0.6);
    EXPECT_EQ(beforeMain.ourSystem, 0);
    EXPECT_EQ(beforeMain.theTime, 72);
    EXPECT_EQ(beforeMain.stUnits, 3);
    EXPECT_EQ(beforeMain.x_Val, 0);
    EXPECT_EQ(beforeMain.x_units, "");
    EXPECT_EQ(beforeMain.y_val, 0);
    EXPECT_EQ(beforeMain.y_units, "");
    EXPECT_FALSE(beforeMain.inKoordDragMode);
    EXPECT_FALSE(beforeMain.inProjectingMode);
    EXPECT_EQ(beforeMain.Mx, 0);
    EXPECT_EQ(beforeMain.My, 0);
    EXPECT_FALSE(beforeMain.speedEditFlag);
    EXPECT_EQ(beforeMain.blackSys, nullptr);
    EXPECT_EQ(beforeMain.redSys, nullptr);
    EXPECT_EQ(beforeMain.blackThing, nullptr);
    EXPECT_EQ(beforeMain.redThing, nullptr);
    EXPECT_EQ(beforeMain.printerSetup, nullptr);
    EXPECT_FALSE(beforeMain.printerSetupDone);
    EXPECT_EQ(Globals::pixelsPerTick, 72);
}

// One expected row: the step, then the distance per tick and its text, then the time per tick and
// its text. Each text starts with a space so it can follow a number directly.
struct UnitRow {
    std::int64_t step;
    std::int64_t xVal;
    const char* xUnits;
    std::int64_t yVal;
    const char* yUnits;
};

void PrintTo(const UnitRow& row, std::ostream* out) { *out << "step " << row.step; }

class CalcUnits : public DiagramTest, public ::testing::WithParamInterface<UnitRow> {};

TEST_P(CalcUnits, SetsTheRowOfTheStep)
{
    const UnitRow& row = GetParam();
    Globals::stUnits = row.step;
    Globals::calcUnits();
    EXPECT_EQ(Globals::x_Val, row.xVal);
    EXPECT_EQ(Globals::x_units, row.xUnits);
    EXPECT_EQ(Globals::y_val, row.yVal);
    EXPECT_EQ(Globals::y_units, row.yUnits);
    EXPECT_EQ(Globals::stUnits, row.step);
}

// In every row the distance is what light covers in the time: step 3 gives 3 m per 10 ns, and step
// 9 gives 3000 km per 10 ms.
INSTANTIATE_TEST_SUITE_P(UnitTable, CalcUnits,
                         ::testing::Values(UnitRow{0, 3, " mm", 10, " ps"}, UnitRow{1, 3, " cm", 100, " ps"},
                                           UnitRow{2, 30, " cm", 1, " ns"}, UnitRow{3, 3, " m", 10, " ns"},
                                           UnitRow{4, 30, " m", 100, " ns"}, UnitRow{5, 300, " m", 1, " us"},
                                           UnitRow{6, 3, " km", 10, " us"}, UnitRow{7, 30, " km", 100, " us"},
                                           UnitRow{8, 300, " km", 1, " ms"}, UnitRow{9, 3000, " km", 10, " ms"}),
                         [](const auto& testInfo) { return "step" + std::to_string(testInfo.param.step); });

class CalcUnitsInvalidStep : public DiagramTest, public ::testing::WithParamInterface<std::int64_t> {};

// After the reset the four values are 0 and empty, so an out-of-range step writes none of them,
// and the step itself is kept as set, not clamped.
TEST_P(CalcUnitsInvalidStep, LeavesTheStartValuesWhenNoStepWasApplied)
{
    Globals::stUnits = GetParam();
    Globals::calcUnits();
    EXPECT_EQ(Globals::x_Val, 0);
    EXPECT_EQ(Globals::x_units, "");
    EXPECT_EQ(Globals::y_val, 0);
    EXPECT_EQ(Globals::y_units, "");
    EXPECT_EQ(Globals::stUnits, GetParam());
}

TEST_P(CalcUnitsInvalidStep, KeepsTheLastValidRow)
{
    Globals::stUnits = 5;
    Globals::calcUnits();
    Globals::stUnits = GetParam();
    Globals::calcUnits();
    EXPECT_EQ(Globals::x_Val, 300);
    EXPECT_EQ(Globals::x_units, " m");
    EXPECT_EQ(Globals::y_val, 1);
    EXPECT_EQ(Globals::y_units, " us");
    EXPECT_EQ(Globals::stUnits, GetParam());
}

// A name is picked by the value's position in the list below, so both lists must keep the same
// order and length.
std::string stepName(const ::testing::TestParamInfo<std::int64_t>& info)
{
    constexpr const char* names[] = {"minus1", "ten", "int64Min", "int64Max"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(OutsideTheTable, CalcUnitsInvalidStep, ::testing::Values(-1, 10, INT64_MIN, INT64_MAX),
                         stepName);

TEST_F(DiagramTest, CalcUnitsTwiceGivesTheSameValuesAndKeepsTheStep)
{
    Globals::stUnits = 7;
    Globals::calcUnits();
    Globals::calcUnits();
    EXPECT_EQ(Globals::x_Val, 30);
    EXPECT_EQ(Globals::x_units, " km");
    EXPECT_EQ(Globals::y_val, 100);
    EXPECT_EQ(Globals::y_units, " us");
    EXPECT_EQ(Globals::stUnits, 7);
}

} // namespace
