// The window machinery: the registry of open windows, controls by name,
// placement inside group boxes, radio groups, tab order, canvas mouse events,
// repaints and cursors, on real widgets.
#include "ActiveWindow.h"
#include "ClickIndicator.h"
#include "MouseMove.h"
#include "QtPrintTo.h"
#include "TestWindow.h"

#include "Canvas.h"
#include "CheckBox.h"
#include "GroupBox.h"
#include "Label.h"
#include "PlacedFrame.h"
#include "RadioButton.h"
#include "Slider.h"
#include "TextField.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {
using K = ControlKind;

constexpr WindowRecord testRecord = testWindowRecord("runtime test", 400, 300);

class WindowTest : public testing::Test {
protected:
    // Closing every window after each test keeps windows one test opened from being found by the
    // next test's lookups, which use the same class names across runs.
    void TearDown() override { closeAllWindows(); }

    // Shows the window and makes it the active one, as keyboard focus needs.
    static void activate(Window& window) { ASSERT_TRUE(showActive(window)); }
};

// Four controls: a group box holding a slider, plus a text field and a canvas at the top level.
// The slider's left and top are in content coordinates, like every record's, not relative to the
// box.
std::vector<ControlRecord> someControls()
{
    // A fresh vector on each call, so each window gets records of its own.
    return {
        {.kind = K::GroupBox, .name = "Group1", .parent = nullptr, .left = 20, .top = 30, .width = 200, .height = 150, .text = "units"},
        {.kind = K::Slider, .name = "Slider1", .parent = "Group1", .left = 30, .top = 60, .width = 150, .height = 24, .value = 3, .maximum = 9},
        {.kind = K::TextField, .name = "Field1", .parent = nullptr, .left = 240, .top = 30, .width = 80, .height = 22, .text = "0.6"},
        {.kind = K::Canvas, .name = "Canvas1", .parent = nullptr, .left = 240, .top = 80, .width = 140, .height = 100},
    };
}

// ---------------------------------------------------------------- registry

