// The mouse guarantees of every control that reports the mouse: after a
// MouseDown answered true comes exactly one MouseUp, also when a modal
// dialog, a popup or another window takes the mouse before the release; and
// a repaint that the press asked for is painted before the MouseUp.
#include "ActiveWindow.h"
#include "MouseMove.h"
#include "TestWindow.h"

#include "DialogAnswer.h"

#include "Canvas.h"
#include "Label.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {
using K = ControlKind;

constexpr WindowRecord record = testWindowRecord("mouse", 400, 300);

// Whether a popup is on screen. Qt counts a popup as active only after its
// Show event, which is where its opening ends a press; it is visible by then.
bool aPopupIsShown()
{
    return std::ranges::any_of(QApplication::topLevelWidgets(),
                               [](const QWidget* w) { return w->windowType() == Qt::Popup && w->isVisible(); });
}

class MouseRoutingTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = TestWindow::open(
            "Test.Mouse", record,
            {{.kind = K::Canvas, .name = "Canvas1", .parent = nullptr, .left = 10, .top = 10, .width = 300, .height = 200},
             {.kind = K::Label, .name = "Link", .parent = nullptr, .left = 10, .top = 250, .width = 120, .height = 24, .text = "www.example.org"}},
            {TestWindow::connect<Event::MouseDown>("Canvas1"), TestWindow::connect<Event::MouseUp>("Canvas1"),
             TestWindow::connect<Event::MouseDrag>("Canvas1"), TestWindow::connect<Event::MouseMove>("Canvas1"),
             TestWindow::connect<Event::Paint>("Canvas1"), TestWindow::connect<Event::MouseDown>("Link"),
             TestWindow::connect<Event::MouseUp>("Link")});
        // A menu bar, for the menus that open by key.
        window->host().menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("item"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->control<Canvas>("Canvas1").widget().window()));
        QCoreApplication::processEvents();
    }
    void TearDown() override { closeAllWindows(); }

    QWidget& widgetOf(const char* name) const { return window->ControlByName(name)->widget(); }

    std::shared_ptr<TestWindow> window;
};


// Each way of losing a release, on each control that reports the mouse: the
// MouseUp comes once, when the press is seen to have ended, where the mouse
// was last seen; and a release that arrives later is not taken for a second one.
TEST_F(MouseRoutingTest, EveryAcceptedPressGetsExactlyOneUpWhereverItsReleaseWent)
{
    using At = std::pair<std::int64_t, std::int64_t>; // a position, printed readably on failure
    const At dragged{40, 12};                         // inside both controls
    const struct {
        const char* how;
        std::function<void(QWidget&)> loseTheRelease;
        std::vector<std::string> expected; // after the press
        At upAt;
        bool canvasOnly; // a label hears no moves without the button
    } table[] = {
        {"a modal dialog opened during the press",
         [](QWidget&) {
             QDialog dialog;
             DialogAnswer answer(false);
             dialog.exec();
         },
         {"Down", "Up while a dialog is up"}, dragged, false},
        {"a popup menu opened during the press",
         [](QWidget& widget) {
             QMenu menu;
             menu.addAction(QStringLiteral("item"));
             QTimer::singleShot(0, &menu, [&menu] { menu.close(); });
             menu.exec(widget.mapToGlobal(QPoint(20, 20)));
         },
         {"Down", "Up while a popup is up"}, dragged, false},
        {"the menu bar's menu opened by its key",
         [](QWidget& widget) {
             QWindow* keyboard = widget.window()->windowHandle();
             QTest::keyClick(keyboard, Qt::Key_F, Qt::AltModifier);
             QTest::keyClick(keyboard, Qt::Key_Escape);
             QTest::keyClick(keyboard, Qt::Key_Escape);
         },
         {"Down", "Up while a popup is up"}, dragged, false},
        {"a move with the button up", [](QWidget& widget) { sendMouseMove(widget, QPoint(30, 12)); },
         {"Down", "Up", "Move"}, {30, 12}, true},
        {"a lost mouse grab",
         [](QWidget& widget) {
             QEvent ungrab(QEvent::UngrabMouse);
             QApplication::sendEvent(&widget, &ungrab);
         },
         {"Down", "Up"}, dragged, false},
        {"the next press", [](QWidget& widget) { QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(7, 7)); },
         {"Down", "Up", "Down"}, {7, 7}, false},
    };
    for (const char* control : {"Canvas1", "Link"}) {
        for (const auto& row : table) {
            if (row.canvasOnly && std::string(control) != "Canvas1")
                continue;
            SCOPED_TRACE(std::string(control) + ", " + row.how);
            std::vector<std::string> log;
            At upAt;
            window->handler = [&](Control&, Event event, EventArgs& args) {
                if (event == Event::MouseDown) {
                    log.push_back("Down");
                    args.answer = true;
                } else if (event == Event::MouseUp) {
                    upAt = {args.x, args.y};
                    log.push_back(QApplication::activeModalWidget() ? "Up while a dialog is up"
                                  : aPopupIsShown()                 ? "Up while a popup is up"
                                                                    : "Up");
                } else if (event == Event::MouseMove) {
                    log.push_back("Move");
                }
            };
            // Menu keys reach only the active window; a dialog takes activation with it.
            ASSERT_TRUE(showActive(*window));
            QWidget& widget = widgetOf(control);
            QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(5, 5));
            sendMouseMove(widget, QPoint(int(dragged.first), int(dragged.second)), Qt::LeftButton);
            row.loseTheRelease(widget);
            EXPECT_EQ(log, row.expected);
            EXPECT_EQ(upAt, row.upAt);

            // The release that comes at last ends only a press still open.
            const bool pressOpen = log.back() == "Down";
            log.clear();
            QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(log, pressOpen ? std::vector<std::string>{"Up"} : std::vector<std::string>());
        }
    }
}

