// The main window's stored layout: its window record, its 53 controls in
// creation order and its 26 event connections, applied by the runtime's
// one routine for each.
#include "Window1Layout.h"

#include "Window1.h"

#include "HandlerBinding.h"
#include "RowIndex.h"
#include "ScreenGraphics.h"

#include <iterator>
#include <memory>
#include <span>

// The paint handler draws on the diagram's surface, made on the canvas's painter.
EventHandler bindHandler(Window1& window, void (Window1::*method)(Canvas&, Graphics&))
{
    // The canvas's screen surface keeps its cache for as long as the canvas has this handler.
    return [&window, method, cache = std::make_shared<ScreenCache>()](Control& sender, EventArgs& args) {
        // The painter is taken from the event's arguments on each call. The cache is captured as a
        // shared pointer, so every copy of this handler draws through one cache, and that cache
        // lives until the last copy is gone.
        ScreenGraphics g(*args.painter, *cache);
        (window.*method)(static_cast<Canvas&>(sender), g);
    };
}

namespace {
using Kind = ControlKind;
using Align = TextAlignment;

// The size is fixed at 894 x 781 with resizing off. The control coordinates below reach at most
// 874 across (GroupBox2, GroupBox6, PushButton3) and 761 down (GroupBox7, GroupBox8, PushButton3).
constexpr WindowRecord window1Record{
    .width = 894,
    .height = 781,
    .title = "Sarvik Diagram",
    .resizeable = false,
    .hasCloseButton = true,
    .hasMinimizeButton = true,
    .hasMaximizeButton = false,
    .placement = WindowPlacement::MainScreenCentered,
    .visible = true,
    .menuBarVisible = true,
};

// This is the one helper that fills the fields every kind shares. The helpers below start from its
// record and set only what their kind adds, so any other field keeps whatever ControlRecord gives
// it by default.
constexpr ControlRecord plain(Kind kind, const char* name, const char* parent, int left, int top, int width, int height,
                    const char* text, Align alignment, int tab)
{
    return {.kind = kind, .name = name, .parent = parent, .left = left, .top = top, .width = width, .height = height,
            .text = text, .alignment = alignment, .tabIndex = tab};
}

constexpr ControlRecord box(const char* name, int left, int top, int width, int height, const char* caption, int tab)
{
    // A group box has a null parent, so it sits on the window. The boxes' tab numbers run 1 to 8,
    // after the rectangle's 0 and before the bottom controls' 9, 10 and 12.
    return plain(Kind::GroupBox, name, nullptr, left, top, width, height, caption, Align::Default, tab);
}

constexpr ControlRecord label(const char* name, const char* parent, int left, int top, int width, int height, const char* text,
                    Align alignment, int tab)
{
    // The alignment passes through unchanged. Of all the labels, only the empty read-outs use
    // Right and only Label1 uses Center.
    return plain(Kind::Label, name, parent, left, top, width, height, text, alignment, tab);
}

constexpr ControlRecord slider(const char* name, const char* parent, int left, int top, int width, std::int64_t value,
                     std::int64_t minimum, std::int64_t maximum, std::int64_t pageStep, bool ticks, int tab)
{
    // Every slider is 16 high with empty text.
    ControlRecord record = plain(Kind::Slider, name, parent, left, top, width, 16, "", Align::Default, tab);
    record.value = value;
    record.minimum = minimum;
    record.maximum = maximum;
    // The line step is fixed at 1, so one arrow-key step moves the value by one unit. For example,
    // SpeedSlider starts at 32 within 1..39, while TimeSlider starts at 572 within 0..1000 and
    // pages by 24.
    record.lineStep = 1;
    record.pageStep = pageStep;
    record.tickMarks = ticks;
    return record;
}

constexpr ControlRecord button(Kind kind, const char* name, const char* parent, int left, int top, int width, int height,
                     const char* caption, bool on, int tab)
{
    ControlRecord record = plain(kind, name, parent, left, top, width, height, caption, Align::Default, tab);
    // The flag becomes the record's value, 1 for on and 0 for off. RadioButton1 starts selected,
    // RadioButton2 does not, and every push button passes false.
    record.value = on ? 1 : 0;
    return record;
}

// Every parent appears before its children: Rectangle1 before Canvas1, and each group box before
// its contents. Rows 1 to 30 form the first creation step and rows 31 to 53 form the second.
constexpr ControlRecord controls[] = {
    plain(Kind::Rectangle, "Rectangle1", nullptr, 20, 20, 663, 583, "", Align::Default, 0),
    plain(Kind::Canvas, "Canvas1", "Rectangle1", 33, 35, 636, 553, "", Align::Default, 0),
    box("GroupBox1", 703, 19, 171, 48, "we think with", 1),
    button(Kind::RadioButton, "RadioButton1", "GroupBox1", 717, 42, 61, 20, "black", true, 0),
    button(Kind::RadioButton, "RadioButton2", "GroupBox1", 796, 42, 46, 20, "red", false, 1),
    box("GroupBox2", 703, 79, 171, 84, "relative speed", 2),
    label("StaticText1", "GroupBox2", 732, 108, 32, 20, "v/c", Align::Default, 1),
    slider("SpeedSlider", "GroupBox2", 723, 140, 131, 32, 1, 39, 1, false, 2),
    plain(Kind::TextField, "TextField1", "GroupBox2", 763, 107, 80, 22, "0.6", Align::Default, 3),
    box("GroupBox3", 703, 173, 171, 60, "units", 3),
    slider("UnitSlider", "GroupBox3", 723, 209, 131, 3, 0, 9, 1, true, 0),
    box("GroupBox4", 703, 257, 171, 162, "black object", 4),
    label("StaticText2", "GroupBox4", 719, 279, 56, 20, "Position", Align::Default, 0),
    slider("BlackPosSlider", "GroupBox4", 800, 290, 42, 1, 0, 1, 1, true, 1),
    label("StaticText4", "GroupBox4", 719, 306, 45, 20, "Length", Align::Default, 2),
    slider("BlackLengthSlider", "GroupBox4", 772, 317, 84, 6, 1, 9, 1, true, 3),
    button(Kind::CheckBox, "CheckBox1", "GroupBox4", 719, 338, 100, 20, "is visible", false, 4),
    button(Kind::CheckBox, "CheckBox2", "GroupBox4", 719, 364, 100, 20, "has Trace", false, 5),
    button(Kind::CheckBox, "CheckBox3", "GroupBox4", 719, 390, 100, 20, "has Shadow", false, 6),
    box("GroupBox5", 703, 441, 171, 162, "red object", 5),
    label("StaticText3", "GroupBox5", 719, 463, 56, 20, "Position", Align::Default, 0),
    slider("RedPosSlider", "GroupBox5", 800, 474, 42, 0, 0, 1, 1, true, 1),
    label("StaticText5", "GroupBox5", 719, 487, 45, 20, "Length", Align::Default, 2),
    slider("RedLengthSlider", "GroupBox5", 776, 498, 84, 6, 1, 9, 1, true, 3),
    button(Kind::CheckBox, "CheckBox4", "GroupBox5", 719, 523, 100, 20, "is visible", false, 4),
    button(Kind::CheckBox, "CheckBox5", "GroupBox5", 719, 575, 100, 20, "has Shadow", false, 5),
    button(Kind::CheckBox, "CheckBox6", "GroupBox5", 719, 549, 100, 20, "has Trace", false, 6),
    box("GroupBox6", 620, 618, 254, 98, "the time", 6),
    slider("TimeSlider", "GroupBox6", 636, 649, 224, 572, 0, 1000, 24, false, 0),
    button(Kind::PushButton, "PushButton1", "GroupBox6", 636, 677, 59, 20, "back", false, 1),
    // Second creation step from here on.
    button(Kind::PushButton, "PushButton2", "GroupBox6", 806, 677, 59, 20, "ahead", false, 2),
    label("Label1", "GroupBox6", 712, 677, 80, 20, "10 ns", Align::Center, 3),
    box("GroupBox7", 20, 618, 272, 143, "black says", 7),
    label("StaticText7", "GroupBox7", 32, 645, 157, 20, "all my clocks read then", Align::Default, 0),
    label("StaticText8", "GroupBox7", 32, 674, 134, 20, "my event position", Align::Default, 1),
    label("StaticText9", "GroupBox7", 32, 702, 181, 20, "that red clock there reads", Align::Default, 2),
    label("StaticText10", "GroupBox7", 32, 730, 167, 20, "red's event position", Align::Default, 3),
    label("Label3", "GroupBox7", 211, 674, 65, 20, "", Align::Right, 8),
    label("Label4", "GroupBox7", 211, 702, 65, 20, "", Align::Right, 9),
    label("Label5", "GroupBox7", 211, 730, 65, 20, "", Align::Right, 10),
    label("Label2", "GroupBox7", 201, 645, 75, 20, "", Align::Right, 11),
    box("GroupBox8", 316, 618, 280, 143, "red says", 8),
    label("StaticText11", "GroupBox8", 330, 702, 167, 20, "all my clocks read then", Align::Default, 0),
    label("StaticText12", "GroupBox8", 330, 730, 134, 20, "my event position", Align::Default, 2),
    label("StaticText13", "GroupBox8", 330, 646, 175, 20, "that black clock there reads", Align::Default, 3),
    label("StaticText14", "GroupBox8", 330, 673, 175, 20, "black's event position", Align::Default, 4),
    label("Label6", "GroupBox8", 517, 646, 67, 20, "", Align::Right, 8),
    label("Label7", "GroupBox8", 517, 673, 67, 20, "", Align::Right, 9),
    label("Label8", "GroupBox8", 509, 702, 75, 20, "", Align::Right, 10),
    label("Label9", "GroupBox8", 509, 730, 75, 20, "", Align::Right, 11),
    button(Kind::PushButton, "PushButton3", nullptr, 809, 735, 65, 26, "Quit", false, 9),
    button(Kind::CheckBox, "CheckBox7", nullptr, 620, 738, 126, 20, "show light cone", false, 10),
    button(Kind::PushButton, "PushButton5", nullptr, 744, 735, 64, 26, "About", false, 12),
};

// One handler pointer is shared by the ten connections whose change needs only a redraw: four
// sliders and six check boxes.
constexpr auto repaintOnly = &on<&Window1::RepaintOnly>;

// Rows name their control by the same string as in controls. Controls with no row here, such as
// the labels and group boxes, get no handler. Canvas1 alone has five rows, one of them the paint
// handler. The rows follow the controls' order, so the "ahead" button divides both tables at the
// same point.
constexpr Connection connections[] = {
    {"Canvas1", Event::MouseUp, &on<&Window1::Canvas1_MouseUp>},
    {"Canvas1", Event::MouseDown, &on<&Window1::Canvas1_MouseDown>},
    {"Canvas1", Event::MouseDrag, &on<&Window1::Canvas1_MouseDrag>},
    {"Canvas1", Event::MouseMove, &on<&Window1::Canvas1_MouseMove>},
    {"Canvas1", Event::Paint, &on<&Window1::Canvas1_Paint>},
    {"RadioButton1", Event::Action, &on<&Window1::RadioButton1_Action>},
    {"RadioButton2", Event::Action, &on<&Window1::RadioButton2_Action>},
    {"SpeedSlider", Event::ValueChanged, &on<&Window1::SpeedSlider_ValueChanged>},
    {"TextField1", Event::TextChange, &on<&Window1::TextField1_TextChange>},
    {"UnitSlider", Event::ValueChanged, &on<&Window1::UnitSlider_ValueChanged>},
    {"BlackPosSlider", Event::ValueChanged, repaintOnly},
    {"BlackLengthSlider", Event::ValueChanged, repaintOnly},
    {"CheckBox1", Event::Action, &on<&Window1::CheckBox1_Action>},
    {"CheckBox2", Event::Action, repaintOnly},
    {"CheckBox3", Event::Action, repaintOnly},
    {"RedPosSlider", Event::ValueChanged, repaintOnly},
    {"RedLengthSlider", Event::ValueChanged, repaintOnly},
    {"CheckBox4", Event::Action, repaintOnly},
    {"CheckBox5", Event::Action, repaintOnly},
    {"CheckBox6", Event::Action, repaintOnly},
    {"TimeSlider", Event::ValueChanged, &on<&Window1::TimeSlider_ValueChanged>},
    {"PushButton1", Event::Action, &on<&Window1::PushButton1_Action>},
    // Second creation step from here on.
    {"PushButton2", Event::Action, &on<&Window1::PushButton2_Action>},
    {"PushButton3", Event::Action, &on<&Window1::PushButton3_Action>},
    {"CheckBox7", Event::Action, repaintOnly},
    {"PushButton5", Event::Action, &on<&Window1::PushButton5_Action>},
};

// Both tables' second creation step begins with the "ahead" button.
constexpr std::size_t secondStepControls = rowIndex(controls, &ControlRecord::name, "PushButton2");
// Both indices initialise constexpr values, so both lookups happen at compile time. PushButton2 is
// the 31st control and the 23rd connection.
constexpr std::size_t secondStepConnections = rowIndex(connections, &Connection::control, "PushButton2");
// The build stops unless both split points lie inside their tables. This means the second step
// always has at least one control and one connection.
static_assert(secondStepControls < std::size(controls) && secondStepConnections < std::size(connections));
} // namespace

