// The main window as built from its stored layout: every control by name with
// its class, widget, parent, geometry, text, value, range and tab place, the
// window's own properties, and the state right after the build.
#include "ActiveWindow.h"
#include "ClickIndicator.h"
#include "Window1Fixture.h"
#include "Window1Layout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using K = ControlKind;
using A = TextAlignment;

// One control as the window must hold it. Positions are in the window's
// content area; value is a slider's value or 1 for a box or button that starts on.
struct Expected {
    const char* name;
    K kind;
    const char* parent; // nullptr: the window
    // Left and top are content-area coordinates even for a control inside a group box; the test
    // subtracts the parent's row to get the widget's own geometry.
    int left, top, width, height;
    // The text the widget shows: a button's or label's caption, a field's text or a group box's
    // title, and empty for the rectangle and the canvas.
    const char* text = "";
    // Minimum through pageStep are set only in slider rows and stay 0 for every other kind.
    int value = 0, minimum = 0, maximum = 0, lineStep = 0, pageStep = 0;
    bool ticks = false;
    // Checked only for labels and text fields; Default and Left both mean left-aligned.
    A align = A::Default;
    // The tab place, which orders Tab among the controls of one parent.
    int tab = 0;
};

// A group box always has the window itself as its parent and carries no value.
Expected box(const char* name, int l, int t, int w, int h, const char* caption, int tab)
{
    return {name, K::GroupBox, nullptr, l, t, w, h, caption, 0, 0, 0, 0, 0, false, A::Default, tab};
}
Expected text(const char* name, const char* parent, int l, int t, int w, int h, const char* caption, A align, int tab)
{
    return {name, K::Label, parent, l, t, w, h, caption, 0, 0, 0, 0, 0, false, align, tab};
}
// Every slider row gets height 16 and a line step of 1; the page step is 24 for TimeSlider and 1
// for every other slider.
Expected slider(const char* name, const char* parent, int l, int t, int w, int value, int min, int max, int page,
                bool ticks, int tab)
{
    return {name, K::Slider, parent, l, t, w, 16, "", value, min, max, 1, page, ticks, A::Default, tab};
}
// A check box or radio button; on becomes value 1, so it can be compared with isChecked.
Expected onOff(K kind, const char* name, const char* parent, int l, int t, int w, int h, const char* caption, bool on,
               int tab)
{
    return {name, kind, parent, l, t, w, h, caption, on ? 1 : 0, 0, 0, 0, 0, false, A::Default, tab};
}
// A push button; its value stays 0 and its checked state is never tested.
Expected button(const char* name, const char* parent, int l, int t, int w, int h, const char* caption, int tab)
{
    return {name, K::PushButton, parent, l, t, w, h, caption, 0, 0, 0, 0, 0, false, A::Default, tab};
}

