#pragma once
#include "Color.h"

#include <string>

// One call on a drawing surface with its arguments, kept so that a paint can
// be compared with the one before it. A size or pen width is in a; a line
// runs from (a, b) to (c, d); a box is at (a, b), c wide and d high; a text
// is at (a, b).
struct GraphicsCall {
    enum class Kind { Color, PenSize, FontName, FontSize, Line, Oval, String, Fill };

    Kind kind = Kind::Color;
    Color color{};
    double a = 0, b = 0, c = 0, d = 0;
    std::string text{};

    // Draws pixels, as against setting the pen, the colour or the font.
    bool draws() const { return kind == Kind::Line || kind == Kind::Oval || kind == Kind::String || kind == Kind::Fill; }

    friend bool operator==(const GraphicsCall&, const GraphicsCall&) = default;
};
