// Where the keyboard goes once the menu bar has had it. The speed field keeps
// its selection for the bar only while the bar or one of its menus has the
// keyboard; it drops it as soon as the keyboard goes on to another control
// or window. And once no menu is open and no title is highlighted, the
// keyboard is back in the control the user was in.
#include "MenuBarKeysFixture.h"

#include "Globals.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {
class KeyboardAfterTheBarTest : public MenuBarKeysFixture {
protected:
    // "0." of the field's "0.6" selected, as a user does with the keys.
    void selectTheFieldsStart() const
    {
        take(Step::ClickTheField);
        key(Qt::Key_Home);
        key(Qt::Key_Right, Qt::ShiftModifier);
        key(Qt::Key_Right, Qt::ShiftModifier);
        ASSERT_EQ(field().selectedText(), "0.");
    }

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

// From the bar to another control, and back into the field.
struct Departure {
    const char* name;
    std::vector<Step> away;
    const char* control; // where the keyboard is then
    std::vector<Step> back;
};

void PrintTo(const Departure& departure, std::ostream* out) { *out << departure.name; }

// Tab and Shift+Tab move along the bar's titles while it shows one, as in
// every Qt menu bar: they leave the bar only once it let the keyboard go.
const Departure departures[] = {
    {"AltThenClickTheSliderThumbBackByTab", {Step::Alt, Step::ClickTheSliderThumb},
     "SpeedSlider", {Step::Tab}},
    {"AltThenClickBlackBackByTabTwice", {Step::Alt, Step::ClickBlack},
     "RadioButton1", {Step::Tab, Step::Tab}},
    {"AltFEscapeAltEEscapeEscapeThenShiftTabBackByTab",
     {Step::AltF, Step::Escape, Step::AltE, Step::Escape, Step::Escape, Step::Backtab},
     "SpeedSlider", {Step::Tab}},
    {"AltFEscapeAltEEscapeEscapeThenTabBackByShiftTab",
     {Step::AltF, Step::Escape, Step::AltE, Step::Escape, Step::Escape, Step::Tab},
     "UnitSlider", {Step::Backtab}},
};

class DepartureTest : public KeyboardAfterTheBarTest, public testing::WithParamInterface<Departure> {};

TEST_P(DepartureTest, TheKeptSelectionGoesAndTabIntoTheFieldSelectsItAll)
{
    ASSERT_NO_FATAL_FAILURE(selectTheFieldsStart());
    for (Step step : GetParam().away)
        take(step);
    EXPECT_EQ(QApplication::focusWidget(), &control(GetParam().control));
    EXPECT_EQ(field().selectedText(), "") << "a selection shown in a field without the keyboard";

    for (Step step : GetParam().back)
        take(step);
    ASSERT_EQ(QApplication::focusWidget(), &field());
    EXPECT_EQ(field().selectedText(), "0.6");
    type("0.5");
    EXPECT_EQ(field().text(), "0.5");
    EXPECT_EQ(Globals::sinPhi, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Ways, DepartureTest, testing::ValuesIn(departures),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(KeyboardAfterTheBarTest, BackByAClickTheFieldHasNoOldSelection)
{
    ASSERT_NO_FATAL_FAILURE(selectTheFieldsStart());
    take({Step::Alt, Step::ClickTheSliderThumb, Step::ClickTheField});
    ASSERT_EQ(QApplication::focusWidget(), &field());
    EXPECT_EQ(field().selectedText(), "");
    type("5");
    EXPECT_EQ(field().text(), "0.65");
}

TEST_F(KeyboardAfterTheBarTest, BackFromTheBarTheFieldHasItsSelection)
{
    take(Step::ClickTheField);
    key(Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(field().selectedText(), "6");
    take({Step::AltF, Step::Escape, Step::Escape});
    ASSERT_EQ(QApplication::focusWidget(), &field());
    EXPECT_EQ(field().selectedText(), "6");
    type("5");
    EXPECT_EQ(field().text(), "0.5");
}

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
    // The keyboard went to another window: the selection went with it.
    {"EscapeThenTheOtherWindowAndBack", {Step::Escape, Step::OtherWindowAndBack}, "0.60.5"},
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