const std::vector<Expected>& expectedControls()
{
    // The rows follow the stored layout's creation order, which the first two tests compare name
    // by name, and each parent row comes before its children; the function-local static is built
    // on the first call and shared by all tests.
    static const std::vector<Expected> rows{
        {"Rectangle1", K::Rectangle, nullptr, 20, 20, 663, 583},
        {"Canvas1", K::Canvas, "Rectangle1", 33, 35, 636, 553},
        box("GroupBox1", 703, 19, 171, 48, "we think with", 1),
        onOff(K::RadioButton, "RadioButton1", "GroupBox1", 717, 42, 61, 20, "black", true, 0),
        onOff(K::RadioButton, "RadioButton2", "GroupBox1", 796, 42, 46, 20, "red", false, 1),
        box("GroupBox2", 703, 79, 171, 84, "relative speed", 2),
        text("StaticText1", "GroupBox2", 732, 108, 32, 20, "v/c", A::Default, 1),
        slider("SpeedSlider", "GroupBox2", 723, 140, 131, 32, 1, 39, 1, false, 2),
        {"TextField1", K::TextField, "GroupBox2", 763, 107, 80, 22, "0.6", 0, 0, 0, 0, 0, false, A::Default, 3},
        box("GroupBox3", 703, 173, 171, 60, "units", 3),
        slider("UnitSlider", "GroupBox3", 723, 209, 131, 3, 0, 9, 1, true, 0),
        box("GroupBox4", 703, 257, 171, 162, "black object", 4),
        text("StaticText2", "GroupBox4", 719, 279, 56, 20, "Position", A::Default, 0),
        slider("BlackPosSlider", "GroupBox4", 800, 290, 42, 1, 0, 1, 1, true, 1),
        text("StaticText4", "GroupBox4", 719, 306, 45, 20, "Length", A::Default, 2),
        slider("BlackLengthSlider", "GroupBox4", 772, 317, 84, 6, 1, 9, 1, true, 3),
        onOff(K::CheckBox, "CheckBox1", "GroupBox4", 719, 338, 100, 20, "is visible", false, 4),
        onOff(K::CheckBox, "CheckBox2", "GroupBox4", 719, 364, 100, 20, "has Trace", false, 5),
        onOff(K::CheckBox, "CheckBox3", "GroupBox4", 719, 390, 100, 20, "has Shadow", false, 6),
        box("GroupBox5", 703, 441, 171, 162, "red object", 5),
        text("StaticText3", "GroupBox5", 719, 463, 56, 20, "Position", A::Default, 0),
        slider("RedPosSlider", "GroupBox5", 800, 474, 42, 0, 0, 1, 1, true, 1),
        text("StaticText5", "GroupBox5", 719, 487, 45, 20, "Length", A::Default, 2),
        slider("RedLengthSlider", "GroupBox5", 776, 498, 84, 6, 1, 9, 1, true, 3),
        onOff(K::CheckBox, "CheckBox4", "GroupBox5", 719, 523, 100, 20, "is visible", false, 4),
        onOff(K::CheckBox, "CheckBox5", "GroupBox5", 719, 575, 100, 20, "has Shadow", false, 5),
        onOff(K::CheckBox, "CheckBox6", "GroupBox5", 719, 549, 100, 20, "has Trace", false, 6),
        box("GroupBox6", 620, 618, 254, 98, "the time", 6),
        slider("TimeSlider", "GroupBox6", 636, 649, 224, 572, 0, 1000, 24, false, 0),
        button("PushButton1", "GroupBox6", 636, 677, 59, 20, "back", 1),
        button("PushButton2", "GroupBox6", 806, 677, 59, 20, "ahead", 2),
        text("Label1", "GroupBox6", 712, 677, 80, 20, "10 ns", A::Center, 3),
        box("GroupBox7", 20, 618, 272, 143, "black says", 7),
        text("StaticText7", "GroupBox7", 32, 645, 157, 20, "all my clocks read then", A::Default, 0),
        text("StaticText8", "GroupBox7", 32, 674, 134, 20, "my event position", A::Default, 1),
        text("StaticText9", "GroupBox7", 32, 702, 181, 20, "that red clock there reads", A::Default, 2),
        text("StaticText10", "GroupBox7", 32, 730, 167, 20, "red's event position", A::Default, 3),
        text("Label3", "GroupBox7", 211, 674, 65, 20, "", A::Right, 8),
        text("Label4", "GroupBox7", 211, 702, 65, 20, "", A::Right, 9),
        text("Label5", "GroupBox7", 211, 730, 65, 20, "", A::Right, 10),
        text("Label2", "GroupBox7", 201, 645, 75, 20, "", A::Right, 11),
        box("GroupBox8", 316, 618, 280, 143, "red says", 8),
        text("StaticText11", "GroupBox8", 330, 702, 167, 20, "all my clocks read then", A::Default, 0),
        text("StaticText12", "GroupBox8", 330, 730, 134, 20, "my event position", A::Default, 2),
        text("StaticText13", "GroupBox8", 330, 646, 175, 20, "that black clock there reads", A::Default, 3),
        text("StaticText14", "GroupBox8", 330, 673, 175, 20, "black's event position", A::Default, 4),
        text("Label6", "GroupBox8", 517, 646, 67, 20, "", A::Right, 8),
        text("Label7", "GroupBox8", 517, 673, 67, 20, "", A::Right, 9),
        text("Label8", "GroupBox8", 509, 702, 75, 20, "", A::Right, 10),
        text("Label9", "GroupBox8", 509, 730, 75, 20, "", A::Right, 11),
        button("PushButton3", nullptr, 809, 735, 65, 26, "Quit", 9),
        onOff(K::CheckBox, "CheckBox7", nullptr, 620, 738, 126, 20, "show light cone", false, 10),
        button("PushButton5", nullptr, 744, 735, 64, 26, "About", 12),
    };
    return rows;
}

