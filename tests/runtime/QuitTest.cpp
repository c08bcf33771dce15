// Ending the program: the quit item and an unhandled error each end the
// running event loop with their exit code. Quitting is process-wide, so each
// test runs in a process of its own (see CMakeLists.txt).
#include "RunEventLoop.h"
#include "TestWindow.h"

#include "ErrorReport.h"
#include "MenuBarView.h"
#include "QuitMenuItem.h"
#include "Runtime.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(QuitMenuItem, ChosenWithoutAHandlerEndsTheEventLoopWithExitCodeZero)
{
    auto window = TestWindow::open("Test.Quit", testWindowRecord("quit", 200, 100), {});
    auto quit = New<QuitMenuItem>();
    quit->Name = "FileQuit";
    quit->Text = "E&xit";

    QTimer::singleShot(0, [&] { MenuBarView::choose(*window, *quit); });
    runEventLoop();

    EXPECT_EQ(RequestedExitCode(), 0);
    closeAllWindows();
}

TEST(UnhandledError, WithoutAnObserverEndsTheEventLoopWithTheErrorExitCode)
{
    QTimer::singleShot(0, [] { ErrorReport::guarded([] { throw NilObjectException(); }); });
    runEventLoop();

    EXPECT_EQ(RequestedExitCode(), ErrorReport::ExitCode);
    EXPECT_NE(ErrorReport::ExitCode, 0);
}
} // namespace
