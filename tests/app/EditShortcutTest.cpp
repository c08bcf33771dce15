// The Edit shortcuts while the menu bar has the keyboard (after Alt) do
// exactly what choosing the same item through Alt+E would do at that moment,
// whichever menu was shown before: their items are enabled by the state of
// the user's control and of the clipboard when the key comes, not when a
// menu last opened. With a slider as the user's control they do nothing.
#include "MenuBarKeysFixture.h"

#include "Globals.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace {
// What the Edit menu showed last, before the field is set up.
enum class Before { NothingOpened, OpenedWithTheSliderFocused, OpenedWithTheFieldFocusedAndNothingSelected };

const char* nameOf(Before before)
{
    switch (before) {
    case Before::NothingOpened: return "NothingOpened";
    case Before::OpenedWithTheSliderFocused: return "OpenedWithTheSliderFocused";
    case Before::OpenedWithTheFieldFocusedAndNothingSelected: return "OpenedWithTheFieldFocusedAndNothingSelected";
    }
    return "";
}

void PrintTo(Before before, std::ostream* out) { *out << nameOf(before); }

struct Shortcut {
    const char* name;
    Qt::Key key;      // with Ctrl
    Qt::Key mnemonic; // of its item in the Edit menu
};

void PrintTo(const Shortcut& shortcut, std::ostream* out) { *out << shortcut.name; }

const Shortcut shortcuts[] = {
    {"Undo", Qt::Key_Z, Qt::Key_U},  {"Cut", Qt::Key_X, Qt::Key_T},       {"Copy", Qt::Key_C, Qt::Key_C},
    {"Paste", Qt::Key_V, Qt::Key_P}, {"SelectAll", Qt::Key_A, Qt::Key_A},
};

// What a command can change.
struct Outcome {
    QString text;
    QString selected;
    QString clipboard;
    int slider;
    double speed;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out)
{
    *out << "text \"" << o.text.toStdString() << "\", selected \"" << o.selected.toStdString() << "\", clipboard \""
         << o.clipboard.toStdString() << "\", slider " << o.slider << ", speed " << o.speed;
}

class EditShortcutTest : public MenuBarKeysFixture {
protected:
    void show(Before before) const
    {
        switch (before) {
        case Before::NothingOpened: break;
        case Before::OpenedWithTheSliderFocused: take({Step::ClickTheSliderThumb, Step::ClickEdit, Step::ClickEdit}); break;
        case Before::OpenedWithTheFieldFocusedAndNothingSelected:
            take({Step::ClickTheField, Step::ClickEdit, Step::ClickEdit});
            break;
        }
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    // The field with an edit to undo ("0.6" typed on to "0.65"), "0." of it
    // selected, and "0.25" on the clipboard: every one of the five commands
    // has something to do.
    void setUpTheField() const
    {
        take(Step::ClickTheField);
        type("5");
        key(Qt::Key_Home);
        key(Qt::Key_Right, Qt::ShiftModifier);
        key(Qt::Key_Right, Qt::ShiftModifier);
        QGuiApplication::clipboard()->setText("0.25");
        ASSERT_EQ(field().text(), "0.65");
        ASSERT_EQ(field().selectedText(), "0.");
    }

    Outcome outcome() const
    {
        return {field().text(), field().selectedText(), QGuiApplication::clipboard()->text(), speedSlider().value(),
                Globals::sinPhi};
    }

    void pressAfterAlt(const Shortcut& shortcut) const
    {
        take(Step::Alt);
        ASSERT_EQ(QApplication::focusWidget(), &bar());
        key(shortcut.key, Qt::ControlModifier);
    }

    void chooseThroughAltE(const Shortcut& shortcut) const
    {
        take(Step::AltE);
        key(shortcut.mnemonic);
    }
};

class ShortcutAfterAltTest : public EditShortcutTest,
                             public testing::WithParamInterface<std::tuple<Before, Shortcut>> {};

TEST_P(ShortcutAfterAltTest, DoesWhatTheItemDoesThroughTheMenu)
{
    const auto& [before, shortcut] = GetParam();
    ASSERT_NO_FATAL_FAILURE(show(before));
    ASSERT_NO_FATAL_FAILURE(setUpTheField());
    const Outcome untouched = outcome();
    ASSERT_NO_FATAL_FAILURE(pressAfterAlt(shortcut));
    const Outcome byShortcut = outcome();

    ASSERT_NO_FATAL_FAILURE(reopen());
    ASSERT_NO_FATAL_FAILURE(show(before));
    ASSERT_NO_FATAL_FAILURE(setUpTheField());
    chooseThroughAltE(shortcut);
    const Outcome byMenu = outcome();

    EXPECT_NE(byMenu, untouched) << "the command did nothing through the menu";
    EXPECT_EQ(byShortcut, byMenu);
}

INSTANTIATE_TEST_SUITE_P(Cells, ShortcutAfterAltTest,
                         testing::Combine(testing::Values(Before::NothingOpened, Before::OpenedWithTheSliderFocused,
                                                          Before::OpenedWithTheFieldFocusedAndNothingSelected),
                                          testing::ValuesIn(shortcuts)),
                         [](const auto& p) {
                             return std::string(nameOf(std::get<0>(p.param))) + "_" + std::get<1>(p.param).name;
                         });

class ShortcutForTheSliderTest : public EditShortcutTest, public testing::WithParamInterface<Shortcut> {};

TEST_P(ShortcutForTheSliderTest, DoesNothing)
{
    // The Edit menu last shown with every item enabled.
    ASSERT_NO_FATAL_FAILURE(setUpTheField());
    take({Step::ClickEdit, Step::ClickEdit});
    take(Step::ClickTheSliderThumb);
    const Outcome untouched = outcome();

    ASSERT_NO_FATAL_FAILURE(pressAfterAlt(GetParam()));
    EXPECT_EQ(outcome(), untouched);
}

INSTANTIATE_TEST_SUITE_P(Keys, ShortcutForTheSliderTest, testing::ValuesIn(shortcuts),
                         [](const auto& p) { return std::string(p.param.name); });
} // namespace