TEST_F(WindowTest, RegistryFindsTheWindowFromItsBuildUntilItCloses)
{
    // Made with make_shared instead of TestWindow::open so the hooks below can be set before
    // Construct runs them.
    auto window = std::make_shared<TestWindow>("Test.Registry", testRecord, someControls(), std::vector<Connection>{});
    Window* foundWhileCreatingControls = nullptr;
    Window* foundInOpen = nullptr;
    std::vector<std::string> missingInOpen;
    // A lookup during control creation shows the window is already registered before its controls
    // are made.
    window->onCreateControls = [&] { foundWhileCreatingControls = RuntimeGetImplicitWindow("Test.Registry").get(); };
    // By Open every control from someControls must exist; the names that don't are collected and
    // reported after Construct.
    window->onOpen = [&] {
        foundInOpen = RuntimeGetImplicitWindow("Test.Registry").get();
        for (const char* name : {"Group1", "Slider1", "Field1", "Canvas1"})
            if (!window->ControlByName(name))
                missingInOpen.push_back(name);
    };

    // Before Construct the class name is unknown to the registry, so the lookup gives an empty
    // reference.
    EXPECT_FALSE(RuntimeGetImplicitWindow("Test.Registry"));
    // Both hooks run inside Construct, which is why their captured results can be checked right
    // after it returns.
    window->Construct();

    EXPECT_EQ(foundWhileCreatingControls, window.get());
    EXPECT_EQ(foundInOpen, window.get());
    EXPECT_TRUE(missingInOpen.empty()) << "controls missing in Open: " << missingInOpen.size();
    EXPECT_EQ(RuntimeGetImplicitWindow("Test.Registry").get(), window.get());
    // Lookup is by class name; a name no window was built under finds nothing.
    EXPECT_FALSE(RuntimeGetImplicitWindow("Test.Other"));
    EXPECT_TRUE(window->IsOpen());

    // Close both unregisters the window and clears IsOpen.
    window->Close();
    EXPECT_FALSE(RuntimeGetImplicitWindow("Test.Registry"));
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(WindowTest, ClosingByTheCloseBoxUnregistersAndTheNextWindowIsNew)
{
    auto first = TestWindow::open("Test.CloseBox", testRecord, someControls());
    // The layout's Visible setting shows the window; the close below acts on the shown window, so
    // the test stops here if it isn't.
    ASSERT_TRUE(first->host().isVisible()) << "the layout sets Visible";
    EXPECT_FALSE(first->host().isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // What the window manager's close box does.
    first->host().close();
    EXPECT_FALSE(RuntimeGetImplicitWindow("Test.CloseBox"));

    // The same class name opens a new window, not the closed one.
    auto second = TestWindow::open("Test.CloseBox", testRecord, someControls());
    EXPECT_EQ(RuntimeGetImplicitWindow("Test.CloseBox").get(), second.get());
    // The first window is still held here, so its controls can be reached. Distinct slider widgets
    // prove the second window built its own.
    EXPECT_NE(&second->ControlAs<Slider>("Slider1")->widget(), &first->ControlAs<Slider>("Slider1")->widget());
}

TEST_F(WindowTest, WindowsOfDifferentClassesAreFoundApart)
{
    auto a = TestWindow::open("Test.A", testRecord, {});
    auto b = TestWindow::open("Test.B", testRecord, {});
    EXPECT_EQ(RuntimeGetImplicitWindow("Test.A").get(), a.get());
    EXPECT_EQ(RuntimeGetImplicitWindow("Test.B").get(), b.get());
    // Closing one class's window leaves another class's entry untouched.
    a->Close();
    EXPECT_FALSE(RuntimeGetImplicitWindow("Test.A"));
    EXPECT_EQ(RuntimeGetImplicitWindow("Test.B").get(), b.get());
}

TEST_F(WindowTest, WindowWhoseLayoutIsNotVisibleShowsOnlyWhenAsked)
{
    // A copy of the shared record, so hiding it here affects no other test.
    WindowRecord hidden = testRecord;
    hidden.visible = false;
    auto window = TestWindow::open("Test.Hidden", hidden, someControls());
    EXPECT_FALSE(window->host().isVisible());
    // A window that isn't shown is still registered and findable.
    EXPECT_TRUE(RuntimeGetImplicitWindow("Test.Hidden"));

    window->Show();
    EXPECT_TRUE(window->host().isVisible());
    // The content area takes the record's 400 x 300, whatever the frame adds.
    EXPECT_EQ(window->content().size(), QSize(400, 300));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Show is not modal";
}

TEST_F(WindowTest, OpenEndsBeforeTheFirstPaint)
{
    // Only Paint on Canvas1 is connected, so the handler below sees paint events only.
    auto window = std::make_shared<TestWindow>("Test.OpenFirst", testRecord, someControls(),
                                               std::vector<Connection>{TestWindow::connect<Event::Paint>("Canvas1")});
    std::vector<std::string> log;
    window->onOpen = [&] { log.push_back("Open"); };
    // Consecutive paints collapse into one entry, so any number of paints after Open still give
    // the log {"Open", "Paint"}.
    window->handler = [&](Control&, Event, EventArgs&) {
        if (log.empty() || log.back() != "Paint")
            log.push_back("Paint");
    };
    window->Construct();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->host()));
    // Waits up to 2000 ms for both entries. Had a paint come before Open, the log would read
    // {"Paint", "Open"} and the check below would fail.
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.size() >= 2; }, 2000));
    EXPECT_EQ(log, (std::vector<std::string>{"Open", "Paint"}));
}

