// Start-up in this process: early start-up makes the application object and
// its menu bar, late start-up opens the main window, and the event loop ends
// normally through "Quit", File > Exit or the close of the last window.
#include "Window1Fixture.h"

#include "App.h"
#include "Application.h"
#include "MenuBar1.h"
#include "Runtime.h"
#include "Startup.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {
class StartupTest : public Window1Fixture {
protected:
    // Both start-up steps, and the one main window they must leave open.
    Ref<Window1> startUp()
    {
        Startup::EarlyStartup();
        Startup::LateStartup();
        settle();
        const auto windows = OpenWindows();
        if (windows.size() != 1)
            return nullptr;
        return windows.front().as<Window1>();
    }

    // The rest of the program's life after start-up, in a process of its own
    // (the event loop keeps its quit request for the whole process): queue the
    // first user action, run the event loop, the finalisers and the shut-down,
    // and end the process with the shut-down's exit code. A loop that the action
    // fails to end is cut short after a while and gives a code of its own.
    [[noreturn]] void liveUntilTheLoopEnds(const std::function<void(Window1&)>& firstAction,
                                           bool actionClosesTheWindow = false)
    {
        const auto fail = [](const char* why, int code) {
            std::fprintf(stderr, "%s\n", why);
            std::fflush(stderr);
            std::_Exit(code);
        };
        Ref<Window1> window = startUp();
        if (!window)
            fail("start-up did not leave exactly one main window open", 90);
        bool actionRan = false;
        bool timedOut = false;
        QTimer::singleShot(0, [&] {
            actionRan = true;
            firstAction(*window);
            window = nullptr; // the window belongs to the runtime's list alone from here on
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::exit(99);
        });
        guard.start(20000);
        RuntimeRun();
        guard.stop();
        if (!actionRan)
            fail("the event loop did not run", 97);
        if (timedOut)
            fail("the action did not end the event loop", 98);
        if (actionClosesTheWindow && !OpenWindows().empty())
            fail("the closed window is still listed as open", 96);
        RuntimePerformFinalizers();
        std::_Exit(RuntimeExit());
    }
};

TEST_F(StartupTest, EarlyStartupRegistersTheAppWithVersionDataAndTheMenuBar)
{
    ASSERT_FALSE(RuntimeAppObject());
    Startup::EarlyStartup();

    Ref<Application> app = RuntimeAppObject();
    ASSERT_TRUE(app);
    EXPECT_TRUE(app.as<App>());
    EXPECT_EQ(app->MajorVersion, 1);
    EXPECT_EQ(app->MinorVersion, 0);
    EXPECT_EQ(app->BugVersion, 0);
    EXPECT_EQ(app->NonReleaseVersion, 0);
    EXPECT_EQ(app->StageCode, 0);
    EXPECT_EQ(app->LongVersion, "");
    EXPECT_EQ(app->ShortVersion, "");
    EXPECT_EQ(app->PackageInfo, "");
    ASSERT_TRUE(app->MenuBar);
    EXPECT_EQ(app->MenuBar.get(), MenuBar1::instance().get());
    EXPECT_TRUE(OpenWindows().empty()) << "early start-up opens no window";
}

TEST_F(StartupTest, TheAppHandlesNoApplicationEvent)
{
    Startup::EarlyStartup();
    Ref<Application> app = RuntimeAppObject();
    ASSERT_TRUE(app);
    for (const char* event : {"Open", "Close", "CancelClose", "UnhandledException", "Activate", "EnableMenuItems",
                              "NewDocument", "OpenDocument", ""})
        EXPECT_FALSE(app->IsEventImplemented(event)) << event;
}

