// A nil object that is used raises NilObjectException, and an exception that
// escapes program code called from Qt reaches the error report instead of
// crashing or unwinding through Qt.
#include "ErrorReportWatch.h"
#include "TestWindow.h"

#include "Canvas.h"
#include "ErrorReport.h"
#include "Ref.h"
#include "Slider.h"

#include <QImage>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
using K = ControlKind;

constexpr WindowRecord testRecord = testWindowRecord("errors", 300, 200);

TEST(NilObjectTest, UsingAnEmptyReferenceThrowsNilObjectException)
{
    Ref<Slider> none;
    EXPECT_FALSE(none);
    // An empty Ref refuses member access and dereference alike, and converting it to Ref<Control>
    // keeps it empty, so Name() on the converted Ref throws too.
    EXPECT_THROW(none->Value(), NilObjectException);
    EXPECT_THROW(*none, NilObjectException);
    EXPECT_THROW(Ref<Control>(none)->Name(), NilObjectException);

    Ref<Control> notASlider = New<Canvas>();
    // as<Slider>() on a Ref that holds a Canvas yields an empty Ref rather than a wrong pointer,
    // so the call through it throws.
    EXPECT_THROW(notASlider.as<Slider>()->Value(), NilObjectException) << "a failed cast gives none";
}

TEST(NilObjectTest, ControlWhoseWidgetIsGoneThrowsInsteadOfCrashing)
{
    // Built directly rather than through New and placed in no window, so every widget-backed call
    // must throw instead of dereferencing a missing widget.
    Canvas canvas; // never placed in a window: it has no widget
    EXPECT_THROW(canvas.Width(), NilObjectException);
    EXPECT_THROW(canvas.Refresh(true), NilObjectException);
}

TEST(NilObjectTest, ControlKeptAfterItsWindowHasGoneThrowsInsteadOfCrashing)
{
    auto window = TestWindow::open("Test.Gone", testRecord,
                                   {{.kind = K::Slider, .name = "Slider1", .parent = nullptr, .left = 10, .top = 10, .width = 150, .height = 24, .maximum = 100}});
    Ref<Slider> kept = window->ControlAs<Slider>("Slider1");
    // Close, dropping the shared_ptr and closeAllWindows together leave kept as the only reference
    // to a slider whose widget is gone; getter and setter both throw.
    window->Close();
    window.reset();
    closeAllWindows();

    EXPECT_THROW(kept->Value(), NilObjectException);
    EXPECT_THROW(kept->setValue(3), NilObjectException);
}

class ErrorReportTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = TestWindow::open("Test.Errors", testRecord,
                                  {{.kind = K::Slider, .name = "Slider1", .parent = nullptr, .left = 10, .top = 10, .width = 150, .height = 24, .maximum = 100},
                                   {.kind = K::Canvas, .name = "Canvas1", .parent = nullptr, .left = 10, .top = 50, .width = 150, .height = 100}},
                                  {TestWindow::connect<Event::ValueChanged>("Slider1"), TestWindow::connect<Event::MouseDown>("Canvas1"),
                                   TestWindow::connect<Event::MouseUp>("Canvas1"), TestWindow::connect<Event::Paint>("Canvas1")});
    }
    void TearDown() override
    {
        closeAllWindows();
    }

    std::shared_ptr<TestWindow> window;
    // Each report raised through the error report is collected in errors.reports; the tests count
    // them to tell one failed event from two.
    ErrorReportWatch errors;
};

TEST_F(ErrorReportTest, NilObjectInAChangeHandlerReachesTheReportAndTheSetterReturns)
{
    int runs = 0;
    // Every ValueChanged runs this handler, which throws NilObjectException; setValue must still
    // return and keep the value it was given.
    window->handler = [&](Control&, Event, EventArgs&) {
        ++runs;
        Ref<Slider> missing;
        missing->setValue(1);
    };
    auto& slider = window->control<Slider>("Slider1");

    EXPECT_NO_THROW(slider.setValue(60));
    EXPECT_EQ(slider.Value(), 60);
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_NE(errors.reports[0].find("NilObjectException"), std::string::npos) << errors.reports[0];

    // The control keeps working and raises its event again.
    EXPECT_NO_THROW(slider.setValue(61));
    // The second setValue runs the handler again and adds a second report: each failed event is
    // reported, not only the first.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(errors.reports.size(), 2u);
}

TEST_F(ErrorReportTest, ExceptionInAMouseHandlerIsReportedWithItsMessage)
{
    window->handler = [](Control&, Event event, EventArgs& args) {
        if (event == Event::MouseDown)
            throw std::runtime_error("press failed");
        // The click sends a press and a release; only the MouseDown handler throws, so exactly one
        // report is expected.
        args.answer = true;
    };
    QTest::mouseClick(&window->control<Canvas>("Canvas1").widget(), Qt::LeftButton, {}, QPoint(5, 5));

    ASSERT_EQ(errors.reports.size(), 1u) << "a press whose handler failed brings no MouseUp";
    EXPECT_NE(errors.reports[0].find("press failed"), std::string::npos) << errors.reports[0];
}

TEST_F(ErrorReportTest, ExceptionInAPaintHandlerIsReportedAndThePaintStillEnds)
{
    window->handler = [](Control&, Event event, EventArgs&) {
        if (event == Event::Paint)
            throw NilObjectException();
    };
    // grab() paints the canvas into an image, running the Paint handler; a non-null image shows
    // the paint finished although its handler threw.
    const QImage shot = window->control<Canvas>("Canvas1").widget().grab().toImage();
    EXPECT_FALSE(shot.isNull());
    ASSERT_FALSE(errors.reports.empty());
    // rfind with start 0 matches only at position 0, so this checks that the report starts with
    // the exception's class name.
    EXPECT_EQ(errors.reports[0].rfind("NilObjectException", 0), 0u) << errors.reports[0];
}

TEST_F(ErrorReportTest, ReportNamesTheExceptionClass)
{
    // Each row pairs an exception with the prefix its description must start with. For example,
    // std::out_of_range("index 7") must read "std::out_of_range: index 7", and the int 42, which
    // is no std::exception, must read "unknown exception".
    const struct {
        std::exception_ptr error;
        const char* startsWith;
    } table[] = {
        {std::make_exception_ptr(NilObjectException()), "NilObjectException: "},
        {std::make_exception_ptr(RuntimeException("bad")), "RuntimeException: bad"},
        {std::make_exception_ptr(std::out_of_range("index 7")), "std::out_of_range: index 7"},
        {std::make_exception_ptr(42), "unknown exception"},
    };
    for (const auto& row : table)
        EXPECT_EQ(ErrorReport::describe(row.error).rfind(row.startsWith, 0), 0u) << ErrorReport::describe(row.error);
}
} // namespace