TEST_F(WindowTest, StoredWindowRecordGivesTitleButtonsAndAFixedContentSize)
{
    auto window = TestWindow::open("Test.Record", testRecord, someControls());
    QMainWindow& host = window->host();
    EXPECT_EQ(host.windowTitle(), "runtime test");
    // The record asks for close and minimize buttons but no maximize button.
    EXPECT_TRUE(host.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(host.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(host.windowFlags() & Qt::WindowMaximizeButtonHint);

    const QSize size = host.size();
    // Growing the frame by 200 x 100 must leave it as it was, and the content stays at the
    // record's size.
    host.resize(size.width() + 200, size.height() + 100);
    EXPECT_EQ(host.size(), size) << "not resizeable";
    EXPECT_EQ(window->content().size(), QSize(400, 300));
}

TEST_F(WindowTest, SliderTakesItsRangeBeforeItsValue)
{
    // A start value outside the toolkit's default range must not be clamped.
    auto window = TestWindow::open(
        "Test.SliderRecord", testRecord,
        {{.kind = K::Slider, .name = "Time", .parent = nullptr, .left = 10, .top = 10, .width = 300, .height = 24,
          .value = 500, .minimum = 0, .maximum = 1000, .lineStep = 1, .pageStep = 10, .tickMarks = true},
         {.kind = K::Slider, .name = "Below", .parent = nullptr, .left = 10, .top = 50, .width = 300, .height = 24,
          .value = -20, .minimum = -50, .maximum = -10, .lineStep = 2, .pageStep = 5}});
    auto& time = window->control<Slider>("Time");
    EXPECT_EQ(time.Value(), 500);
    EXPECT_EQ(time.MaximumValue(), 1000);
    // Tick marks follow the record: on for Time, off (the default) for Below.
    EXPECT_TRUE(time.HasTickMarks());
    auto& below = window->control<Slider>("Below");
    EXPECT_EQ(below.Value(), -20);
    EXPECT_EQ(below.MinimumValue(), -50);
    EXPECT_EQ(below.LineStep(), 2);
    EXPECT_EQ(below.PageStep(), 5);
    EXPECT_FALSE(below.HasTickMarks());
}

TEST_F(WindowTest, FailingBuildStepPassesTheErrorOnAndLeavesNoOpenWindow)
{
    std::vector<ControlRecord> controls{
        {.kind = K::CheckBox, .name = "Check1", .parent = nullptr, .left = 10, .top = 10, .width = 100, .height = 20},
        {.kind = K::CheckBox, .name = "Orphan", .parent = "NoSuchBox", .left = 10, .top = 40, .width = 100, .height = 20},
        {.kind = K::CheckBox, .name = "Check3", .parent = nullptr, .left = 10, .top = 70, .width = 100, .height = 20},
    };
    auto window = std::make_shared<TestWindow>("Test.Broken", testRecord, controls, std::vector<Connection>{});
    bool opened = false;
    window->onOpen = [&] { opened = true; };

    // The build step's NilObjectException leaves Construct unchanged and reaches the caller.
    EXPECT_THROW(window->Construct(), NilObjectException);

    // Open never runs after a failed build, and the window is not left registered.
    EXPECT_FALSE(opened);
    EXPECT_FALSE(RuntimeGetImplicitWindow("Test.Broken"));
    // Check1 came before the failing record and is kept; Check3 came after it and is never made.
    EXPECT_TRUE(window->ControlByName("Check1")) << "controls made before the error stay";
    EXPECT_FALSE(window->ControlByName("Check3")) << "later controls are not made";
}

// ---------------------------------------------------------- controls by name

TEST_F(WindowTest, ControlByNameAnswersEachControlAndNoneForAnUnknownName)
{
    auto window = TestWindow::open("Test.Names", testRecord, someControls());
    const std::pair<const char*, ControlKind> expected[] = {
        {"Group1", K::GroupBox}, {"Slider1", K::Slider}, {"Field1", K::TextField}, {"Canvas1", K::Canvas}};
    for (const auto& [name, kind] : expected) {
        Ref<Control> control = window->ControlByName(name);
        ASSERT_TRUE(control) << name;
        EXPECT_EQ(control->Name(), name);
        EXPECT_EQ(control->kind(), kind) << name;
        // Each control's widget carries the control's name as its objectName. The tab-order test
        // relies on this to read names from the focus widget.
        EXPECT_EQ(control->widget().objectName().toStdString(), name);
    }

    EXPECT_FALSE(window->ControlByName("Slider2"));
    EXPECT_FALSE(window->ControlByName("slider1")) << "names are case-sensitive";
    EXPECT_FALSE(window->ControlByName(""));
    // Asking for a control as a class it isn't gives an empty reference, the same as an unknown
    // name.
    EXPECT_FALSE(window->ControlAs<TextField>("Slider1")) << "a control of another class is none";
    // Calling through the empty reference throws NilObjectException instead of crashing.
    EXPECT_THROW(window->ControlAs<Slider>("Slider2")->Value(), NilObjectException);
}

// ---------------------------------------------------------------- placement

TEST_F(WindowTest, ChildOfABoxSitsRelativeToTheBoxWhileItsPositionStaysInContentCoordinates)
{
    // Every record gives positions in content coordinates, including those of children placed in a
    // box or rectangle.
    std::vector<ControlRecord> controls{
        {.kind = K::GroupBox, .name = "Group1", .parent = nullptr, .left = 20, .top = 30, .width = 200, .height = 150},
        {.kind = K::CheckBox, .name = "Check1", .parent = "Group1", .left = 30, .top = 60, .width = 120, .height = 20},
        {.kind = K::Rectangle, .name = "Rect1", .parent = nullptr, .left = 240, .top = 40, .width = 140, .height = 200},
        {.kind = K::Label, .name = "Label1", .parent = "Rect1", .left = 252, .top = 47, .width = 100, .height = 30},
        {.kind = K::Slider, .name = "Slider1", .parent = nullptr, .left = 25, .top = 200, .width = 150, .height = 24},
    };
    auto window = TestWindow::open("Test.Placement", testRecord, controls);

    struct Expected {
        const char* name;
        const char* parent;
        QRect geometryInParent;
    };
    // Geometry in the parent is the record's position minus the parent's. Check1 gives (30 - 20,
    // 60 - 30) = (10, 30), Label1 gives (252 - 240, 47 - 40) = (12, 7), and top-level Slider1
    // keeps (25, 200).
    const Expected table[] = {
        {"Check1", "Group1", QRect(10, 30, 120, 20)},
        {"Label1", "Rect1", QRect(12, 7, 100, 30)},
        {"Slider1", nullptr, QRect(25, 200, 150, 24)},
    };
    for (const auto& [name, parentName, geometry] : table) {
        SCOPED_TRACE(name);
        Ref<Control> control = window->ControlByName(name);
        // A null parent name means the control's widget sits directly in the window's content
        // widget.
        QWidget* expectedParent = parentName ? &window->ControlByName(parentName)->widget() : &window->content();
        EXPECT_EQ(control->widget().parentWidget(), expectedParent);
        EXPECT_EQ(control->widget().geometry(), geometry);
        // Left and Top must report the content position again, e.g. Check1: (10 + 20, 30 + 30) =
        // (30, 60).
        const QPoint inContent = control->widget().mapTo(&window->content(), QPoint(0, 0));
        EXPECT_EQ(control->Left(), inContent.x());
        EXPECT_EQ(control->Top(), inContent.y());
        EXPECT_EQ(control->Width(), geometry.width());
        EXPECT_EQ(control->Height(), geometry.height());
    }
}

// A main window comes up centred on the screen, an About-like window
// centred over the window it was asked from; with none to sit over, on the screen.
TEST_F(WindowTest, PlacementCentresOnTheScreenOrOverTheParentWindow)
{
    // Builds records that differ only in placement and size.
    const auto record = [](WindowPlacement placement, int width, int height) {
        return WindowRecord{.width = width, .height = height, .title = "placed", .placement = placement,
                            .visible = true, .menuBarVisible = false};
    };
    // The frame's margins are known only once a window is shown, so centres
    // may differ by the width of a frame.
    const auto centre = [](const Window& window) { return window.host().frameGeometry().center(); };
    // A tolerance of 4 pixels on each axis covers frame margins not known before showing.
    const auto near = [](QPoint a, QPoint b) { return std::abs(a.x() - b.x()) <= 4 && std::abs(a.y() - b.y()) <= 4; };

    // A parent-centred window opened with no other window up falls back to the screen centre.
    auto lonely = TestWindow::open("Test.Lonely", record(WindowPlacement::ParentCentered, 120, 90), {});
    const QPoint screenCentre = lonely->host().screen()->availableGeometry().center();
    EXPECT_PRED2(near, centre(*lonely), screenCentre) << "no parent window: centred on the screen";
    // Closed so that it cannot act as the parent of the windows opened below.
    lonely->Close();

    auto main = TestWindow::open("Test.Main", record(WindowPlacement::MainScreenCentered, 300, 200), {});
    EXPECT_PRED2(near, centre(*main), screenCentre);
    // Made active so the About-like window opened next has it to centre over.
    activate(*main);
    // Moved away from the screen centre, so centring over it differs from centring on the screen.
    main->host().move(40, 50);

    auto about = TestWindow::open("Test.About", record(WindowPlacement::ParentCentered, 120, 90), {});
    EXPECT_PRED2(near, centre(*about), centre(*main));
    EXPECT_EQ(about->host().size(), QSize(120, 90));

    // A screen-centred window ignores the active window.
    auto other = TestWindow::open("Test.OtherMain", record(WindowPlacement::MainScreenCentered, 200, 100), {});
    EXPECT_PRED2(near, centre(*other), screenCentre) << "on the screen even while another window is active";
}

// A window centred over a parent that stands partly off the screen is moved
// back onto the screen, as little as it takes, frame and all. The offscreen
// platform's screen is 800 x 800 and its frames add 2 pixels on each side:
// the 300 x 200 parent's frame is 304 x 204, the 120 x 90 window's 124 x 94.
TEST_F(WindowTest, PlacementOverTheParentKeepsTheWindowWhollyOnTheScreen)
{
    const auto record = [](WindowPlacement placement, int width, int height) {
        return WindowRecord{.width = width, .height = height, .title = "placed", .placement = placement,
                            .visible = true, .menuBarVisible = false};
    };
    // A worked row, "inside": the parent's frame at (100, 100), 304 x 204, has its centre at (252,
    // 202). The 124 x 94 frame centred there starts at (252 - 62, 202 - 47) = (190, 155). "Past
    // the right edge": the centre x is 802, so the frame would end at 864 and is pulled back to
    // 800 - 124 = 676.
    const struct {
        const char* where;
        QPoint parentAt; // the parent's frame's top-left
        QRect expected;  // the window's frame
    } table[] = {
        {"inside", {100, 100}, {190, 155, 124, 94}},
        {"past the right edge", {650, 100}, {676, 155, 124, 94}},
        {"past the bottom edge", {100, 700}, {190, 706, 124, 94}},
        {"past the left edge", {-250, 100}, {0, 155, 124, 94}},
        {"past the top edge", {100, -180}, {190, 0, 124, 94}},
        {"past the bottom right corner", {700, 720}, {676, 706, 124, 94}},
        {"past the top left corner", {-250, -180}, {0, 0, 124, 94}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.where);
        // A fresh parent for each row, opened with the same class name after the previous row's
        // windows were closed.
        auto parent = TestWindow::open("Test.Parent", record(WindowPlacement::MainScreenCentered, 300, 200), {});
        // The table's numbers hold only for an 800 x 800 available area, so the row stops here on
        // any other screen.
        ASSERT_EQ(parent->host().screen()->availableGeometry(), QRect(0, 0, 800, 800));
        activate(*parent);
        parent->host().move(row.parentAt);
        // Checks that the move placed the frame itself, not the content, at the row's point, with
        // 2 pixels of frame on each side.
        ASSERT_EQ(parent->host().frameGeometry(), QRect(row.parentAt, QSize(304, 204)));

        auto placed = TestWindow::open("Test.Placed", record(WindowPlacement::ParentCentered, 120, 90), {});
        EXPECT_EQ(placed->host().frameGeometry(), row.expected);
        // Closes both windows, so the next row starts with none open.
        closeAllWindows();
    }
}

// A frame larger than the screen keeps its top-left corner, and with it its
// title bar, on the screen, also on a screen that does not start at (0, 0).
TEST(PlacedFrame, AFrameLargerThanTheScreenKeepsItsTopLeftOnTheScreen)
{
    // The second screen starts at (800, 24), which shows the corner is kept relative to the screen
    // and not at (0, 0).
    for (const QRect screen : {QRect(0, 0, 800, 800), QRect(800, 24, 800, 776)}) {
        SCOPED_TRACE(testing::PrintToString(screen));
        // The 900 x 820 frame is larger than either screen in both directions, yet its top-left
        // lands on the screen's top-left and its size is kept.
        EXPECT_EQ(placedFrame(QSize(900, 820), screen, screen), QRect(screen.topLeft(), QSize(900, 820)));
    }
}

TEST_F(WindowTest, RadioButtonsAreExclusiveWithinTheirParentOnly)
{
    std::vector<ControlRecord> controls{
        {.kind = K::GroupBox, .name = "Group1", .parent = nullptr, .left = 10, .top = 10, .width = 180, .height = 100},
        {.kind = K::RadioButton, .name = "Radio1", .parent = "Group1", .left = 20, .top = 30, .width = 150, .height = 24, .text = "one", .value = 1},
        {.kind = K::RadioButton, .name = "Radio2", .parent = "Group1", .left = 20, .top = 60, .width = 150, .height = 24, .text = "two"},
        {.kind = K::GroupBox, .name = "Group2", .parent = nullptr, .left = 200, .top = 10, .width = 180, .height = 100},
        {.kind = K::RadioButton, .name = "Radio3", .parent = "Group2", .left = 210, .top = 30, .width = 150, .height = 24, .text = "three", .value = 1},
        {.kind = K::RadioButton, .name = "Radio4", .parent = "Group2", .left = 210, .top = 60, .width = 150, .height = 24, .text = "four"},
        {.kind = K::RadioButton, .name = "Radio5", .parent = nullptr, .left = 10, .top = 150, .width = 150, .height = 24, .text = "five", .value = 1},
    };
    auto window = TestWindow::open("Test.Radio", testRecord, controls);
    auto selected = [&] {
        std::string s;
        for (const char* name : {"Radio1", "Radio2", "Radio3", "Radio4", "Radio5"})
            s += window->control<RadioButton>(name).Value() ? '1' : '0';
        return s;
    };
    // The records give value 1 to Radio1, Radio3 and Radio5. Each has a different parent, so all
    // three stay on: "10101".
    ASSERT_EQ(selected(), "10101");

    // A click on the indicator, since a click at the widget's centre could miss it. Only Radio1,
    // Radio2's sibling in Group1, turns off, giving "01101".
    clickIndicator(window->control<RadioButton>("Radio2").widget());
    EXPECT_EQ(selected(), "01101");

    // Setting the value from code is exclusive in the same way: Radio3 in Group2 turns off, giving
    // "01011".
    window->control<RadioButton>("Radio4").setValue(true);
    EXPECT_EQ(selected(), "01011");
}

// ----------------------------------------------------------------- tab order

TEST_F(WindowTest, TabMovesThroughEachParentsControlsByTabIndex)
{
    // Created in the reverse of their tab order, with boxes and labels (which
    // take no focus) between them.
    std::vector<ControlRecord> controls{
        {.kind = K::CheckBox, .name = "CheckA", .parent = nullptr, .left = 10, .top = 10, .width = 100, .height = 20, .text = "A", .tabIndex = 3},
        {.kind = K::Label, .name = "Label1", .parent = nullptr, .left = 10, .top = 40, .width = 100, .height = 20, .text = "label", .tabIndex = 2},
        {.kind = K::GroupBox, .name = "Group1", .parent = nullptr, .left = 150, .top = 10, .width = 200, .height = 120, .tabIndex = 1},
        {.kind = K::CheckBox, .name = "CheckC", .parent = "Group1", .left = 160, .top = 30, .width = 100, .height = 20, .text = "C", .tabIndex = 2},
        {.kind = K::Label, .name = "Label2", .parent = "Group1", .left = 160, .top = 55, .width = 100, .height = 20, .text = "label", .tabIndex = 1},
        {.kind = K::CheckBox, .name = "CheckD", .parent = "Group1", .left = 160, .top = 80, .width = 100, .height = 20, .text = "D", .tabIndex = 0},
        {.kind = K::TextField, .name = "FieldE", .parent = nullptr, .left = 10, .top = 150, .width = 100, .height = 22, .tabIndex = 4},
        {.kind = K::CheckBox, .name = "CheckB", .parent = nullptr, .left = 10, .top = 200, .width = 100, .height = 20, .text = "B", .tabIndex = 0},
    };
    auto window = TestWindow::open("Test.Tabs", testRecord, controls);
    // Keyboard focus and Tab keys need the active window.
    activate(*window);

    // Starting from CheckB, index 0 at the top level. The top level's next index, 1, is Group1,
    // whose children come in their own order: CheckD (0), then CheckC (2), the label being
    // skipped. Then come CheckA (3) and FieldE (4), and the cycle wraps back to CheckB.
    window->control<CheckBox>("CheckB").widget().setFocus(Qt::TabFocusReason);
    std::vector<std::string> visited;
    // Five presses make one full cycle back to the start.
    for (int i = 0; i < 5; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Tab);
        // Records "none" where Tab left no focus widget, so the comparison fails with a readable
        // entry.
        visited.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"CheckD", "CheckC", "CheckA", "FieldE", "CheckB"}));
}

