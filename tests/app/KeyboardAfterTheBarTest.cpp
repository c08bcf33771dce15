// Where the keyboard goes once the menu bar has had it: once no menu is open
// and no title is highlighted, the keyboard is back in the control the user
// was in.
#include "MenuBarKeysFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {
class KeyboardAfterTheBarTest : public MenuBarKeysFixture {
protected:
    void selectTheWholeField() const
    {
        take(Step::ClickTheField);
        key(Qt::Key_A, Qt::ControlModifier);
        ASSERT_EQ(field().selectedText(), "0.6");
    }

    QWidget& control(const char* name) const { return window->ControlByName(name)->widget(); }

    // Nothing on the bar shows that it has the keyboard.
    bool barShowsNothing() const { return !QApplication::activePopupWidget() && !bar().activeAction(); }
};

// Ways for the bar to end up with the keyboard and nothing to show for it,
// after it forgot where the keyboard came from (a menu shortcut while it had
// the keyboard already: Alt+F, Escape, Alt+E).
struct Ending {
    const char* name;
    std::vector<Step> steps;
    const char* typed; // what the field then reads after typing "0.5"
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

const Ending endings[] = {
    {"EscapeTwice", {Step::Escape, Step::Escape}, "0.5"},
    {"EscapeThenTypedBeforeTheSecondEscapeIsLetGo", {Step::Escape, Step::PressEscape}, "0.5"},
    {"EscapeThenAlt", {Step::Escape, Step::Alt}, "0.5"},
    {"TheOpenMenusTitleClicked", {Step::ClickEdit}, "0.5"},
    {"AClickBesideTheOpenMenu", {Step::ClickBesideTheControls}, "0.5"},
};

class EndingTest : public KeyboardAfterTheBarTest, public testing::WithParamInterface<Ending> {};

TEST_P(EndingTest, TheNextKeysGoToTheField)
{
    ASSERT_NO_FATAL_FAILURE(selectTheWholeField());
    take({Step::AltF, Step::Escape, Step::AltE});
    for (Step step : GetParam().steps)
        take(step);
    EXPECT_TRUE(barShowsNothing());
    EXPECT_EQ(QApplication::focusWidget(), &field());

    type("0.5");
    EXPECT_EQ(field().text(), GetParam().typed);
    take(Step::Tab);
    EXPECT_EQ(QApplication::focusWidget(), &control("UnitSlider")) << "Tab goes on from the field";
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingTest, testing::ValuesIn(endings),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(KeyboardAfterTheBarTest, OneEscapeFromAnOpenMenuLeavesTheKeyboardOnTheTitle)
{
    ASSERT_NO_FATAL_FAILURE(selectTheWholeField());
    take({Step::AltF, Step::Escape});
    EXPECT_EQ(QApplication::focusWidget(), &bar());
    EXPECT_EQ(bar().activeAction(), menu("FileMenu").menuAction());
    EXPECT_EQ(field().selectedText(), "0.6");
}
} // namespace
