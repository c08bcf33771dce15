#pragma once
// What the diagram tests share: a fixture that puts every shared value back to
// its start value, and builders of expected recorder lines. The builders write
// numbers with std::to_string, independently of the recorder's own formatting.
#include "Globals.h"
#include "GlobalsState.h"
#include "RecordingGraphics.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using Calls = std::vector<std::string>;

// A table case prints as its name in test output, not as raw bytes. Bring it
// into a test file's namespace with `using ::PrintTo;` so lookup finds it.
template <class Case>
    requires requires(const Case& c) { std::string(c.name); }
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

struct Pt {
    std::int64_t x;
    std::int64_t y;
};

struct Seg {
    Pt from;
    Pt to;
};

struct Rgb {
    int r;
    int g;
    int b;
};

inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb blackThingGrey{100, 100, 100};
inline constexpr Rgb redThingRed{200, 0, 0};

class DiagramTest : public ::testing::Test {
protected:
    void SetUp() override { resetGlobals(); }
    void TearDown() override { resetGlobals(); }
};

// The canvas size recorded when the main window opens, and the start unit step applied.
class OpenedDiagramTest : public DiagramTest {
protected:
    void SetUp() override
    {
        DiagramTest::SetUp();
        Globals::gw = 636;
        Globals::gh = 553;
        Globals::calcUnits();
    }
};

inline std::string n(std::int64_t v) { return std::to_string(v); }

inline std::string lineCall(Pt a, Pt b) { return "line " + n(a.x) + " " + n(a.y) + " " + n(b.x) + " " + n(b.y); }
inline std::string lineCall(Seg s) { return lineCall(s.from, s.to); }
inline std::string colorCall(Rgb c) { return "color " + n(c.r) + " " + n(c.g) + " " + n(c.b) + " 0"; }
inline std::string penCall(int width) { return "pen " + n(width); }
inline std::string textCall(const std::string& text, Pt at) { return "string \"" + text + "\" " + n(at.x) + " " + n(at.y) + " 0"; }
inline std::string ovalCall(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h)
{
    return "oval " + n(x) + " " + n(y) + " " + n(w) + " " + n(h);
}

inline void append(Calls& to, const Calls& more) { to.insert(to.end(), more.begin(), more.end()); }

struct Units {
    std::int64_t xVal;
    std::string xUnits;
    std::int64_t yVal;
    std::string yUnits;
};
inline const Units metresAndNanoseconds{3, " m", 10, " ns"};

// The twenty ticks of an upright time axis, 72 pixels apart, top first; the
// ones above the origin carry positive times.
inline Calls timeTicks(Pt origin, const Units& u)
{
    Calls calls;
    for (std::int64_t i = -10; i <= 10; ++i) {
        if (i == 0)
            continue;
        const std::int64_t y = origin.y + 72 * i;
        calls.push_back(lineCall({origin.x - 3, y}, {origin.x + 3, y}));
        calls.push_back(textCall(std::to_string(-i * u.yVal) + u.yUnits + " ", {origin.x + 6, y}));
    }
    return calls;
}

// The twenty ticks of a level space axis, left first.
inline Calls spaceTicks(Pt origin, const Units& u)
{
    Calls calls;
    for (std::int64_t j = -10; j <= 10; ++j) {
        if (j == 0)
            continue;
        const std::int64_t x = origin.x + 72 * j;
        calls.push_back(lineCall({x, origin.y - 3}, {x, origin.y + 3}));
        calls.push_back(textCall(std::to_string(j * u.xVal) + u.xUnits + " ", {x, origin.y + 14}));
    }
    return calls;
}

// One coordinate system as drawn: axis ends and label positions given, ticks
// on an axis only when it is untilted.
struct SystemDrawing {
    Rgb color;
    Pt origin;
    Seg timeAxis;
    bool timeTicks;
    Pt timeLabel;
    Seg spaceAxis;
    bool spaceTicks;
    Pt spaceLabel;
};

inline Calls expectedSystem(const SystemDrawing& d, const Units& u = metresAndNanoseconds)
{
    Calls calls{penCall(2), colorCall(d.color), "font Arial", "fontsize 10", lineCall(d.timeAxis)};
    if (d.timeTicks)
        append(calls, timeTicks(d.origin, u));
    calls.push_back(textCall("Time", d.timeLabel));
    calls.push_back(lineCall(d.spaceAxis));
    if (d.spaceTicks)
        append(calls, spaceTicks(d.origin, u));
    calls.push_back(textCall("Space", d.spaceLabel));
    return calls;
}

// The black system with the start values: tilted time axis, level space axis with ticks.
inline SystemDrawing blackSystemAtStart()
{
    return {black, {300, 400}, {{-300, 1200}, {900, -400}}, false, {603, 8}, {{-700, 400}, {1300, 400}}, true, {606, 394}};
}

// The red system with the start values: upright time axis with ticks, tilted space axis.
inline SystemDrawing redSystemAtStart()
{
    return {red, {300, 400}, {{300, 1400}, {300, -600}}, true, {303, 8}, {{-500, -200}, {1100, 1000}}, false, {504, 552}};
}

struct ShadowDrawing {
    std::array<Seg, 3> lines; // the two projections and the slice, in drawing order
    Seg segment;              // drawn with pen 2
};

// One object as drawn: rod with pen 2, then pen 1, trace and shadow if present.
struct ThingDrawing {
    Rgb color;
    Seg rod;
    std::optional<Seg> trace;
    std::optional<ShadowDrawing> shadow;
};

inline Calls expectedThing(const ThingDrawing& d)
{
    Calls calls{penCall(2), colorCall(d.color), lineCall(d.rod), penCall(1)};
    if (d.trace)
        calls.push_back(lineCall(*d.trace));
    if (d.shadow) {
        for (const Seg& s : d.shadow->lines)
            calls.push_back(lineCall(s));
        calls.push_back(penCall(2));
        calls.push_back(lineCall(d.shadow->segment));
    }
    return calls;
}
