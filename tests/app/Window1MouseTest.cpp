// The canvas's mouse handling, driven by real mouse events on the canvas of
// the real main window: a press in the small square around the origin drags
// the diagram, any other press marks an event until the release; the cursor
// shows which one a press would start.
#include "ActiveWindow.h"
#include "ClickIndicator.h"
#include "ContextMenuKey.h"
#include "DialogAnswer.h"
#include "MouseMove.h"
#include "Window1ControlsFixture.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTest>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
using namespace Globals;

class Window1MouseTest : public Window1ControlsFixture {
protected:
    void SetUp() override
    {
        Window1ControlsFixture::SetUp();
        canvas = &window->Canvas1()->widget();
    }

    void press(QPoint at) { QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at); }
    void release(QPoint at) { QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, at); }

    // A move with the left button held.
    void drag(QPoint at) { send(at, Qt::LeftButton); }
    // A move with no button held.
    void hover(QPoint at) { send(at, Qt::NoButton); }

    void send(QPoint at, Qt::MouseButtons held)
    {
        sendMouseMove(*canvas, at, held);
    }

    // The main window again, now with the menu bar the application object
    // carries, active so that its menu keys reach it.
    QMainWindow& reopenWithMenuBar()
    {
        window = nullptr;
        closeAllWindows();
        window = openMainWindowWithMenuBar();
        canvas = &window->Canvas1()->widget();
        paintCounter = std::make_unique<CanvasPaintCounter>(*canvas);
        EXPECT_TRUE(showActive(*window));
        return window->host();
    }

    // The cursor the canvas itself holds; Qt::BitmapCursor stands for none set.
    Qt::CursorShape ownCursor() const
    {
        return canvas->testAttribute(Qt::WA_SetCursor) ? canvas->cursor().shape() : Qt::BitmapCursor;
    }

    QWidget* canvas = nullptr;
};

const std::vector<std::string> defaultEventTexts{"14.00 ns", "3.00 m", "10.00 ns", "0.60 m",
                                                 "14.00 ns", "3.00 m", "10.00 ns", "0.60 m"};

struct PressCase {
    QPoint at;
    bool dragsOrigin;
};

// The square reaches 7 pixels from the origin (300, 400) each way.
const PressCase pressCases[] = {
    {{307, 407}, true},  {{293, 393}, true},  {{307, 393}, true},  {{293, 407}, true}, {{300, 400}, true},
    {{308, 400}, false}, {{300, 392}, false}, {{292, 400}, false}, {{300, 408}, false}, {{308, 408}, false},
};

TEST_F(Window1MouseTest, APressInsideTheOriginSquareStartsADragAnyOtherMarksAnEvent)
{
    for (const PressCase& c : pressCases) {
        SCOPED_TRACE(testing::Message() << "press at " << c.at.x() << ", " << c.at.y());
        Mx = 11;
        My = 22;
        canvasPaints();

        press(c.at);

        EXPECT_EQ(inKoordDragMode, c.dragsOrigin);
        EXPECT_EQ(inProjectingMode, !c.dragsOrigin);
        EXPECT_EQ(Mx, c.dragsOrigin ? 11 : c.at.x());
        EXPECT_EQ(My, c.dragsOrigin ? 22 : c.at.y());
        EXPECT_EQ(canvasPaints(), c.dragsOrigin ? 0 : 1);

        release(c.at);
        EXPECT_FALSE(inKoordDragMode);
        EXPECT_FALSE(inProjectingMode);
        EXPECT_EQ(canvasPaints(), c.dragsOrigin ? 0 : 1);
        EXPECT_EQ(Nx, 300);
        EXPECT_EQ(Ny, 400);
    }
}