// A linear search by name that answers nullptr for a name with no row; the pointer stays valid
// because the rows are static.
const Expected* findExpected(std::string_view name)
{
    for (const Expected& row : expectedControls())
        if (name == row.name)
            return &row;
    return nullptr;
}

// The Qt widget class behind each control class.
bool hasWidgetOfKind(QWidget& w, K kind)
{
    // qobject_cast follows inheritance, so a subclass of the named Qt class also passes.
    switch (kind) {
    case K::PushButton: return qobject_cast<QPushButton*>(&w) != nullptr;
    case K::CheckBox: return qobject_cast<QCheckBox*>(&w) != nullptr;
    case K::RadioButton: return qobject_cast<QRadioButton*>(&w) != nullptr;
    case K::Slider: return qobject_cast<QSlider*>(&w) != nullptr;
    case K::TextField: return qobject_cast<QLineEdit*>(&w) != nullptr;
    case K::Label: return qobject_cast<QLabel*>(&w) != nullptr;
    case K::GroupBox: return qobject_cast<QGroupBox*>(&w) != nullptr;
    // The rectangle and the canvas have no Qt class named here, so they pass if they are none of
    // the classes above.
    case K::Rectangle:
    case K::Canvas:
        // Plain drawing widgets: none of the widgets with a value or a text.
        return !qobject_cast<QAbstractButton*>(&w) && !qobject_cast<QAbstractSlider*>(&w) && !qobject_cast<QLabel*>(&w)
            && !qobject_cast<QLineEdit*>(&w) && !qobject_cast<QGroupBox*>(&w);
    }
    // Reached only for a kind value outside the listed cases.
    return false;
}

// Checks the class of the control object itself, apart from the kind() it reports; the test
// requires both to match the row.
bool isTyped(const Ref<Control>& control, K kind)
{
    switch (kind) {
    case K::PushButton: return control.as<PushButton>() != nullptr;
    case K::CheckBox: return control.as<CheckBox>() != nullptr;
    case K::RadioButton: return control.as<RadioButton>() != nullptr;
    case K::Slider: return control.as<Slider>() != nullptr;
    case K::TextField: return control.as<TextField>() != nullptr;
    case K::Label: return control.as<Label>() != nullptr;
    case K::GroupBox: return control.as<GroupBox>() != nullptr;
    case K::Rectangle: return control.as<::Rectangle>() != nullptr;
    case K::Canvas: return control.as<Canvas>() != nullptr;
    }
    return false;
}

// None of these four Qt classes derives from another, so the order of the casts does not matter;
// any other widget answers the empty text that the rectangle and canvas rows carry.
std::string shownText(QWidget& w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(&w))
        return b->text().toStdString();
    if (auto* l = qobject_cast<QLabel*>(&w))
        return l->text().toStdString();
    if (auto* f = qobject_cast<QLineEdit*>(&w))
        return f->text().toStdString();
    if (auto* g = qobject_cast<QGroupBox*>(&w))
        return g->title().toStdString();
    return "";
}

// The flag a row's alignment must give once the widget's alignment is masked with
// AlignHorizontal_Mask.
Qt::Alignment horizontal(A align)
{
    switch (align) {
    case A::Center: return Qt::AlignHCenter;
    case A::Right: return Qt::AlignRight;
    case A::Default:
    case A::Left: break;
    }
    return Qt::AlignLeft;
}

class Window1LayoutTest : public Window1Fixture {};

// Compares only the names, in order, so a control that is added, dropped or moved in the stored
// layout fails here before any window is built.
TEST_F(Window1LayoutTest, TheStoredLayoutListsTheControlsInCreationOrder)
{
    std::vector<std::string> stored;
    for (const ControlRecord& record : Window1LayoutControls())
        stored.emplace_back(record.name);
    std::vector<std::string> expected;
    for (const Expected& row : expectedControls())
        expected.emplace_back(row.name);
    EXPECT_EQ(stored, expected);
}

