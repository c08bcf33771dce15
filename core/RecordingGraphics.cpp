/*
 * Turns each Graphics call into one log line: the call's word, then each argument after a space,
 * with numbers written by number().
 */
#include "RecordingGraphics.h"

#include <array>
#include <charconv>
#include <initializer_list>

std::string RecordingGraphics::number(double value)
{
    std::array<char, 64> buffer{};
    // With no format given, to_chars writes the shortest text that reads back as the same double,
    // so 300.0 gives "300" and 0.25 gives "0.25".
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)ec;
    return std::string(buffer.data(), end);
}

namespace {
std::string numbers(std::initializer_list<double> values)
{
    std::string text;
    for (double v : values) {
        text += ' ';
        text += RecordingGraphics::number(v);
    }
    return text;
}
} // namespace

void RecordingGraphics::setDrawingColor(Color c)
{
    // Alpha is logged as stored, not turned into opacity as the Qt surface does.
    log("color" + numbers({double(c.red), double(c.green), double(c.blue), double(c.alpha)}));
}

void RecordingGraphics::setPenSize(double width) { log("pen" + numbers({width})); }
void RecordingGraphics::setFontName(const std::string& name) { log("font " + name); }
void RecordingGraphics::setFontSize(float size) { log("fontsize" + numbers({size})); }

void RecordingGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    log("line" + numbers({x1, y1, x2, y2}));
}

void RecordingGraphics::DrawOval(double x, double y, double width, double height)
{
    log("oval" + numbers({x, y, width, height}));
}

void RecordingGraphics::DrawString(const std::string& text, double x, double y, double wrap, bool condense)
{
    // Wrap is logged on every call; condense only adds a word when true.
    log("string \"" + text + "\"" + numbers({x, y, wrap}) + (condense ? " condense" : ""));
}

void RecordingGraphics::FillRect(double x, double y, double width, double height)
{
    log("fill" + numbers({x, y, width, height}));
}