// A control whose window goes while its button is held leaves nothing for a
// later popup to end.
TEST_F(MouseRoutingTest, APopupAfterThePressedControlWentTouchesNothing)
{
    window->handler = [](Control&, Event event, EventArgs& args) { args.answer = event == Event::MouseDown; };
    QPointer<QWidget> canvas = &widgetOf("Canvas1");
    QTest::mousePress(canvas.data(), Qt::LeftButton, {}, QPoint(5, 5));
    window->Close();
    window = nullptr;
    settle();
    ASSERT_TRUE(canvas.isNull());

    QMenu menu;
    menu.addAction(QStringLiteral("item"));
    menu.popup(QPoint(20, 20));
    EXPECT_EQ(QApplication::activePopupWidget(), &menu);
    menu.close();
}

// A press and its release that arrive together, before the event loop has
// painted: the paint the press asked for comes before the MouseUp.
TEST_F(MouseRoutingTest, AQuickClickIsPaintedBeforeItsRelease)
{
    Canvas& canvas = window->control<Canvas>("Canvas1");
    for (const bool pressRepaints : {true, false}) {
        SCOPED_TRACE(pressRepaints ? "the press asks for a repaint" : "the press asks for none");
        bool marked = false;
        std::vector<std::string> log;
        window->handler = [&](Control&, Event event, EventArgs& args) {
            if (event == Event::MouseDown) {
                log.push_back("Down");
                marked = true;
                if (pressRepaints)
                    canvas.Refresh(true);
                args.answer = true;
            } else if (event == Event::MouseUp) {
                log.push_back("Up");
                marked = false;
            } else if (event == Event::Paint) {
                log.push_back(marked ? "Paint marked" : "Paint");
            }
        };
        QTest::mousePress(&canvas.widget(), Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseRelease(&canvas.widget(), Qt::LeftButton, {}, QPoint(50, 50));
        const std::vector<std::string> expected =
            pressRepaints ? std::vector<std::string>{"Down", "Paint marked", "Up"} : std::vector<std::string>{"Down", "Up"};
        EXPECT_EQ(log, expected);
        QCoreApplication::processEvents();
    }
}

// A slow click, whose paint came before the release, is not painted twice.
TEST_F(MouseRoutingTest, ASlowClickIsNotPaintedAgainAtItsRelease)
{
    Canvas& canvas = window->control<Canvas>("Canvas1");
    int paints = 0;
    window->handler = [&](Control&, Event event, EventArgs& args) {
        if (event == Event::MouseDown) {
            canvas.Refresh(true);
            args.answer = true;
        } else if (event == Event::Paint) {
            ++paints;
        }
    };
    QTest::mousePress(&canvas.widget(), Qt::LeftButton, {}, QPoint(50, 50));
    QCoreApplication::processEvents();
    ASSERT_EQ(paints, 1);
    QTest::mouseRelease(&canvas.widget(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(paints, 1);
}
} // namespace