TEST_F(Window1LayoutTest, EveryNameFindsOneControlOfItsClassWhereTheLayoutPutsIt)
{
    Ref<Window1> window = openMainWindow();
    QWidget& content = window->content();

    // Controls() must list the created controls in the same order as the stored layout.
    std::vector<std::string> created;
    for (const auto& control : window->Controls())
        created.push_back(control->Name());
    std::vector<std::string> expectedOrder;
    for (const Expected& row : expectedControls())
        expectedOrder.emplace_back(row.name);
    EXPECT_EQ(created, expectedOrder);

    for (const Expected& row : expectedControls()) {
        SCOPED_TRACE(row.name);
        Ref<Control> control = window->ControlByName(row.name);
        ASSERT_TRUE(control);
        // The reported kind, the wrapper class and the Qt widget class are checked separately, so
        // all three must agree with the row.
        EXPECT_EQ(control->kind(), row.kind);
        EXPECT_TRUE(isTyped(control, row.kind));
        EXPECT_EQ(control->Name(), row.name);
        QWidget& w = control->widget();
        EXPECT_TRUE(hasWidgetOfKind(w, row.kind)) << w.metaObject()->className();
        // Exactly one widget under the content area carries the name as its object name, which
        // shows every name is set and none is repeated.
        EXPECT_EQ(content.findChildren<QWidget*>(QString::fromUtf8(row.name)).size(), 1);

        // Content coordinates, and the widget's own geometry inside its parent.
        EXPECT_EQ(control->Left(), row.left);
        EXPECT_EQ(control->Top(), row.top);
        EXPECT_EQ(control->Width(), row.width);
        EXPECT_EQ(control->Height(), row.height);
        // For a child row the geometry is relative to the parent: SpeedSlider at (723, 140) inside
        // GroupBox2 at (703, 79) sits at (20, 61), 131 by 16. The parent's position comes from its
        // row and not from its widget, so a misplaced parent fails only on its own row.
        QWidget* parentWidget = &content;
        int parentLeft = 0, parentTop = 0;
        if (row.parent) {
            const Expected* parent = findExpected(row.parent);
            ASSERT_NE(parent, nullptr);
            parentWidget = &window->ControlByName(row.parent)->widget();
            parentLeft = parent->left;
            parentTop = parent->top;
        }
        EXPECT_EQ(w.parentWidget(), parentWidget);
        EXPECT_EQ(w.geometry(), QRect(row.left - parentLeft, row.top - parentTop, row.width, row.height));
        // mapTo checks the same corner again through Qt's own chain of parents.
        EXPECT_EQ(w.mapTo(&content, QPoint(0, 0)), QPoint(row.left, row.top));
        // isVisible is true only when the widget and every ancestor up to the window are shown.
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.isEnabled());

        EXPECT_EQ(shownText(w), row.text);
        EXPECT_EQ(control->TabIndex(), row.tab);

        // A slider is checked through the Slider wrapper and on the QSlider itself; tracking means
        // the value changes while the handle is dragged, not only when it is released.
        if (auto* s = qobject_cast<QSlider*>(&w)) {
            auto typed = control.as<Slider>();
            EXPECT_EQ(typed->Value(), row.value);
            EXPECT_EQ(typed->MinimumValue(), row.minimum);
            EXPECT_EQ(typed->MaximumValue(), row.maximum);
            EXPECT_EQ(typed->LineStep(), row.lineStep);
            EXPECT_EQ(typed->PageStep(), row.pageStep);
            EXPECT_EQ(typed->HasTickMarks(), row.ticks);
            EXPECT_EQ(s->value(), row.value);
            EXPECT_EQ(s->orientation(), Qt::Horizontal);
            EXPECT_EQ(s->tickPosition() != QSlider::NoTicks, row.ticks);
            EXPECT_TRUE(s->hasTracking());
        }
        // Radio buttons and check boxes must start checked exactly where the row's value is 1;
        // push buttons are left out.
        if (auto* b = qobject_cast<QAbstractButton*>(&w); b && row.kind != K::PushButton) {
            EXPECT_EQ(b->isChecked(), row.value == 1);
        }
        // Only the horizontal part of the alignment is compared, so the vertical flags are free.
        if (auto* l = qobject_cast<QLabel*>(&w)) {
            EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, horizontal(row.align));
        }
        if (auto* f = qobject_cast<QLineEdit*>(&w)) {
            EXPECT_EQ(f->alignment() & Qt::AlignHorizontal_Mask, horizontal(row.align));
        }
    }
}