TEST_F(Window1MouseTest, EveryPressIsAnsweredSoThatDragAndReleaseFollow)
{
    ::Canvas& sender = *window->Canvas1();
    EXPECT_TRUE(window->Canvas1_MouseDown(sender, 303, 404));
    EXPECT_TRUE(window->Canvas1_MouseDown(sender, 372, 328));
    inKoordDragMode = false;
    inProjectingMode = false;

    // Through the canvas: the drags and the release only come after an accepted press.
    press({303, 404});
    drag({350, 350});
    EXPECT_EQ(Nx, 350);
    EXPECT_EQ(Ny, 350);
    release({350, 350});
    EXPECT_FALSE(inKoordDragMode);

    press({372, 328});
    canvasPaints();
    release({372, 328});
    EXPECT_FALSE(inProjectingMode) << "no release reached the window";
    EXPECT_EQ(canvasPaints(), 1);
}

TEST_F(Window1MouseTest, APressAndReleaseInTheOriginSquareWithoutMovingChangesNothing)
{
    const std::vector<std::string> before = readOuts(*window);
    canvasPaints();

    press({304, 397});
    release({304, 397});

    EXPECT_EQ(canvasPaints(), 0);
    EXPECT_EQ(Nx, 300);
    EXPECT_EQ(Ny, 400);
    EXPECT_FALSE(inKoordDragMode);
    EXPECT_FALSE(inProjectingMode);
    EXPECT_EQ(Mx, 0);
    EXPECT_EQ(My, 0);
    EXPECT_EQ(readOuts(*window), before);
}

struct DragStep {
    QPoint to;
    QPoint origin; // where the origin is after the step
    int paints;
};

TEST_F(Window1MouseTest, TheDraggedOriginFollowsOnlyInsideTheBandAwayFromTheEdges)
{
    // The canvas is 636 x 553: the band is x 21..615 and y 21..532.
    const DragStep steps[] = {
        {{615, 532}, {615, 532}, 1}, {{616, 300}, {615, 532}, 0}, {{300, 533}, {615, 532}, 0},
        {{20, 300}, {615, 532}, 0},  {{300, 20}, {615, 532}, 0},  {{300, 300}, {300, 300}, 1},
        {{21, 21}, {21, 21}, 1},
    };
    press({300, 400});
    ASSERT_TRUE(inKoordDragMode);
    canvasPaints();

    for (const DragStep& step : steps) {
        SCOPED_TRACE(testing::Message() << "drag to " << step.to.x() << ", " << step.to.y());
        drag(step.to);
        EXPECT_EQ(Nx, step.origin.x());
        EXPECT_EQ(Ny, step.origin.y());
        EXPECT_EQ(canvasPaints(), step.paints);
        EXPECT_TRUE(inKoordDragMode);
        EXPECT_FALSE(inProjectingMode);
    }

    release({21, 21});
    EXPECT_FALSE(inKoordDragMode);
    EXPECT_EQ(canvasPaints(), 0) << "each accepted drag already repainted";
    EXPECT_EQ(Nx, 21);
    EXPECT_EQ(Ny, 21);
}

TEST_F(Window1MouseTest, TheOriginJumpsUnderThePointerNotByTheMouseMovement)
{
    press({307, 407});
    drag({310, 410});
    EXPECT_EQ(Nx, 310);
    EXPECT_EQ(Ny, 410);
    release({310, 410});
}

TEST_F(Window1MouseTest, AMarkedEventStaysAtThePressPointWhileTheMouseMovesWithTheButtonHeld)
{
    press({372, 328});
    EXPECT_EQ(canvasPaints(), 1);
    EXPECT_EQ(readOuts(*window), defaultEventTexts);

    for (QPoint to : {QPoint(400, 300), QPoint(300, 400), QPoint(615, 532), QPoint(100, 100)}) {
        drag(to);
        EXPECT_EQ(Mx, 372);
        EXPECT_EQ(My, 328);
        EXPECT_EQ(Nx, 300);
        EXPECT_EQ(Ny, 400);
        EXPECT_TRUE(inProjectingMode);
    }
    EXPECT_EQ(canvasPaints(), 0);

    release({100, 100});
    EXPECT_FALSE(inProjectingMode);
    EXPECT_EQ(canvasPaints(), 1);
    EXPECT_EQ(readOuts(*window), defaultEventTexts) << "the read-outs keep the values of the press point";
}

