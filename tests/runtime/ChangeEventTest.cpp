// The change-event contract the handlers are built on: a value set from code
// raises the control's change event, whose handler runs to its end before the
// setter returns, also nested; a stored layout raises nothing; user actions
// raise the control's event.
#include "ActiveWindow.h"
#include "ClickIndicator.h"
#include "TestWindow.h"

#include "CheckBox.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "Slider.h"
#include "TextField.h"

#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {
using K = ControlKind;
using Log = std::vector<std::string>;

constexpr WindowRecord testRecord = testWindowRecord("change events", 400, 300);

// Every record carries a value that differs from the widget's default, and
// every control has its change and action events connected.
std::vector<ControlRecord> controls()
{
    return {
        {.kind = K::Slider, .name = "Slider1", .parent = nullptr, .left = 10, .top = 10, .width = 200, .height = 24,
         .value = 40, .minimum = 0, .maximum = 100, .lineStep = 1, .pageStep = 10},
        {.kind = K::TextField, .name = "Field1", .parent = nullptr, .left = 10, .top = 50, .width = 120, .height = 22, .text = "0.6"},
        {.kind = K::CheckBox, .name = "Check1", .parent = nullptr, .left = 10, .top = 90, .width = 150, .height = 20, .text = "check", .value = 1},
        {.kind = K::RadioButton, .name = "Radio1", .parent = nullptr, .left = 10, .top = 120, .width = 150, .height = 24, .text = "one"},
        {.kind = K::RadioButton, .name = "Radio2", .parent = nullptr, .left = 10, .top = 150, .width = 150, .height = 24, .text = "two", .value = 1},
        {.kind = K::PushButton, .name = "Button1", .parent = nullptr, .left = 10, .top = 190, .width = 80, .height = 26, .text = "Go"},
    };
}

std::vector<Connection> connections()
{
    return {
        TestWindow::connect<Event::ValueChanged>("Slider1"), TestWindow::connect<Event::TextChange>("Field1"),
        TestWindow::connect<Event::Action>("Check1"),        TestWindow::connect<Event::Action>("Radio1"),
        TestWindow::connect<Event::Action>("Radio2"),        TestWindow::connect<Event::Action>("Button1"),
    };
}

class ChangeEventTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<TestWindow>("Test.ChangeEvents", testRecord, controls(), connections());
        window->handler = [this](Control& sender, Event event, EventArgs&) {
            if (handler)
                handler(sender, event);
            else
                log.push_back(sender.Name() + " " + describe(sender, event));
        };
        window->Construct();
    }
    void TearDown() override { closeAllWindows(); }

    // The event and what the sender holds while its handler runs.
    static std::string describe(Control& sender, Event event)
    {
        switch (event) {
        case Event::ValueChanged: return "ValueChanged " + std::to_string(static_cast<Slider&>(sender).Value());
        case Event::TextChange: return "TextChange " + static_cast<TextField&>(sender).Text();
        case Event::Action:
            if (auto* box = dynamic_cast<CheckBox*>(&sender))
                return std::string("Action ") + (box->Value() ? "on" : "off");
            if (auto* radio = dynamic_cast<RadioButton*>(&sender))
                return std::string("Action ") + (radio->Value() ? "on" : "off");
            return "Action";
        default: return "other";
        }
    }

    Slider& slider() { return window->control<Slider>("Slider1"); }
    TextField& field() { return window->control<TextField>("Field1"); }

    std::shared_ptr<TestWindow> window;
    std::function<void(Control&, Event)> handler;
    Log log;
};

TEST_F(ChangeEventTest, ApplyingTheStoredLayoutRaisesNoHandler)
{
    EXPECT_EQ(log, Log{});
    // The records' values did reach the controls.
    EXPECT_EQ(slider().Value(), 40);
    EXPECT_EQ(field().Text(), "0.6");
    EXPECT_TRUE(window->control<CheckBox>("Check1").Value());
    EXPECT_FALSE(window->control<RadioButton>("Radio1").Value());
    EXPECT_TRUE(window->control<RadioButton>("Radio2").Value());
}

TEST_F(ChangeEventTest, SliderValueSetFromCodeRunsItsHandlerBeforeTheSetterReturns)
{
    log.push_back("before");
    slider().setValue(70);
    log.push_back("after");
    EXPECT_EQ(log, (Log{"before", "Slider1 ValueChanged 70", "after"}));
}

TEST_F(ChangeEventTest, SliderValueOutsideTheRangeIsClampedNotWrapped)
{
    // 2^32 + 40 would read 40 if cut to 32 bits.
    slider().setValue((std::int64_t{1} << 32) + 40);
    EXPECT_EQ(slider().Value(), 100);
    slider().setValue(-(std::int64_t{1} << 40));
    EXPECT_EQ(slider().Value(), 0);
    EXPECT_EQ(log, (Log{"Slider1 ValueChanged 100", "Slider1 ValueChanged 0"}));
}

TEST_F(ChangeEventTest, TextSetFromCodeRunsItsHandlerBeforeTheSetterReturns)
{
    log.push_back("before");
    field().setText("0.75");
    log.push_back("after");
    EXPECT_EQ(log, (Log{"before", "Field1 TextChange 0.75", "after"}));
}

