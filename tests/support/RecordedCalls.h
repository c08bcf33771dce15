/*
 * Builds the text lines the tests compare against what the recording surface logs. Each helper
 * spells out one drawing call: a line, colour, pen, text, fill or oval. Segments and colours are
 * small aggregates so expectations read compactly. concat joins groups of calls in the order
 * given, and printedCalls records the current diagram for comparison.
 */
#pragma once
// Expected lines of the recording surface, built for the tests. Numbers are
// written with std::to_string, independently of the recorder's own
// formatting.
#include "Globals.h"
#include "RecordingGraphics.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using Calls = std::vector<std::string>;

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

inline std::string n(std::int64_t v) { return std::to_string(v); }

inline std::string lineCall(Pt a, Pt b) { return "line " + n(a.x) + " " + n(a.y) + " " + n(b.x) + " " + n(b.y); }
inline std::string lineCall(Seg s) { return lineCall(s.from, s.to); }
// A colour line always ends in " 0", so {255, 0, 0} becomes "color 255 0 0 0".
inline std::string colorCall(Rgb c) { return "color " + n(c.r) + " " + n(c.g) + " " + n(c.b) + " 0"; }
inline std::string penCall(int width) { return "pen " + n(width); }
// The text is quoted as is, with no escaping: textCall("ab", {3, 4}) gives "string \"ab\" 3 4 0".
inline std::string textCall(const std::string& text, Pt at) { return "string \"" + text + "\" " + n(at.x) + " " + n(at.y) + " 0"; }
inline std::string fillCall(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h)
{
    return "fill " + n(x) + " " + n(y) + " " + n(w) + " " + n(h);
}
inline std::string ovalCall(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h)
{
    return "oval " + n(x) + " " + n(y) + " " + n(w) + " " + n(h);
}

inline void append(Calls& to, const Calls& more) { to.insert(to.end(), more.begin(), more.end()); }

inline Calls concat(std::initializer_list<Calls> parts)
{
    Calls all;
    for (const Calls& part : parts)
        append(all, part);
    return all;
}

// The whole diagram as Globals::Print draws it now.
inline Calls printedCalls()
{
    // The result depends on the current Globals, so a test resets them before comparing.
    RecordingGraphics g;
    Globals::Print(g);
    return g.calls();
}
