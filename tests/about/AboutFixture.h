#pragma once
// The open main window with its menu bar, for tests of the About window and
// its two callers; a watch on error reports, since a handler that threw would
// otherwise leave only a line on standard error.
#include "ErrorReportWatch.h"
#include "InkBox.h"
#include "MenuAction.h"
#include "Window1Fixture.h"

#include "Application.h"
#include "Startup.h"
#include "Window2.h"

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QRect>
#include <QTest>

#include <string>
#include <vector>

class AboutFixture : public Window1Fixture {
protected:
    void SetUp() override
    {
        Window1Fixture::SetUp();
        main = openMainWindowWithMenuBar();
    }

    void TearDown() override
    {
        main = nullptr;
        Window1Fixture::TearDown();
        EXPECT_TRUE(errors.reports.empty()) << "first report: " << errors.reports.front();
    }

    // The open About windows, as the runtime keeps them.
    static std::vector<Ref<Window>> aboutWindows()
    {
        std::vector<Ref<Window>> found;
        for (const Ref<Window>& window : OpenWindows())
            if (window->ClassName() == Window2::runtimeClassName)
                found.push_back(window);
        return found;
    }

    // A real click on the main window's "About" button.
    void clickAboutButton() const
    {
        QWidget& button = main->PushButton5()->widget();
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
        settle();
    }

    // "About ..." chosen on the main window's menu bar.
    void chooseAboutItem() const
    {
        menuAction(*main, "aboutItem").trigger();
        settle();
    }

    // The open About window, shown by the "About" button.
    Ref<Window2> openAbout() const
    {
        clickAboutButton();
        return RuntimeGetImplicitWindow(Window2::runtimeClassName).as<Window2>();
    }

    // Closing by the close box: the window gets the close event a click on it sends.
    static void closeByCloseBox(Window& window)
    {
        window.host().close();
        settle();
    }

    Ref<Window1> main;
    ErrorReportWatch errors;
};