TEST_F(ChangeEventTest, HandlerThatRewritesItsOwnFieldRunsOnceMoreNestedAndThatRunEndsFirst)
{
    // Like the speed field rejecting a typed speed: a bad text is replaced,
    // and the replacement raises the handler again inside the first run.
    handler = [this](Control& sender, Event) {
        auto& f = static_cast<TextField&>(sender);
        const std::string seen = f.Text();
        log.push_back("enter " + seen);
        if (seen != "0.6")
            f.setText("0.6");
        log.push_back("exit " + seen + " (field holds " + f.Text() + ")");
    };
    field().setText("1.5");
    log.push_back("setter returned");

    EXPECT_EQ(log, (Log{"enter 1.5", "enter 0.6", "exit 0.6 (field holds 0.6)", "exit 1.5 (field holds 0.6)",
                        "setter returned"}));
    EXPECT_EQ(field().Text(), "0.6");
}

TEST_F(ChangeEventTest, SliderHandlerThatSetsTheFieldRunsTheFieldHandlerInsideItself)
{
    // Like the speed slider writing the speed into the text field.
    handler = [this](Control& sender, Event event) {
        log.push_back("enter " + describe(sender, event));
        if (event == Event::ValueChanged)
            field().setText(std::to_string(slider().Value()));
        log.push_back("exit " + sender.Name());
    };
    slider().setValue(55);
    EXPECT_EQ(log, (Log{"enter ValueChanged 55", "enter TextChange 55", "exit Field1", "exit Slider1"}));
}

TEST_F(ChangeEventTest, ValueSetFromCodeOnButtonsRaisesNoAction)
{
    window->control<CheckBox>("Check1").setValue(false);
    window->control<RadioButton>("Radio1").setValue(true);
    EXPECT_EQ(log, Log{});
    EXPECT_FALSE(window->control<RadioButton>("Radio2").Value());
}

// User actions go through the same handlers as the program's windows use.
class UserActionTest : public ChangeEventTest {
protected:
    void SetUp() override
    {
        ChangeEventTest::SetUp();
        ASSERT_TRUE(showActive(*window));
    }

    QWidget& widget(const char* name) { return window->ControlByName(name)->widget(); }
};

TEST_F(UserActionTest, ClickOnACheckBoxRaisesActionWithTheNewValue)
{
    clickIndicator(widget("Check1"));
    clickIndicator(widget("Check1"));
    EXPECT_EQ(log, (Log{"Check1 Action off", "Check1 Action on"}));
}

TEST_F(UserActionTest, ClickOnARadioButtonRaisesActionAlsoWhenItIsSelectedAlready)
{
    clickIndicator(widget("Radio1"));
    clickIndicator(widget("Radio1"));
    EXPECT_EQ(log, (Log{"Radio1 Action on", "Radio1 Action on"}));
    EXPECT_FALSE(window->control<RadioButton>("Radio2").Value());
}

TEST_F(UserActionTest, ClickOnAPushButtonRaisesAction)
{
    QTest::mouseClick(&widget("Button1"), Qt::LeftButton);
    EXPECT_EQ(log, (Log{"Button1 Action"}));
}

TEST_F(UserActionTest, TypingRaisesTextChangeForEveryKey)
{
    field().setText("");
    log.clear();
    widget("Field1").setFocus();
    QTest::keyClicks(&widget("Field1"), "-0.5");
    QTest::keyClick(&widget("Field1"), Qt::Key_Backspace);
    EXPECT_EQ(log, (Log{"Field1 TextChange -", "Field1 TextChange -0", "Field1 TextChange -0.",
                        "Field1 TextChange -0.5", "Field1 TextChange -0."}));
}

// A field holds at most 32,767 characters, Qt's own default: a longer paste
// keeps its beginning, which the handler sees as one change, and typing into
// the full field adds nothing and raises nothing.
TEST_F(UserActionTest, APasteLongerThanTheFieldKeepsItsFirst32767Characters)
{
    constexpr qsizetype longest = 32767;
    for (const qsizetype length : {qsizetype(40000), qsizetype(1000000)}) {
        SCOPED_TRACE(length);
        QString text;
        text.reserve(length);
        while (text.size() < length)
            text += QStringLiteral("0123456789");
        text.truncate(length);
        QGuiApplication::clipboard()->setText(text);
        widget("Field1").setFocus();
        QTest::keyClick(&widget("Field1"), Qt::Key_A, Qt::ControlModifier);
        log.clear();
        QTest::keyClick(&widget("Field1"), Qt::Key_V, Qt::ControlModifier);

        const std::string kept = text.left(longest).toStdString();
        // Compared as one truth value: a failure need not print the text.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_TRUE(log[0] == "Field1 TextChange " + kept);
        EXPECT_TRUE(field().Text() == kept);

        QTest::keyClick(&widget("Field1"), Qt::Key_End);
        QTest::keyClicks(&widget("Field1"), "12");
        EXPECT_EQ(log.size(), 1u) << "typing into the full field";
        EXPECT_TRUE(field().Text() == kept);
    }
}

TEST_F(UserActionTest, KeyboardStepsOnTheSliderRaiseValueChanged)
{
    widget("Slider1").setFocus();
    QTest::keyClick(&widget("Slider1"), Qt::Key_Right);
    QTest::keyClick(&widget("Slider1"), Qt::Key_PageUp);
    EXPECT_EQ(log, (Log{"Slider1 ValueChanged 41", "Slider1 ValueChanged 51"}));
}
} // namespace
