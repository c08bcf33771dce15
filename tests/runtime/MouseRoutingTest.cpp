// The mouse guarantees of every control that reports the mouse: after a
// MouseDown answered true comes exactly one MouseUp, also when a modal
// dialog, a popup or another window takes the mouse before the release; and
// a repaint that the press asked for is painted before the MouseUp.
#include "MouseMove.h"
#include "TestWindow.h"

#include "DialogAnswer.h"

#include "Canvas.h"
#include "Label.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
using K = ControlKind;

constexpr WindowRecord record = testWindowRecord("mouse", 400, 300);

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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->control<Canvas>("Canvas1").widget().window()));
        QCoreApplication::processEvents();
    }
    void TearDown() override { closeAllWindows(); }

    QWidget& widgetOf(const char* name) const { return window->ControlByName(name)->widget(); }

    std::shared_ptr<TestWindow> window;
};


// Each way of losing a release, on each control that reports the mouse: the
// MouseUp comes once, when the press is seen to have ended, and a release
// that arrives later is not taken for a second one.
TEST_F(MouseRoutingTest, EveryAcceptedPressGetsExactlyOneUpWhereverItsReleaseWent)
{
    const struct {
        const char* how;
        std::function<void(QWidget&)> loseTheRelease;
        std::vector<std::string> expected; // after the press
        bool canvasOnly;                   // a label hears no moves without the button
    } table[] = {
        {"a modal dialog opened during the press",
         [](QWidget&) {
             QDialog dialog;
             DialogAnswer answer(false);
             dialog.exec();
         },
         {"Down", "Up while a dialog is up"}, false},
        {"a popup, then a move with the button up",
         [](QWidget& widget) {
             QMenu menu;
             menu.addAction(QStringLiteral("item"));
             QTimer::singleShot(0, &menu, [&menu] { menu.close(); });
             menu.exec(widget.mapToGlobal(QPoint(20, 20)));
             sendMouseMove(widget, QPoint(30, 12));
         },
         {"Down", "Up", "Move"}, true},
        {"a lost mouse grab",
         [](QWidget& widget) {
             QEvent ungrab(QEvent::UngrabMouse);
             QApplication::sendEvent(&widget, &ungrab);
         },
         {"Down", "Up"}, false},
        {"the next press", [](QWidget& widget) { QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(7, 7)); },
         {"Down", "Up", "Down"}, false},
    };
    for (const char* control : {"Canvas1", "Link"}) {
        for (const auto& row : table) {
            if (row.canvasOnly && std::string(control) != "Canvas1")
                continue;
            SCOPED_TRACE(std::string(control) + ", " + row.how);
            std::vector<std::string> log;
            window->handler = [&](Control&, Event event, EventArgs& args) {
                if (event == Event::MouseDown) {
                    log.push_back("Down");
                    args.answer = true;
                } else if (event == Event::MouseUp) {
                    log.push_back(QApplication::activeModalWidget() ? "Up while a dialog is up" : "Up");
                } else if (event == Event::MouseMove) {
                    log.push_back("Move");
                }
            };
            QWidget& widget = widgetOf(control);
            QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(5, 5));
            row.loseTheRelease(widget);
            EXPECT_EQ(log, row.expected);

            // The release that comes at last ends only a press still open.
            const bool pressOpen = log.back() == "Down";
            log.clear();
            QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(log, pressOpen ? std::vector<std::string>{"Up"} : std::vector<std::string>());
        }
    }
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
