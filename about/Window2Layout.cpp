// The About window's stored layout: its window record, its four controls in
// creation order and its eight event connections, applied by the runtime's
// one routine for each.
#include "Window2Layout.h"

#include "AboutFacts.h"
#include "HandlerBinding.h"
#include "Window2.h"

namespace {
using Kind = ControlKind;

constexpr WindowRecord window2Record{
    .width = 545,
    .height = 328,
    .title = "about Sarvik",
    .resizeable = false,
    .hasCloseButton = true,
    .hasMinimizeButton = false,
    .hasMaximizeButton = false,
    .placement = WindowPlacement::ParentCentered,
    .visible = true,
    .menuBarVisible = true,
};

// Both labels are Arial 12, sized in pixels by the runtime's rule.
const ControlRecord controls[] = {
    {.kind = Kind::Rectangle, .name = "Rectangle1", .parent = nullptr, .left = 43, .top = 36, .width = 203, .height = 251,
     .tabIndex = 0},
    {.kind = Kind::Label, .name = "StaticText1", .parent = "Rectangle1", .left = 55, .top = 43, .width = 163, .height = 83,
     .text = AboutFacts::AboutText, .tabIndex = 0, .fontName = "Arial", .fontSize = 12, .multiline = true,
     .textColor = RGB(0, 0, 0)},
    {.kind = Kind::Label, .name = "StaticText2", .parent = "Rectangle1", .left = 55, .top = 228, .width = 107, .height = 27,
     .text = AboutFacts::LinkText, .tabIndex = 1, .fontName = "Arial", .fontSize = 12, .underline = true,
     .textColor = RGB(0, 64, 128)},
    {.kind = Kind::Canvas, .name = "Canvas1", .parent = nullptr, .left = 304, .top = 36, .width = 194, .height = 251,
     .tabIndex = 1},
};

// The link's and the picture's enter, exit and press share one body each.
constexpr Connection connections[] = {
    {"StaticText2", Event::MouseEnter, &on<&Window2::StaticText2_MouseEnter>},
    {"StaticText2", Event::MouseExit, &on<&Window2::StaticText2_MouseExit>},
    {"StaticText2", Event::MouseDown, &on<&Window2::StaticText2_MouseDown>},
    {"StaticText2", Event::MouseUp, &on<&Window2::StaticText2_MouseUp>},
    {"Canvas1", Event::MouseEnter, &on<&Window2::StaticText2_MouseEnter>},
    {"Canvas1", Event::MouseDown, &on<&Window2::StaticText2_MouseDown>},
    {"Canvas1", Event::MouseExit, &on<&Window2::StaticText2_MouseExit>},
    {"Canvas1", Event::MouseUp, &on<&Window2::Canvas1_MouseUp>},
};
} // namespace

const WindowRecord& Window2LayoutWindow()
{
    return window2Record;
}

std::span<const ControlRecord> Window2LayoutControls()
{
    return controls;
}

std::span<const Connection> Window2LayoutConnections()
{
    return connections;
}

void Window2::Layout()
{
    ApplyLayout(window2Record);
}

void Window2::CreateControls()
{
    CreateControls0();
}

void Window2::CreateControls0()
{
    BuildControls(controls, connections);
}
