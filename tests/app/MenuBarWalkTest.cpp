// A seeded walk between the controls and the menus of the main window, by
// keys and clicks as the platform delivers them. After every step:
// - a bar that shows nothing (no menu open, no title highlighted) does not
//   hold the keyboard;
// - the speed field shows a selection without the keyboard only while the
//   bar or one of its menus has it.
// A broken rule fails the test with the steps that led to it.
#include "MenuBarKeysFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <sstream>
#include <string>

namespace {
constexpr unsigned seed = 20261212;
constexpr int steps = 10000;

class MenuBarWalkTest : public MenuBarKeysFixture {
protected:
    // Takes the step numbered `choice` if it may be taken now; answers its
    // name, or nothing.
    std::string act(int choice)
    {
        QWidget* open = QApplication::activePopupWidget();
        // The File menu's items set up pages, print and quit.
        const bool fileMenuOpen = open == &menu("FileMenu");
        // On the offscreen platform a click on a title while a menu is open,
        // or after a command title was reached by the arrow keys, leaves the
        // closed menu as the active window; under X the keyboard stays in the
        // main window.
        const bool titleClickable = !open && !(bar().activeAction() && !bar().activeAction()->menu());
        switch (choice) {
        case 0: take(Step::Alt); return "Alt";
        case 1: take(Step::AltF); return "Alt+F";
        case 2: take(Step::AltE); return "Alt+E";
        case 3: // twice as likely: the way out of menus
        case 4: take(Step::Escape); return "Escape";
        case 5: take(Step::Left); return "Left";
        case 6: take(Step::Right); return "Right";
        case 7: take(Step::Tab); return "Tab";
        case 8: take(Step::Backtab); return "Shift+Tab";
        case 9:
            if (fileMenuOpen)
                return {};
            key(Qt::Key_Down);
            return "Down";
        case 10:
            if (fileMenuOpen)
                return {};
            key(Qt::Key_Return);
            return "Return";
        case 11: {
            if (fileMenuOpen)
                return {};
            // The mnemonics of the Edit menu's items, also typed elsewhere.
            const std::string letter(1, "utcpda"[pick(6)]);
            type(letter);
            return "letter " + letter;
        }
        case 12: type("5"); return "5";
        case 13: key(Qt::Key_Left, Qt::ShiftModifier); return "Shift+Left";
        case 14: // twice as likely: a selection is what the bar may keep
        case 15: key(Qt::Key_A, Qt::ControlModifier); return "Ctrl+A";
        case 16: key(Qt::Key_V, Qt::ControlModifier); return "Ctrl+V";
        case 17: key(Qt::Key_Z, Qt::ControlModifier); return "Ctrl+Z";
        case 18: take(Step::ClickTheField); return "click the field";
        case 19: take(Step::ClickTheSliderThumb); return "click the slider's thumb";
        case 20: take(Step::ClickBlack); return "click black";
        case 21: take(Step::ClickBesideTheControls); return "click beside the controls";
        case 22:
            if (!titleClickable)
                return {};
            take(Step::ClickFile);
            return "click File";
        case 23:
            if (!titleClickable)
                return {};
            take(Step::ClickEdit);
            return "click Edit";
        case 24: take(Step::MoveOntoEdit); return "move onto Edit";
        case 25: take(Step::MoveOntoAbout); return "move onto About ...";
        case 26: take(Step::ClickTheBarBesideTheTitles); return "click the bar beside its titles";
        case 27:
            QTest::mouseMove(host().windowHandle(), window->content().mapTo(&host(), QPoint(300, 300)));
            return "move onto the canvas";
        case 28:
            if (open)
                return {};
            take(Step::OtherWindowAndBack);
            return "the other window and back";
        }
        return {};
    }
    static constexpr int choices = 29;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::string state() const
    {
        const QWidget* focus = QApplication::focusWidget();
        std::ostringstream text;
        text << "keyboard in " << (focus ? focus->objectName().toStdString() : "nothing") << ", field \""
             << field().text().toStdString() << "\" selected \"" << field().selectedText().toStdString()
             << "\", bar shows " << (bar().activeAction() ? bar().activeAction()->text().toStdString() : "nothing")
             << (QApplication::activePopupWidget() ? " with its menu open" : "");
        return text.str();
    }

    // The first broken rule, or nothing.
    std::string brokenRule() const
    {
        const QWidget* focus = QApplication::focusWidget();
        if (!QApplication::activePopupWidget() && !bar().activeAction() && focus == &bar())
            return "the bar holds the keyboard and shows nothing";
        if (field().hasSelectedText() && focus != &field() && focus != &bar() && !qobject_cast<const QMenu*>(focus))
            return "the field shows a selection while another control has the keyboard";
        return {};
    }

private:
    std::mt19937 random_{seed};
};

TEST_F(MenuBarWalkTest, TheKeyboardIsAlwaysWhereTheUserCanSeeIt)
{
    std::deque<std::string> trail;
    for (int step = 0; step < steps; ++step) {
        const std::string name = act(pick(choices));
        if (name.empty())
            continue;
        // Return on "About ..." shows the About window.
        if (QApplication::activeWindow() != &host()) {
            ASSERT_TRUE(showActive(*window));
        }
        trail.push_back(name + ": " + state());
        if (trail.size() > 20)
            trail.pop_front();
        if (const std::string broken = brokenRule(); !broken.empty()) {
            std::string lines;
            for (const std::string& line : trail)
                lines += "\n  " + line;
            FAIL() << broken << " after step " << step << ":" << lines;
        }
    }
}
} // namespace