// ------------------------------------------------------------ canvas mouse

class CanvasMouseTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The canvas sits at (50, 40) in the content. Event coordinates are logged relative to the
        // canvas, not the content.
        window = TestWindow::open("Test.Canvas", testRecord,
                                  {{.kind = K::Canvas, .name = "Canvas1", .parent = nullptr, .left = 50, .top = 40, .width = 200, .height = 150}},
                                  {TestWindow::connect<Event::MouseDown>("Canvas1"), TestWindow::connect<Event::MouseDrag>("Canvas1"),
                                   TestWindow::connect<Event::MouseUp>("Canvas1"), TestWindow::connect<Event::MouseMove>("Canvas1"),
                                   TestWindow::connect<Event::MouseEnter>("Canvas1"), TestWindow::connect<Event::MouseExit>("Canvas1"),
                                   TestWindow::connect<Event::Paint>("Canvas1")});
        window->handler = [this](Control& sender, Event event, EventArgs& args) {
            // Indexed by the event's integer value, so this list must keep Event's order.
            static const char* const names[] = {"Action", "ValueChanged", "TextChange", "Down", "Drag", "Up", "Move", "Enter", "Exit", "Paint"};
            // Paints are counted, not logged, so repaints at unpredictable times never disturb the
            // mouse logs.
            if (event == Event::Paint) {
                ++paints;
                paintedOn = args.painter->device();
                if (paintHandler)
                    paintHandler(*args.painter);
                return;
            }
            // Entries read like "Down 10,20", the word being taken from the names list.
            log.push_back(std::string(names[static_cast<int>(event)]) + " " + std::to_string(args.x) + "," + std::to_string(args.y));
            EXPECT_EQ(sender.Name(), "Canvas1");
            // Only MouseDown's answer is set here, from answerPress; a test changes answerPress
            // before it presses.
            if (event == Event::MouseDown)
                args.answer = answerPress;
        };
        // Waiting for exposure lets the first paints and events of showing happen before the log
        // is emptied.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->host()));
        // Drops anything logged while the window came up.
        log.clear();
    }

    QWidget& canvas() { return window->control<Canvas>("Canvas1").widget(); }

    // A move with no button held, as the pointer passing over the canvas.
    void hover(QPoint at)
    {
        sendMouseMove(canvas(), at);
    }

    std::shared_ptr<TestWindow> window;
    std::vector<std::string> log;
    // True by default, so presses are followed by drags and an up unless a test says otherwise.
    bool answerPress = true;
    int paints = 0;
    // The device of the last paint, to check that paints happen on the canvas widget itself.
    QPaintDevice* paintedOn = nullptr;
    // Empty means the paint handler draws nothing.
    std::function<void(QPainter&)> paintHandler;
};