TEST_F(StartupTest, LateStartupOpensOneVisibleMainWindowAfterTheMenuBar)
{
    Ref<Window1> window = startUp();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->host().isVisible());
    // The window shows the bar only if the application had it when the window was built.
    auto* bar = qobject_cast<QMenuBar*>(window->host().menuWidget());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->actions().size(), 3);

    // The open event saw the start values.
    EXPECT_EQ(Globals::gw, 636);
    EXPECT_EQ(Globals::gh, 553);
    EXPECT_EQ(Globals::x_Val, 3);
    EXPECT_EQ(Globals::x_units, " m");
    EXPECT_EQ(Globals::y_val, 10);
    EXPECT_EQ(Globals::y_units, " ns");
    EXPECT_EQ(Globals::sinPhi, 0.6);
    EXPECT_EQ(Globals::theTime, 72);
    EXPECT_EQ(Globals::Nx, 300);
    EXPECT_EQ(Globals::Ny, 400);
    EXPECT_TRUE(Globals::myBlackSys && Globals::myRedSys && Globals::myBlackThing && Globals::myRedThing);
    EXPECT_TRUE(window->MenuHandler("aboutItem"));
    EXPECT_TRUE(window->MenuHandler("FilePageSetup"));
    EXPECT_TRUE(window->MenuHandler("FilePrint"));
}

TEST_F(StartupTest, TheContentAreaKeepsItsSizeBelowTheMenuBar)
{
    Ref<Window1> window = startUp();
    ASSERT_TRUE(window);
    QMainWindow& host = window->host();
    const QWidget* bar = host.menuWidget();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(window->content().size(), QSize(894, 781));
    EXPECT_EQ(window->content().y(), bar->height());
    EXPECT_EQ(host.size(), QSize(894, 781 + bar->height()));
    EXPECT_EQ(host.minimumSize(), host.maximumSize());
}

// One entry of a Qt menu: its caption, or a separator, and its shortcut.
struct ShownEntry {
    const char* text; // nullptr: a separator
    const char* shortcut = "";
};

void expectMenuEntries(const QMenu* menu, const std::vector<ShownEntry>& entries)
{
    ASSERT_NE(menu, nullptr);
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), qsizetype(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QAction* action = actions[qsizetype(i)];
        SCOPED_TRACE(i);
        if (!entries[i].text) {
            EXPECT_TRUE(action->isSeparator());
            continue;
        }
        EXPECT_FALSE(action->isSeparator());
        EXPECT_EQ(action->text().toStdString(), entries[i].text);
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromUtf8(entries[i].shortcut)));
        EXPECT_TRUE(action->isVisible());
        EXPECT_EQ(action->menu(), nullptr);
    }
}

TEST_F(StartupTest, TheWindowShowsTheApplicationMenuBar)
{
    Ref<Window1> window = startUp();
    ASSERT_TRUE(window);
    auto* bar = qobject_cast<QMenuBar*>(window->host().menuWidget());
    ASSERT_NE(bar, nullptr);
    const auto top = bar->actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0]->text(), QStringLiteral("About ..."));
    EXPECT_EQ(top[0]->menu(), nullptr) << "About is a command on the bar";
    EXPECT_EQ(top[1]->text(), QStringLiteral("&File"));
    EXPECT_EQ(top[2]->text(), QStringLiteral("&Edit"));

    expectMenuEntries(top[1]->menu(), {{nullptr}, {"Page Setup ..."}, {"Print ...", "Ctrl+P"}, {"E&xit"}});
    expectMenuEntries(top[2]->menu(), {{"&Undo", "Ctrl+Z"},
                                       {nullptr},
                                       {"Cu&t", "Ctrl+X"},
                                       {"&Copy", "Ctrl+C"},
                                       {"&Paste", "Ctrl+V"},
                                       {"&Delete"},
                                       {nullptr},
                                       {"Select &All", "Ctrl+A"}});
    EXPECT_EQ(top[1]->menu()->actions()[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

TEST_F(StartupTest, TheQuitButtonEndsTheProgramWithExitCodeZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(liveUntilTheLoopEnds([](Window1& w) { QTest::mouseClick(&w.PushButton3()->widget(), Qt::LeftButton); }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(StartupTest, FileExitEndsTheProgramNormally)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(liveUntilTheLoopEnds([](Window1& w) {
                    auto* exit = w.host().findChild<QAction*>(QStringLiteral("FileQuit"));
                    if (!exit)
                        std::_Exit(95);
                    exit->trigger();
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(StartupTest, ClosingTheLastWindowEndsTheProgramNormally)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(liveUntilTheLoopEnds([](Window1& w) { w.host().close(); }, true), ::testing::ExitedWithCode(0), "");
}
} // namespace