TEST_F(Window1MouseTest, TheReadOutsAreEmptyUntilTheFirstMarkedEvent)
{
    EXPECT_EQ(readOuts(*window), std::vector<std::string>(8));
    press({293, 393});
    drag({320, 380});
    release({320, 380});
    settle();
    EXPECT_EQ(readOuts(*window), std::vector<std::string>(8)) << "an origin drag marks no event";
}

TEST_F(Window1MouseTest, WhileTheButtonIsHeldAnyRepaintRewritesTheReadOutsAfterTheReleaseNone)
{
    press({372, 328});
    settle();
    ASSERT_EQ(readOuts(*window), defaultEventTexts);

    // A unit change while the event is marked: the repaint speaks the new units.
    window->UnitSlider()->setValue(4);
    settle();
    EXPECT_EQ(readOuts(*window), (std::vector<std::string>{"140.00 ns", "30.00 m", "100.00 ns", "6.00 m", "140.00 ns",
                                                    "30.00 m", "100.00 ns", "6.00 m"}));

    release({372, 328});
    settle();
    const std::vector<std::string> kept = readOuts(*window);
    canvasPaints();

    window->SpeedSlider()->setValue(30);
    window->UnitSlider()->setValue(6);
    clickIndicator(window->RadioButton2()->widget());
    ASSERT_EQ(ourSystem, 1);

    EXPECT_GT(canvasPaints(), 0) << "the changes repaint the diagram";
    EXPECT_EQ(readOuts(*window), kept);
}

TEST_F(Window1MouseTest, TheCursorIsTheOpenHandOverTheOriginSquareAndTheArrowElsewhere)
{
    struct Modes {
        bool drag;
        bool projecting;
    };
    for (Modes modes : {Modes{false, false}, Modes{true, false}, Modes{false, true}}) {
        SCOPED_TRACE(testing::Message() << "drag mode " << modes.drag << ", projecting " << modes.projecting);
        inKoordDragMode = modes.drag;
        inProjectingMode = modes.projecting;
        canvas->unsetCursor();

        hover({307, 393});
        EXPECT_EQ(ownCursor(), Qt::OpenHandCursor);
        hover({308, 393});
        EXPECT_EQ(ownCursor(), Qt::ArrowCursor);

        // Set on every move, also when the shape would not change.
        canvas->setCursor(Qt::CrossCursor);
        hover({308, 393});
        EXPECT_EQ(ownCursor(), Qt::ArrowCursor);
        canvas->setCursor(Qt::CrossCursor);
        hover({300, 400});
        EXPECT_EQ(ownCursor(), Qt::OpenHandCursor);
        canvas->setCursor(Qt::CrossCursor);
        hover({300, 400});
        EXPECT_EQ(ownCursor(), Qt::OpenHandCursor);
    }
    inKoordDragMode = false;
    inProjectingMode = false;
}

TEST_F(Window1MouseTest, TheOriginSquareMovesWithTheOrigin)
{
    press({300, 400});
    drag({100, 150});
    release({100, 150});

    hover({107, 143});
    EXPECT_EQ(ownCursor(), Qt::OpenHandCursor);
    hover({300, 400});
    EXPECT_EQ(ownCursor(), Qt::ArrowCursor);

    press({300, 400});
    EXPECT_TRUE(inProjectingMode) << "the old origin is an ordinary point now";
    release({300, 400});
    press({93, 157});
    EXPECT_TRUE(inKoordDragMode);
    release({93, 157});
}
// Only the left button marks events and drags the origin.
TEST_F(Window1MouseTest, ARightOrMiddlePressMarksNothingAndDragsNothing)
{
    const GlobalsSnapshot before = globalsNow();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        for (QPoint at : {QPoint(372, 328), QPoint(300, 400)}) {
            SCOPED_TRACE(testing::Message() << "button " << button << " at " << at.x() << ", " << at.y());
            QTest::mousePress(canvas, button, Qt::NoModifier, at);
            send(at + QPoint(40, 30), button);
            EXPECT_EQ(globalsNow(), before) << "no marked event, no moved origin";
            QTest::mouseRelease(canvas, button, Qt::NoModifier, at + QPoint(40, 30));
            EXPECT_EQ(canvasPaints(), 0);
        }
    }
    EXPECT_EQ(readOuts(*window), std::vector<std::string>(8, "")) << "nothing was marked";
}