TEST_F(CanvasMouseTest, PressAnsweredTrueBringsDragsWhileHeldAndOneUp)
{
    QTest::mousePress(&canvas(), Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseMove(&canvas(), QPoint(15, 25));
    QTest::mouseMove(&canvas(), QPoint(-5, 160)); // outside the canvas: still the canvas's drag
    QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, QPoint(30, 40));
    // After the release, a buttonless move is a plain Move again.
    hover(QPoint(50, 60));

    EXPECT_EQ(log, (std::vector<std::string>{"Down 10,20", "Drag 15,25", "Drag -5,160", "Up 30,40", "Move 50,60"}));
}

TEST_F(CanvasMouseTest, PressAnsweredFalseBringsNoDragAndNoUp)
{
    // Set before the press, since the answer is read when MouseDown is handled.
    answerPress = false;
    QTest::mousePress(&canvas(), Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseMove(&canvas(), QPoint(15, 25));
    QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, QPoint(30, 40));

    // A false answer drops the rest of that press: the move and the release raise nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"Down 10,20"}));
}

TEST_F(CanvasMouseTest, MovesWithoutAButtonAreMouseMove)
{
    hover(QPoint(1, 2));
    // The bottom-right pixel of the 200 x 150 canvas.
    hover(QPoint(199, 149));
    EXPECT_EQ(log, (std::vector<std::string>{"Move 1,2", "Move 199,149"}));
}