// The span views the namespace's constant table, which lives as long as the program, so callers
// may keep it.
std::span<const ControlRecord> Window1LayoutControls()
{
    return controls;
}

void Window1::Layout()
{
    // Only the window record is passed here; the controls and their connections are built in
    // CreateControls.
    ApplyLayout(window1Record);
}

void Window1::CreateControls()
{
    // The first step must come first, because every parent of a second-step control (GroupBox6 and
    // the window) is made in the first step or is the window itself.
    CreateControls0();
    // Label2 to Label9 are all second-step controls, so the loop after this call finds all eight
    // read-outs already built.
    CreateControls1();
    // The read-outs change with every step of the speed or the time; painting
    // the group box's pixels under them themselves spares Qt repainting the box.
    for (const Ref<Label>& readOut : {Label2(), Label3(), Label4(), Label5(), Label6(), Label7(), Label8(), Label9()})
        readOut->paintGroundItself();
}

void Window1::CreateControls0()
{
    // The prefixes before the split give the first step 30 controls and 22 connections, up to and
    // including the "back" button.
    BuildControls(std::span(controls).first(secondStepControls), std::span(connections).first(secondStepConnections));
}

void Window1::CreateControls1()
{
    // The rest of each table, 23 controls and 4 connections, starts with the "ahead" button and
    // ends with the About button.
    BuildControls(std::span(controls).subspan(secondStepControls),
                  std::span(connections).subspan(secondStepConnections));
}