// A press and its release that arrive together (a touchpad tap) mark the
// event as surely as a slow click: it is painted and read out.
TEST_F(Window1MouseTest, AQuickClickIsPaintedAndReadOut)
{
    press({372, 328});
    release({372, 328});
    EXPECT_FALSE(inProjectingMode);
    EXPECT_EQ(readOuts(*window), defaultEventTexts);
    EXPECT_EQ(canvasPaints(), 2) << "the press's paint before the release, then the release's without the lines";
}

// Holding the button on an event while a modal dialog opens: the dialog
// takes the release, yet the press ends there; the lines go, and the next
// press in the origin square drags only the origin.
TEST_F(Window1MouseTest, AReleaseTakenByAModalDialogStillEndsTheMark)
{
    QMainWindow& host = reopenWithMenuBar(); // with the Ctrl+P item
    press({372, 328});
    settle();
    ASSERT_TRUE(inProjectingMode);
    ASSERT_EQ(readOuts(*window), defaultEventTexts);

    bool markedWhileTheDialogWasUp = true;
    {
        DialogAnswer answer(false, [&](QDialog&) { markedWhileTheDialogWasUp = inProjectingMode; });
        QTest::keyClick(&host, Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(answer.dialogClass, "QPrintDialog");
    }
    EXPECT_FALSE(markedWhileTheDialogWasUp);
    EXPECT_FALSE(inProjectingMode);
    EXPECT_EQ(readOuts(*window), defaultEventTexts) << "the read-outs keep the event's values";

    press({300, 400});
    EXPECT_TRUE(inKoordDragMode);
    EXPECT_FALSE(inProjectingMode);
    drag({320, 420});
    release({320, 420});
    EXPECT_EQ(Nx, 320);
    EXPECT_EQ(Ny, 420);
    EXPECT_FALSE(inKoordDragMode);
    EXPECT_FALSE(inProjectingMode);
}

// Holding the button on an event while a menu opens, as the menu bar's by
// its key or the speed field's context menu: the menu takes the release, yet
// the mark ends as the menu opens, and a later change of the speed leaves
// the read-outs with the event's values.
TEST_F(Window1MouseTest, AMenuOpenedWhileTheButtonIsHeldEndsTheMark)
{
    QMainWindow& host = reopenWithMenuBar();
    QWidget& speedSlider = window->SpeedSlider()->widget();
    const struct {
        const char* menu;
        std::function<void()> open;
    } menus[] = {
        {"the File menu by Alt+F", [&host] { QTest::keyClick(&host, Qt::Key_F, Qt::AltModifier); }},
        {"the speed field's context menu", [this] { openContextMenu(window->TextField1()->widget()); }},
    };
    // Through the window, as the platform delivers them, so that the open menu takes the release.
    const QPoint pressedAt = canvas->mapTo(&host, QPoint(200, 200));
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu);
        speedSlider.setFocus();
        QTest::mousePress(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, pressedAt);
        settle();
        ASSERT_TRUE(inProjectingMode);
        const std::vector<std::string> marked = readOuts(*window);
        canvasPaints();

        m.open();
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        EXPECT_FALSE(inProjectingMode) << "the mark ends as the menu opens";
        EXPECT_EQ(canvasPaints(), 1) << "the lines are painted away";

        QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, pressedAt);
        QTest::keyClick(host.windowHandle(), Qt::Key_Escape);
        QTest::keyClick(host.windowHandle(), Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

        const std::int64_t speed = window->SpeedSlider()->Value();
        QTest::keyClick(&speedSlider, Qt::Key_Left);
        ASSERT_NE(window->SpeedSlider()->Value(), speed);
        settle();
        EXPECT_FALSE(inProjectingMode);
        EXPECT_EQ(readOuts(*window), marked) << "the read-outs keep the event's values";
    }
}

} // namespace