TEST_F(CanvasMouseTest, EnteringAndLeavingRaiseEnterAndExit)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(canvas().mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(&canvas(), &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&canvas(), &leave);
    // Enter and Exit log 0,0 even though the enter event carried (5, 5).
    EXPECT_EQ(log, (std::vector<std::string>{"Enter 0,0", "Exit 0,0"}));
}

TEST_F(CanvasMouseTest, RepaintRequestIsFollowedByAPaintOnTheCanvasOverItsBackdrop)
{
    // 20 x 20 pixels, much smaller than the 200 x 150 canvas, so an unstretched backdrop covers
    // only its top-left corner.
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    window->control<Canvas>("Canvas1").setBackdrop(std::make_shared<const QImage>(picture));
    // Blue over x from 10 to 39 and y from 0 to 4, partly on the backdrop.
    paintHandler = [](QPainter& painter) { painter.fillRect(QRect(10, 0, 30, 5), Qt::blue); };
    // Lets paints already pending finish before the count is reset, so only the requested repaint
    // is counted.
    QTest::qWait(20);
    paints = 0;

    // Refresh and Invalidate both lead to a paint; each is waited for up to 2000 ms.
    window->control<Canvas>("Canvas1").Refresh(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints > 0; }, 2000));
    EXPECT_EQ(paintedOn, &canvas());

    paints = 0;
    window->control<Canvas>("Canvas1").Invalidate(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints > 0; }, 2000));

    const QImage shot = canvas().grab().toImage();
    // (5, 10) lies within the 20 x 20 backdrop and below the blue band, so it stays red.
    EXPECT_EQ(shot.pixelColor(5, 10), QColor(Qt::red)) << "the backdrop at the top-left corner";
    // (15, 2) lies inside both the backdrop and the blue band; the handler paints last.
    EXPECT_EQ(shot.pixelColor(15, 2), QColor(Qt::blue)) << "the paint handler draws over the backdrop";
    // (30, 10) lies outside the 20 x 20 picture, so red there would mean it was scaled to the
    // canvas.
    EXPECT_NE(shot.pixelColor(30, 10), QColor(Qt::red)) << "the backdrop is not stretched";
}