// StaticText6, PushButton4 and Label10 are gaps in the numbering, and a dotted path or a bare
// class name is no control's name; both the window's lookup and Qt's object-name search must find
// nothing.
TEST_F(Window1LayoutTest, SkippedNumbersAndUnknownNamesFindNothing)
{
    Ref<Window1> window = openMainWindow();
    for (const char* name : {"StaticText6", "PushButton4", "Window1.Canvas1", "Label10", "Canvas"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(window->ControlByName(name));
        EXPECT_EQ(window->content().findChild<QWidget*>(QString::fromUtf8(name)), nullptr);
    }
}

// Each accessor reaches the control of its own name, looked up again on every call.
TEST_F(Window1LayoutTest, EachControlAccessorAnswersTheControlOfItsName)
{
    Ref<Window1> window = openMainWindow();
    using Accessor = Ref<Control> (*)(const Window1&);
// Each entry pairs the accessor's name as a string with a captureless lambda that calls it, which
// converts to the plain function pointer Accessor.
#define ACCESSOR(name) {#name, [](const Window1& w) -> Ref<Control> { return w.name(); }}
    const std::vector<std::pair<const char*, Accessor>> accessors{
        ACCESSOR(Rectangle1), ACCESSOR(Canvas1), ACCESSOR(GroupBox1), ACCESSOR(RadioButton1),
        ACCESSOR(RadioButton2), ACCESSOR(GroupBox2), ACCESSOR(StaticText1), ACCESSOR(SpeedSlider),
        ACCESSOR(TextField1), ACCESSOR(GroupBox3), ACCESSOR(UnitSlider), ACCESSOR(GroupBox4),
        ACCESSOR(StaticText2), ACCESSOR(BlackPosSlider), ACCESSOR(StaticText4), ACCESSOR(BlackLengthSlider),
        ACCESSOR(CheckBox1), ACCESSOR(CheckBox2), ACCESSOR(CheckBox3), ACCESSOR(GroupBox5),
        ACCESSOR(StaticText3), ACCESSOR(RedPosSlider), ACCESSOR(StaticText5), ACCESSOR(RedLengthSlider),
        ACCESSOR(CheckBox4), ACCESSOR(CheckBox5), ACCESSOR(CheckBox6), ACCESSOR(GroupBox6),
        ACCESSOR(TimeSlider), ACCESSOR(PushButton1), ACCESSOR(PushButton2), ACCESSOR(Label1),
        ACCESSOR(GroupBox7), ACCESSOR(StaticText7), ACCESSOR(StaticText8), ACCESSOR(StaticText9),
        ACCESSOR(StaticText10), ACCESSOR(Label3), ACCESSOR(Label4), ACCESSOR(Label5),
        ACCESSOR(Label2), ACCESSOR(GroupBox8), ACCESSOR(StaticText11), ACCESSOR(StaticText12),
        ACCESSOR(StaticText13), ACCESSOR(StaticText14), ACCESSOR(Label6), ACCESSOR(Label7),
        ACCESSOR(Label8), ACCESSOR(Label9), ACCESSOR(PushButton3), ACCESSOR(CheckBox7),
        ACCESSOR(PushButton5),
    };
#undef ACCESSOR
    // Keeps this list as long as the layout, so a control added to one but not the other fails
    // here.
    ASSERT_EQ(accessors.size(), expectedControls().size());
    for (const auto& [name, accessor] : accessors) {
        SCOPED_TRACE(name);
        Ref<Control> found = accessor(*window);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->Name(), name);
        // The accessor and the name lookup must answer the same object, and a second call of the
        // accessor must answer it again.
        EXPECT_EQ(found, window->ControlByName(name));
        EXPECT_EQ(accessor(*window), found);
    }
}

