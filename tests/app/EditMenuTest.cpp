// The Edit menu follows the control the user was in, however the menu is
// reached: straight from the bar, by moving over from the File menu with the
// mouse or the arrow keys, or after the bar took the keyboard (Alt+F, then
// Escape: the bar keeps the keyboard, as every Qt menu bar does). Choosing an
// item acts on that control, which keeps the focus.
#include "MenuBarKeysFixture.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {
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

class EditMenuTest : public MenuBarKeysFixture, public testing::WithParamInterface<Way> {
protected:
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