TEST_F(CanvasMouseTest, HandlerThatClosesItsOwnWindowEndsSafely)
{
    // Like a Quit or close command run from an event of the window itself:
    // the window, its controls and widgets must outlive the running handler.
    window->handler = [this](Control&, Event event, EventArgs& args) {
        // True for every event, so the press is followed by the release that closes the window.
        args.answer = true;
        if (event == Event::MouseUp) {
            log.push_back("closing");
            window->Close();
            log.push_back("closed");
        }
    };
    // A QPointer becomes null when the widget is deleted, which is what the end of the test
    // checks.
    QPointer<QWidget> canvasWidget = &canvas();
    QTest::mousePress(canvasWidget, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(canvasWidget, Qt::LeftButton, {}, QPoint(10, 10));
    window.reset(); // the registry's reference is now the last one
    EXPECT_FALSE(RuntimeGetImplicitWindow("Test.Canvas"));

    settle();
    EXPECT_TRUE(canvasWidget.isNull()) << "the widgets go with their window";
    // "closed" shows that Close returned into the still-running handler.
    EXPECT_EQ(log, (std::vector<std::string>{"closing", "closed"}));
}

// ------------------------------------------------------------------- labels

TEST_F(WindowTest, LabelPressAnsweredTrueBringsItsUpAtTheRelease)
{
    auto window = TestWindow::open("Test.Link", testRecord,
                                   {{.kind = K::Label, .name = "Link", .parent = nullptr, .left = 10, .top = 10, .width = 120, .height = 24, .text = "www.example.org"}},
                                   {TestWindow::connect<Event::MouseDown>("Link"), TestWindow::connect<Event::MouseUp>("Link")});
    std::vector<std::string> log;
    window->handler = [&](Control&, Event event, EventArgs& args) {
        log.push_back(event == Event::MouseDown ? "Down" : "Up");
        args.answer = true;
    };
    QWidget& link = window->control<Label>("Link").widget();
    // Two clicks at different points of the 120 x 24 label each give Down then Up. (100, 20) is
    // still inside the label.
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_EQ(log, (std::vector<std::string>{"Down", "Up", "Down", "Up"}));
}

// Only the left button makes MouseDown, MouseDrag and MouseUp, on every
// control that reports the mouse: another button's press, drag and release
// raise none of them, even when every handler would answer true.
TEST_F(WindowTest, OnlyTheLeftButtonPressesDragsAndReleasesOnEveryMouseControl)
{
    auto window = TestWindow::open(
        "Test.Buttons", testRecord,
        {{.kind = K::Canvas, .name = "Canvas1", .parent = nullptr, .left = 10, .top = 10, .width = 150, .height = 100},
         {.kind = K::Label, .name = "Link", .parent = nullptr, .left = 200, .top = 10, .width = 120, .height = 24, .text = "www.example.org"}},
        {TestWindow::connect<Event::MouseDown>("Canvas1"), TestWindow::connect<Event::MouseDrag>("Canvas1"),
         TestWindow::connect<Event::MouseUp>("Canvas1"), TestWindow::connect<Event::MouseDown>("Link"),
         TestWindow::connect<Event::MouseDrag>("Link"), TestWindow::connect<Event::MouseUp>("Link")});
    std::vector<std::string> log;
    window->handler = [&](Control& sender, Event event, EventArgs& args) {
        // Drag is the remaining case, so any event other than Down or Up logs as a drag.
        log.push_back(sender.Name() + (event == Event::MouseDown ? " Down" : event == Event::MouseUp ? " Up" : " Drag"));
        args.answer = true;
    };

    // The same checks run on a canvas and on a label, the two kinds connected here.
    for (const char* name : {"Canvas1", "Link"}) {
        QWidget& widget = window->ControlByName(name)->widget();
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            log.clear();
            QTest::mousePress(&widget, button, {}, QPoint(5, 5));
            // A move with the other button held, which would be a drag if that button counted.
            sendMouseMove(widget, QPointF(8, 8), button);
            QTest::mouseRelease(&widget, button, {}, QPoint(8, 8));
            // Prints what was logged, so a failure shows which events slipped through.
            EXPECT_TRUE(log.empty()) << name << " button " << button << ": " << testing::PrintToString(log);
        }
        log.clear();
        // A left click with no move between press and release gives just Down and Up.
        QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(log, (std::vector<std::string>{std::string(name) + " Down", std::string(name) + " Up"}));
    }
}

