// The Edit menu follows the control the user was in, however the menu is
// reached: straight from the bar, by moving over from the File menu with the
// mouse or the arrow keys, or after the bar took the keyboard (Alt+F, then
// Escape: the bar keeps the keyboard, as every Qt menu bar does). Choosing an
// item acts on that control, which keeps the focus.
//
// Keys and clicks go to the window as the platform delivers them, so that an
// open menu takes them as it takes the user's.
#include "ActiveWindow.h"
#include "MenuAction.h"
#include "Window1Fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {
enum class Step { AltE, AltF, Left, Right, Escape, ClickFile, ClickEdit, MoveOntoEdit };

struct Way {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

const Way ways[] = {
    {"AltE", {Step::AltE}},
    {"ClickEdit", {Step::ClickEdit}},
    {"ClickFileThenMoveOntoEdit", {Step::ClickFile, Step::MoveOntoEdit}},
    {"AltFThenRight", {Step::AltF, Step::Right}},
    {"AltEThenLeftThenRight", {Step::AltE, Step::Left, Step::Right}},
    {"AltFEscapeThenAltE", {Step::AltF, Step::Escape, Step::AltE}},
    {"AltFEscapeThenClickEdit", {Step::AltF, Step::Escape, Step::ClickEdit}},
};

// The six Edit commands, in menu order.
const char* const editItems[] = {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"};

class EditMenuTest : public Window1Fixture, public testing::WithParamInterface<Way> {
protected:
    void SetUp() override
    {
        Window1Fixture::SetUp();
        window = openMainWindowWithMenuBar();
        ASSERT_TRUE(showActive(*window));
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override
    {
        window = nullptr;
        Window1Fixture::TearDown();
    }

    QMainWindow& host() const { return window->host(); }
    QMenuBar& bar() const { return *host().findChild<QMenuBar*>(); }
    QMenu& menu(const char* name) const { return windowMenu(*window, name); }
    QLineEdit& field() const { return static_cast<QLineEdit&>(window->TextField1()->widget()); }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(host().windowHandle(), k, modifiers);
    }

    // Where the bar shows a menu's title, in the window's coordinates.
    QPoint onTitle(const char* name) const
    {
        return bar().mapTo(&host(), bar().actionGeometry(menu(name).menuAction()).center());
    }

    void click(QPoint at) const { QTest::mouseClick(host().windowHandle(), Qt::LeftButton, Qt::NoModifier, at); }

    void take(Step step) const
    {
        switch (step) {
        case Step::AltE: key(Qt::Key_E, Qt::AltModifier); break;
        case Step::AltF: key(Qt::Key_F, Qt::AltModifier); break;
        case Step::Left: key(Qt::Key_Left); break;
        case Step::Right: key(Qt::Key_Right); break;
        case Step::Escape: key(Qt::Key_Escape); break;
        case Step::ClickFile: click(onTitle("FileMenu")); break;
        case Step::ClickEdit: click(onTitle("EditMenu")); break;
        case Step::MoveOntoEdit: QTest::mouseMove(host().windowHandle(), onTitle("EditMenu")); break;
        }
    }

    // Takes the way's steps and answers whether the Edit menu is the one open.
    bool reachEditMenu() const
    {
        for (Step step : GetParam().steps)
            take(step);
        return QApplication::activePopupWidget() == &menu("EditMenu");
    }

    std::vector<bool> editItemsEnabled() const
    {
        std::vector<bool> enabled;
        for (const char* name : editItems)
            enabled.push_back(menuAction(*window, name).isEnabled());
        return enabled;
    }

    // The field, clicked into and all its text selected, as a user does before Copy or Cut.
    void selectTheField() const
    {
        QTest::mouseClick(&field(), Qt::LeftButton);
        key(Qt::Key_A, Qt::ControlModifier);
        ASSERT_EQ(field().selectedText(), "0.6");
    }

    Ref<Window1> window;
};

TEST_P(EditMenuTest, TheItemsFollowTheFieldAndActOnIt)
{
    selectTheField();

    ASSERT_TRUE(reachEditMenu());
    // No edit to undo yet, nothing to paste.
    EXPECT_EQ(editItemsEnabled(), (std::vector<bool>{false, true, true, false, true, true}));
    key(Qt::Key_C); // "&Copy"
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "0.6");
    EXPECT_EQ(QApplication::focusWidget(), &field()) << "the field keeps the focus";
    EXPECT_EQ(field().selectedText(), "0.6");

    ASSERT_TRUE(reachEditMenu());
    EXPECT_EQ(editItemsEnabled(), (std::vector<bool>{false, true, true, true, true, true})) << "now with text to paste";
    key(Qt::Key_T); // "Cu&t"
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(field().text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "0.6");
    EXPECT_EQ(QApplication::focusWidget(), &field());

    ASSERT_TRUE(reachEditMenu());
    EXPECT_EQ(editItemsEnabled(), (std::vector<bool>{true, false, false, true, false, false})) << "an empty field after a cut";
    key(Qt::Key_U); // "&Undo"
    EXPECT_EQ(field().text(), "0.6");
}

TEST_P(EditMenuTest, WithASliderFocusedEveryItemIsGreyed)
{
    selectTheField();
    field().deselect();
    QGuiApplication::clipboard()->setText("0.5");
    QWidget& slider = window->SpeedSlider()->widget();
    slider.setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), &slider);

    ASSERT_TRUE(reachEditMenu());
    EXPECT_EQ(editItemsEnabled(), std::vector<bool>(std::size(editItems), false));
    key(Qt::Key_A); // "Select &All", greyed: nothing is selected
    EXPECT_FALSE(field().hasSelectedText());
    EXPECT_EQ(field().text(), "0.6");
}

INSTANTIATE_TEST_SUITE_P(Reached, EditMenuTest, testing::ValuesIn(ways),
                         [](const auto& p) { return std::string(p.param.name); });
} // namespace