TEST_F(Window1LayoutTest, TheWindowHasAFixedContentAreaAndItsTitle)
{
    Ref<Window1> window = openMainWindow();
    QMainWindow& host = window->host();
    QWidget& content = window->content();

    // Equal minimum and maximum sizes pin the content area at 894 by 781; the host's equal bounds
    // also keep the user from resizing the window.
    EXPECT_EQ(content.size(), QSize(894, 781));
    EXPECT_EQ(content.minimumSize(), QSize(894, 781));
    EXPECT_EQ(content.maximumSize(), QSize(894, 781));
    EXPECT_EQ(host.centralWidget(), &content);
    EXPECT_EQ(host.minimumSize(), host.maximumSize()) << "the user must not resize the window";
    EXPECT_EQ(host.windowTitle(), QStringLiteral("Sarvik Diagram"));
    // With the size fixed the window offers no maximize button, but it keeps minimize and close.
    EXPECT_FALSE(host.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(host.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(host.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(host.isVisible()) << "the layout marks the window visible";
    EXPECT_TRUE(window->IsOpen());
    // The window implements only the open event; there is no close handler.
    EXPECT_TRUE(window->IsEventImplemented("Open"));
    EXPECT_FALSE(window->IsEventImplemented("Close"));
}

// The framing rectangle shows a one-pixel black border on all four sides and
// its white fill in the margin around the canvas.
TEST_F(Window1LayoutTest, TheFramingRectangleDrawsItsBorderAndItsWhiteMargin)
{
    Ref<Window1> window = openMainWindow();
    // grab renders the widget into a pixmap; converting it to RGB32 lets each pixel be compared
    // with qRgb values, whatever format the pixmap had.
    const QImage frame = window->Rectangle1()->widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(frame.size(), QSize(663, 583));
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    // Both border rows are checked across the full width; the white margin is checked one pixel
    // inside, skipping the corner pixels, which belong to the side borders.
    for (int x = 0; x < frame.width(); ++x) {
        ASSERT_EQ(frame.pixel(x, 0), black) << "top border at " << x;
        ASSERT_EQ(frame.pixel(x, frame.height() - 1), black) << "bottom border at " << x;
        if (x > 0 && x < frame.width() - 1) {
            ASSERT_EQ(frame.pixel(x, 1), white) << "margin under the top border at " << x;
        }
    }
    for (int y = 0; y < frame.height(); ++y) {
        ASSERT_EQ(frame.pixel(0, y), black) << "left border at " << y;
        ASSERT_EQ(frame.pixel(frame.width() - 1, y), black) << "right border at " << y;
        if (y > 0 && y < frame.height() - 1) {
            ASSERT_EQ(frame.pixel(1, y), white) << "margin beside the left border at " << y;
        }
    }
    // The canvas sits inside at (13, 15), 636 x 553; the margin around it is white.
    EXPECT_EQ(frame.pixel(12, 300), white);
    // x 12 and x 649 lie just left and right of the canvas, and y 14 and y 568 just above and
    // below it; the other coordinate, 300, falls inside the canvas's span.
    EXPECT_EQ(frame.pixel(13 + 636, 300), white);
    EXPECT_EQ(frame.pixel(300, 14), white);
    EXPECT_EQ(frame.pixel(300, 15 + 553), white);
}

TEST_F(Window1LayoutTest, AfterTheBuildTheControlsMatchTheDiagramStartValues)
{
    // Each value matches its row in expectedControls, and every read-out label starts with an
    // empty caption.
    Ref<Window1> window = openMainWindow();
    EXPECT_EQ(window->SpeedSlider()->Value(), 32);
    EXPECT_EQ(window->TextField1()->Text(), "0.6");
    EXPECT_TRUE(window->RadioButton1()->Value());
    EXPECT_FALSE(window->RadioButton2()->Value());
    EXPECT_EQ(window->UnitSlider()->Value(), 3);
    EXPECT_EQ(window->TimeSlider()->Value(), 572);
    EXPECT_EQ(window->Label1()->Caption(), "10 ns");
    EXPECT_EQ(window->BlackPosSlider()->Value(), 1);
    EXPECT_EQ(window->RedPosSlider()->Value(), 0);
    EXPECT_EQ(window->BlackLengthSlider()->Value(), 6);
    EXPECT_EQ(window->RedLengthSlider()->Value(), 6);
    for (const auto& box : {window->CheckBox1(), window->CheckBox2(), window->CheckBox3(), window->CheckBox4(),
                            window->CheckBox5(), window->CheckBox6(), window->CheckBox7()}) {
        SCOPED_TRACE(box->Name());
        EXPECT_FALSE(box->Value());
    }
    for (const auto& readout : readOutLabels(*window)) {
        SCOPED_TRACE(readout->Name());
        EXPECT_EQ(readout->Caption(), "");
    }
}

// With every shared value away from its start value, a build that raised any
// handler of the layout's controls would overwrite one of them.
TEST_F(Window1LayoutTest, BuildingRaisesNoHandlerAndOpeningSetsOnlyItsOwnValues)
{
    using namespace Globals;
    // Every shared value is set away from its start value, and stUnits 5 differs from the layout's
    // unit step of 3, so any write by a handler would show.
    sinPhi = 0.25;
    ourSystem = 1;
    theTime = -100;
    stUnits = 5;
    Nx = 111;
    Ny = 222;
    Mx = 5;
    My = 6;
    printerSetupDone = true;
    inKoordDragMode = true;
    inProjectingMode = true;

    // openMainWindow builds the window, lets the open event run and settles, so any handler raised
    // during the build has run before the checks.
    Ref<Window1> window = openMainWindow();

    EXPECT_EQ(sinPhi, 0.25);
    EXPECT_EQ(ourSystem, 1);
    EXPECT_EQ(theTime, -100);
    EXPECT_EQ(stUnits, 5);
    EXPECT_EQ(Nx, 111);
    EXPECT_EQ(Ny, 222);
    EXPECT_EQ(Mx, 5);
    EXPECT_EQ(My, 6);
    EXPECT_TRUE(printerSetupDone);
    // The text field's change handler never ran, so speedEditFlag stays false.
    EXPECT_FALSE(speedEditFlag);
    // What the open event sets: the unit values of the kept step, the mouse modes, the canvas size.
    EXPECT_EQ(x_Val, 300);
    // From the kept step 5 the open event derives 300 " m" and 1 " us", not the 3 " m" and 10 "
    // ns" that the start step 3 gives.
    EXPECT_EQ(x_units, " m");
    EXPECT_EQ(y_val, 1);
    EXPECT_EQ(y_units, " us");
    EXPECT_FALSE(inKoordDragMode);
    EXPECT_FALSE(inProjectingMode);
    EXPECT_EQ(gw, 636);
    EXPECT_EQ(gh, 553);
    EXPECT_TRUE(myBlackSys && myRedSys && myBlackThing && myRedThing && myPrinterSetup);
    // No handler wrote the controls either.
    EXPECT_EQ(window->TextField1()->Text(), "0.6");
    EXPECT_EQ(window->SpeedSlider()->Value(), 32);
    EXPECT_EQ(window->Label1()->Caption(), "10 ns");
    EXPECT_TRUE(window->RadioButton1()->Value());
}

// Which events of which control reach the program; all others reach nothing.
TEST_F(Window1LayoutTest, OnlyTheListedEventsAreConnected)
{
    Ref<Window1> window = openMainWindow();
    // Exactly these 26 control and event pairs have handlers: the canvas's mouse and paint events,
    // each slider's value change, the field's text change and the action of every button and box.
    const std::vector<std::pair<std::string, Event>> connected{
        {"Canvas1", Event::MouseUp},        {"Canvas1", Event::MouseDown},      {"Canvas1", Event::MouseDrag},
        {"Canvas1", Event::MouseMove},      {"Canvas1", Event::Paint},          {"RadioButton1", Event::Action},
        {"RadioButton2", Event::Action},    {"SpeedSlider", Event::ValueChanged}, {"TextField1", Event::TextChange},
        {"UnitSlider", Event::ValueChanged}, {"BlackPosSlider", Event::ValueChanged},
        {"BlackLengthSlider", Event::ValueChanged}, {"CheckBox1", Event::Action}, {"CheckBox2", Event::Action},
        {"CheckBox3", Event::Action},       {"RedPosSlider", Event::ValueChanged},
        {"RedLengthSlider", Event::ValueChanged}, {"CheckBox4", Event::Action}, {"CheckBox5", Event::Action},
        {"CheckBox6", Event::Action},       {"TimeSlider", Event::ValueChanged}, {"PushButton1", Event::Action},
        {"PushButton2", Event::Action},     {"PushButton3", Event::Action},     {"CheckBox7", Event::Action},
        {"PushButton5", Event::Action},
    };
    int handlers = 0;
    for (const auto& control : window->Controls()) {
        // Each event of each control is checked both ways: a listed pair must have a handler, and
        // every other pair must not.
        for (std::size_t e = 0; e < EventCount; ++e) {
            const auto event = static_cast<Event>(e);
            const bool listed = std::find(connected.begin(), connected.end(), std::pair(control->Name(), event))
                != connected.end();
            EXPECT_EQ(control->hasHandler(event), listed) << control->Name() << " event " << e;
            handlers += control->hasHandler(event) ? 1 : 0;
        }
    }
    // The total also catches a duplicate pair in the list, which the per-pair check alone would
    // miss.
    EXPECT_EQ(handlers, 26);
}

TEST_F(Window1LayoutTest, TheCanvasNeverTakesTheFocus)
{
    Ref<Window1> window = openMainWindow();
    // A widget with no focus policy is never a Tab stop, so Tab skips the canvas and its frame.
    EXPECT_EQ(window->Canvas1()->widget().focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(window->Rectangle1()->widget().focusPolicy(), Qt::NoFocus);
}

// Tab follows the tab places within each parent, not the position on screen:
// in "red object" CheckBox5 stands below CheckBox6 but comes first.
struct TabStep {
    // One Tab press: the widget given focus first, and the widget that must hold focus afterwards.
    const char* from;
    const char* to;
};

TEST_F(Window1LayoutTest, TabMovesThroughEachGroupInTabOrder)
{
    Ref<Window1> window = openMainWindow();
    // QApplication::focusWidget answers only for the active window, so the window must be shown
    // and activated before focus can be checked.
    ASSERT_TRUE(showActive(*window));

    // Each step sets its own starting focus, so the pairs need not form one chain. SpeedSlider
    // leads to TextField1 by tab place even though the field stands above it. From the last
    // control of a group, Tab goes into the group with the next tab place; the groups of labels
    // are skipped, because labels take no focus.
    const TabStep steps[] = {
        {"CheckBox4", "CheckBox5"},     {"CheckBox5", "CheckBox6"},       {"CheckBox6", "TimeSlider"},
        {"SpeedSlider", "TextField1"},  {"TextField1", "UnitSlider"},     {"UnitSlider", "BlackPosSlider"},
        {"BlackPosSlider", "BlackLengthSlider"}, {"BlackLengthSlider", "CheckBox1"}, {"CheckBox3", "RedPosSlider"},
        {"RedPosSlider", "RedLengthSlider"}, {"RedLengthSlider", "CheckBox4"}, {"TimeSlider", "PushButton1"},
        {"PushButton1", "PushButton2"}, {"PushButton2", "PushButton3"},   {"PushButton3", "CheckBox7"},
        {"CheckBox7", "PushButton5"},
    };
    for (const TabStep& step : steps) {
        SCOPED_TRACE(std::string(step.from) + " -> " + step.to);
        QWidget& from = window->ControlByName(step.from)->widget();
        QWidget& to = window->ControlByName(step.to)->widget();
        from.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(from.hasFocus());
        // The key goes to whichever widget actually holds focus, in case that differs from the
        // widget that was given it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(to.hasFocus()) << "focus went to "
                                   << (QApplication::focusWidget()
                                           ? QApplication::focusWidget()->objectName().toStdString()
                                           : std::string("nothing"));
    }
}

TEST_F(Window1LayoutTest, TheRadioButtonsFormOneExclusiveGroup)
{
    Ref<Window1> window = openMainWindow();
    // Checking either radio button in GroupBox1 must uncheck the other, tried in both directions.
    clickIndicator(window->RadioButton2()->widget());
    EXPECT_TRUE(window->RadioButton2()->Value());
    EXPECT_FALSE(window->RadioButton1()->Value());
    clickIndicator(window->RadioButton1()->widget());
    EXPECT_TRUE(window->RadioButton1()->Value());
    EXPECT_FALSE(window->RadioButton2()->Value());
}
} // namespace