// ------------------------------------------------------------------ cursors

TEST_F(WindowTest, CursorIsSetOnTheControlItself)
{
    auto window = TestWindow::open("Test.Cursor", testRecord, someControls());
    auto& canvas = window->control<Canvas>("Canvas1");

    const std::pair<MouseCursor, Qt::CursorShape> table[] = {
        {MouseCursor::HandOpen, Qt::OpenHandCursor},
        {MouseCursor::FingerPointer, Qt::PointingHandCursor},
        {MouseCursor::StandardPointer, Qt::ArrowCursor},
    };
    // Each cursor is set in turn on the same canvas; the last one, the standard pointer, is also
    // set explicitly.
    for (const auto& [cursor, shape] : table) {
        canvas.setMouseCursor(cursor);
        EXPECT_EQ(canvas.widget().cursor().shape(), shape);
        // Qt sets WA_SetCursor when a cursor is set on the widget itself, even for the arrow.
        EXPECT_TRUE(canvas.widget().testAttribute(Qt::WA_SetCursor));
    }
    // Neither the content widget nor the host window has had its own cursor set.
    EXPECT_FALSE(window->content().testAttribute(Qt::WA_SetCursor)) << "never on the window";
    EXPECT_FALSE(window->host().testAttribute(Qt::WA_SetCursor)) << "never on the window";
}
} // namespace
