#pragma once
#include "Color.h"
#include "TextAlignment.h"

#include <cstdint>
#include <optional>

enum class ControlKind { PushButton, CheckBox, RadioButton, Slider, TextField, Label, GroupBox, Rectangle, Canvas };

// One control of a window's stored layout. Positions are pixels from the
// top-left corner of the window's content area, also for controls inside a
// group box or a rectangle; the parent comes before its children.
struct ControlRecord {
    ControlKind kind;
    const char* name;
    const char* parent; // nullptr: the window itself
    int left, top, width, height;
    const char* text = ""; // caption of buttons, boxes and group boxes; text of labels and fields
    std::int64_t value = 0; // slider value; 1 for a radio button or check box that starts on
    std::int64_t minimum = 0, maximum = 0, lineStep = 1, pageStep = 1;
    bool tickMarks = false;
    TextAlignment alignment = TextAlignment::Default;
    int tabIndex = 0;
    // Text styling, used by the About window; empty means the desktop's default font.
    const char* fontName = "";
    double fontSize = 0;
    bool underline = false;
    bool multiline = false;
    std::optional<Color> textColor = std::nullopt;
};
