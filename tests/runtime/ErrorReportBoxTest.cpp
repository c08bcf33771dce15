// When the error report may show its message box, and when it must not: the
// box waits for a running paint to end, and none is built once memory has run
// out or the event loop is gone. Each test ends the event loop for good, so
// each runs in a process of its own (see CMakeLists.txt).
#include "RunEventLoop.h"
#include "TestWindow.h"

#include "Canvas.h"
#include "ErrorReport.h"
#include "Runtime.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
struct BoxSeen {
    std::string text;
    bool canvasPainting = false;
};

class ErrorReportBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        ErrorReport::setBoxShower([this](const std::string& text) {
            boxes.push_back({text, canvasWidget && canvasWidget->testAttribute(Qt::WA_WState_InPaintEvent)});
        });
    }
    void TearDown() override
    {
        ErrorReport::setBoxShower(nullptr);
        closeAllWindows();
    }

    std::vector<BoxSeen> boxes;
    QWidget* canvasWidget = nullptr;
};

TEST_F(ErrorReportBoxTest, OrdinaryErrorShowsTheBoxThenEndsWithTheErrorCode)
{
    testing::internal::CaptureStderr();
    QTimer::singleShot(0, [] { ErrorReport::guarded([] { throw std::out_of_range("index 7"); }); });
    runEventLoop();
    const std::string err = testing::internal::GetCapturedStderr();

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "std::out_of_range: index 7");
    EXPECT_NE(err.find("std::out_of_range: index 7"), std::string::npos) << err;
    EXPECT_EQ(RequestedExitCode(), ErrorReport::ExitCode);
}

TEST_F(ErrorReportBoxTest, OutOfMemoryInAHandlerReportsOnStandardErrorOnly)
{
    testing::internal::CaptureStderr();
    QTimer::singleShot(0, [] { ErrorReport::guarded([] { throw std::bad_alloc(); }); });
    runEventLoop();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(boxes.empty()) << "a box needs memory that is not there";
    EXPECT_NE(err.find("std::bad_alloc"), std::string::npos) << err;
    EXPECT_EQ(RequestedExitCode(), ErrorReport::ExitCode);
}

TEST_F(ErrorReportBoxTest, ExceptionThatLeavesTheEventLoopReportsOnStandardErrorOnly)
{
    testing::internal::CaptureStderr();
    // Thrown by code that no guard wraps, as Qt's own code throws when memory runs out.
    QTimer::singleShot(0, [] { throw std::bad_alloc(); });
    runEventLoop();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(boxes.empty());
    EXPECT_NE(err.find("std::bad_alloc"), std::string::npos) << err;
    EXPECT_EQ(RequestedExitCode(), ErrorReport::ExitCode);
}

TEST_F(ErrorReportBoxTest, ErrorInAPaintShowsItsBoxOnceThePaintHasEnded)
{
    auto window = TestWindow::open(
        "Test.PaintError",
        testWindowRecord("paint error", 200, 150),
        {{.kind = ControlKind::Canvas, .name = "Canvas1", .parent = nullptr, .left = 0, .top = 0, .width = 200, .height = 150}},
        {TestWindow::connect<Event::Paint>("Canvas1")});
    int paints = 0;
    window->handler = [&](Control&, Event, EventArgs&) {
        ++paints;
        throw std::runtime_error("paint failed");
    };
    canvasWidget = &window->control<Canvas>("Canvas1").widget();

    testing::internal::CaptureStderr();
    QTimer::singleShot(0, [this] { canvasWidget->repaint(); });
    runEventLoop();
    testing::internal::GetCapturedStderr();

    ASSERT_GE(paints, 1);
    ASSERT_EQ(boxes.size(), 1u) << "one box, however many paints failed before it came up";
    EXPECT_EQ(boxes[0].text, "std::runtime_error: paint failed");
    EXPECT_FALSE(boxes[0].canvasPainting) << "the box came up while the canvas was still being painted";
    EXPECT_EQ(RequestedExitCode(), ErrorReport::ExitCode);
}
TEST_F(ErrorReportBoxTest, AnErrorRaisedWhileTheBoxIsUpShowsNoSecondBox)
{
    // The box blocks the window; what that sets off may fail in turn.
    ErrorReport::setBoxShower([this](const std::string& text) {
        boxes.push_back({text, false});
        ErrorReport::guarded([] { throw std::runtime_error("second"); });
    });
    testing::internal::CaptureStderr();
    QTimer::singleShot(0, [] { ErrorReport::guarded([] { throw std::runtime_error("first"); }); });
    runEventLoop();
    const std::string err = testing::internal::GetCapturedStderr();

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "std::runtime_error: first");
    EXPECT_NE(err.find("std::runtime_error: second"), std::string::npos) << err;
    EXPECT_EQ(RequestedExitCode(), ErrorReport::ExitCode);
}
} // namespace
