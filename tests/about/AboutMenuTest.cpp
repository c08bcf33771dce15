// The menu bar in each window enables only what choosing an item there does:
// the main window binds About, Page Setup and Print, the About window binds
// nothing, so there only Exit and the Edit items that apply can act.
#include "AboutFixture.h"
#include "ActiveWindow.h"

#include "DialogAnswer.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

#include <optional>

namespace {

class AboutMenuTest : public AboutFixture {
protected:
    // Opens and shuts each menu of the window's bar, as a user looking at it does.
    static void openEachMenu(Window& window)
    {
        for (const char* name : {"FileMenu", "EditMenu"}) {
            QMenu& menu = windowMenu(window, name);
            menu.popup(window.host().geometry().topLeft());
            menu.hide();
        }
    }

    // Whether the item of that name is enabled in the window's bar; none for a separator.
    static std::optional<bool> enabled(Window& window, const char* name)
    {
        if (auto* menu = window.host().findChild<QMenu*>(QString::fromLatin1(name)))
            return menu->menuAction()->isEnabled();
        QAction& action = menuAction(window, name);
        if (action.isSeparator())
            return std::nullopt;
        return action.isEnabled();
    }
};

TEST_F(AboutMenuTest, EachWindowsBarEnablesWhatChoosingAnItemThereDoes)
{
    // The main window with the speed field focused, nothing selected, nothing
    // to paste: of the Edit items only Select All can act.
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(showActive(*main));
    main->TextField1()->widget().setFocus();
    static_cast<QLineEdit&>(main->TextField1()->widget()).deselect();
    openEachMenu(*main);

    Ref<Window2> about = openAbout();
    ASSERT_TRUE(about);
    ASSERT_TRUE(showActive(*about));
    openEachMenu(*about);

    const struct {
        const char* name;
        std::optional<bool> inMain;
        std::optional<bool> inAbout;
    } table[] = {
        {"aboutItem", true, false},
        {"FileMenu", true, true},
        {"UntitledSeparator", std::nullopt, std::nullopt},
        {"FilePageSetup", true, false},
        {"FilePrint", true, false},
        {"FileQuit", true, true},
        {"EditMenu", true, true},
        {"EditUndo", false, false},
        {"UntitledMenu1", std::nullopt, std::nullopt},
        {"EditCut", false, false},
        {"EditCopy", false, false},
        {"EditPaste", false, false},
        {"EditClear", false, false},
        {"UntitledMenu0", std::nullopt, std::nullopt},
        {"EditSelectAll", true, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(enabled(*main, row.name), row.inMain) << "in the main window";
        EXPECT_EQ(enabled(*about, row.name), row.inAbout) << "in the About window";
    }
}

TEST_F(AboutMenuTest, CtrlPInTheAboutWindowOpensNoDialogAndRunsNothing)
{
    Ref<Window2> about = openAbout();
    ASSERT_TRUE(about);
    ASSERT_TRUE(showActive(*about));

    int triggered = 0;
    for (Window* window : {static_cast<Window*>(main.get()), static_cast<Window*>(about.get())})
        QObject::connect(&menuAction(*window, "FilePrint"), &QAction::triggered, [&triggered] { ++triggered; });
    {
        DialogAnswer answer(false);
        QTest::keyClick(&about->host(), Qt::Key_P, Qt::ControlModifier);
        settle();
        EXPECT_EQ(triggered, 0);
        EXPECT_EQ(answer.dialogClass, "") << "no print dialog";
    }

    // The same keys in the main window print as before.
    ASSERT_TRUE(showActive(*main));
    DialogAnswer cancel(false);
    QTest::keyClick(&main->host(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(cancel.dialogClass, "QPrintDialog");
}
} // namespace
