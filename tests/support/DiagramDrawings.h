#pragma once
// The diagram's drawings as the tests expect them: the circles, the light
// cone, a coordinate system and an object, in recorder lines.
#include "KoordSys.h"
#include "RecordedCalls.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb blackThingGrey{100, 100, 100};
inline constexpr Rgb redThingRed{200, 0, 0};

inline constexpr Rgb lightConeBlue{80, 80, 222};

// The ten grey circles of radius 1 to 10 ticks around the origin, with no pen of their own.
inline Calls circles(Pt origin)
{
    Calls calls{colorCall({220, 220, 220})};
    for (std::int64_t i = 1; i <= 10; ++i)
        calls.push_back(ovalCall(origin.x - 72 * i, origin.y - 72 * i, 144 * i, 144 * i));
    return calls;
}

// The light cone: four lines from the origin to the given ends.
inline Calls lightCone(Pt origin, const std::array<Pt, 4>& ends)
{
    Calls calls{colorCall(lightConeBlue), penCall(1)};
    for (const Pt& end : ends)
        calls.push_back(lineCall(origin, end));
    return calls;
}

// A coordinate system with the given tilts, as its own drawing (tested on
// its own) makes it.
inline Calls drawnSystem(Rgb color, double sinPhiTime, double sinPhiSpace, double surfaceHeight = 553)
{
    KoordSys sys;
    sys.cl = RGB(color.r, color.g, color.b);
    sys.sinPhiTime = sinPhiTime;
    sys.sinPhiSpace = sinPhiSpace;
    RecordingGraphics g(surfaceHeight);
    sys.Draw(g);
    return g.calls();
}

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

// Both systems with the start values, black first.
inline Calls startSystems()
{
    return concat({expectedSystem(blackSystemAtStart()), expectedSystem(redSystemAtStart())});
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
