// The units, time and object controls of the main window, driven by keys on
// the sliders and clicks on the buttons and check boxes: the time read-out
// under the time slider, "back" and "ahead", and the controls that only
// repaint because the drawing reads them itself.
#include "ClickIndicator.h"
#include "Window1ControlsFixture.h"

#include <QTest>

#include <functional>
#include <string>

namespace {
// Each test gets the window that Window1ControlsFixture opens fresh, with the time slider at 572,
// theTime 72, unit step 3 and the read-out "10 ns".
class TimeControlsTest : public Window1ControlsFixture {
protected:
    // Real key clicks on the slider's widget, so the slider's own line step, page step and range
    // limits decide the new value before its value-changed handler runs.
    static void pressKey(Slider& slider, Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&slider.widget(), key);
    }

    // A left mouse click on the control's widget, so the button's action handler runs as it does
    // for the user.
    static void click(Control& button) { QTest::mouseClick(&button.widget(), Qt::LeftButton); }

    // The time read-out is the caption of Label1 in the "the time" group.
    std::string readout() const { return window->Label1()->Caption(); }
};

// The units of each step are the core's unit table; here the slider must
// apply them and the read-out show one tick of our time in them.
TEST_F(TimeControlsTest, EachUnitStepSetsTheUnitsAndShowsTheTimeInThem)
{
    // The start time of 72 reads ten times more at each step, from 10 ps at step 0 to 10 ms at
    // step 9; step 3 gives the 10.00 ns of the start.
    const char* const readouts[] = {"10.00 ps", "100.00 ps", "1.00 ns",   "10.00 ns", "100.00 ns",
                                    "1.00 us",  "10.00 us",  "100.00 us", "1.00 ms",  "10.00 ms"};
    Slider& units = *window->UnitSlider();
    // Home takes the slider to its minimum of 0, so the loop starts at the first step.
    pressKey(units, Qt::Key_Home);
    for (std::int64_t step = 0; step <= 9; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        if (step > 0)
            pressKey(units, Qt::Key_Right);
        ASSERT_EQ(units.Value(), step);
        EXPECT_EQ(Globals::stUnits, step);
        // Running calcUnits again from the state the handler left must change nothing, which shows
        // the handler had already applied the units of this step.
        const GlobalsSnapshot shown = globalsNow();
        Globals::calcUnits();
        EXPECT_EQ(globalsNow(), shown) << "the units are those of the step";
        EXPECT_EQ(readout(), readouts[step]);
        // A unit change only rescales the read-out; theTime stays at 72.
        EXPECT_EQ(Globals::theTime, 72);
        EXPECT_GT(canvasPaints(), 0);
    }
}

// One move of the time slider: the unit step set first, the position to move to, and the theTime
// and read-out expected after it; theTime is the position minus 500, e.g. 572 gives 72.
struct TimeCase {
    std::int64_t unitStep;
    std::int64_t position;
    std::int64_t time;
    const char* readout;
};

TEST_F(TimeControlsTest, TheTimeSliderSetsTheTimeAndTheReadOutInTheCurrentUnit)
{
    // At step 3 one tick reads 10/72 ns, so 500 ticks read 69.44 ns and 1 tick reads 0.14 ns; each
    // step up multiplies by ten, as in 694.44 ns at step 4 and 144 ticks reading 2.00 us at step
    // 5.
    const TimeCase cases[] = {
        {3, 0, -500, "-69.44 ns"},  {3, 500, 0, "0.00 ns"},    {3, 1000, 500, "69.44 ns"},
        {4, 1000, 500, "694.44 ns"}, {4, 0, -500, "-694.44 ns"}, {5, 644, 144, "2.00 us"},
        {3, 501, 1, "0.14 ns"},     {3, 499, -1, "-0.14 ns"},  {7, 1000, 500, "694.44 us"},
        {0, 536, 36, "5.00 ps"},    {9, 428, -72, "-10.00 ms"},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.readout);
        window->UnitSlider()->setValue(c.unitStep);
        // Parks the slider on a position other than the target (501 when the target is 500), so
        // the next setValue is a real change and raises the handler; canvasPaints then clears the
        // count of paints so far.
        window->TimeSlider()->setValue(c.position == 500 ? 501 : 500);
        canvasPaints();

        window->TimeSlider()->setValue(c.position);

        EXPECT_EQ(Globals::theTime, c.time);
        EXPECT_EQ(readout(), c.readout);
        EXPECT_GT(canvasPaints(), 0);
    }
}

TEST_F(TimeControlsTest, LineAndPageKeysMoveTheTimeByAPixelAndAThirdOfATick)
{
    Slider& time = *window->TimeSlider();
    // Right is one line step: 572 becomes 573 and theTime 73, which reads 73 × 10/72 = 10.14 ns.
    pressKey(time, Qt::Key_Right);
    EXPECT_EQ(Globals::theTime, 73);
    EXPECT_EQ(readout(), "10.14 ns");
    // PageUp adds the page step of 24, a third of the 72 ticks that read 10 ns at step 3, giving
    // 597 and theTime 97.
    pressKey(time, Qt::Key_PageUp);
    EXPECT_EQ(time.Value(), 597);
    EXPECT_EQ(Globals::theTime, 97);
    EXPECT_EQ(readout(), "13.47 ns");
    // Three PageDown presses take off 72 and leave 525, so theTime is 25.
    pressKey(time, Qt::Key_PageDown, 3);
    EXPECT_EQ(Globals::theTime, 25);
    EXPECT_EQ(readout(), "3.47 ns");
    EXPECT_GT(canvasPaints(), 0);
}

TEST_F(TimeControlsTest, AwayAndBackToTheStartTimeTheReadOutHasTwoDecimals)
{
    // Before any move the label still shows the layout's caption "10 ns"; only the handler writes
    // two decimals.
    ASSERT_EQ(readout(), "10 ns");
    Slider& time = *window->TimeSlider();
    // Left and then Right come back to 572, but the value changed twice, so the handler rewrote
    // the caption.
    pressKey(time, Qt::Key_Left);
    pressKey(time, Qt::Key_Right);
    EXPECT_EQ(time.Value(), 572);
    EXPECT_EQ(Globals::theTime, 72);
    EXPECT_EQ(readout(), "10.00 ns");
}

TEST_F(TimeControlsTest, BackLowersTheTimeByOnePixelAndAheadRaisesItAgain)
{
    // Clears the paints left over from opening the window.
    canvasPaints();
    // PushButton1 is "back": it lowers the time slider by one position, and the slider's handler
    // updates theTime, the read-out and the canvas.
    click(*window->PushButton1());
    EXPECT_EQ(window->TimeSlider()->Value(), 571);
    EXPECT_EQ(Globals::theTime, 71);
    EXPECT_EQ(readout(), "9.86 ns");
    EXPECT_GT(canvasPaints(), 0);

    click(*window->PushButton2());
    EXPECT_EQ(window->TimeSlider()->Value(), 572);
    EXPECT_EQ(Globals::theTime, 72);
    EXPECT_EQ(readout(), "10.00 ns");
    EXPECT_GT(canvasPaints(), 0);

    // Two more "ahead" clicks from 72 reach 74, which reads 74 × 10/72 = 10.28 ns.
    click(*window->PushButton2());
    click(*window->PushButton2());
    EXPECT_EQ(Globals::theTime, 74);
    EXPECT_EQ(readout(), "10.28 ns");
}

// One end of the time slider, the button that would move past it, and the values that must stay
// unchanged.
struct EndCase {
    const char* button;
    std::int64_t position;
    std::int64_t time;
    const char* readout;
};

TEST_F(TimeControlsTest, AtEitherEndOfTheSliderItsButtonChangesNothing)
{
    // At position 0 "back", and at 1000 "ahead", would leave the range 0 to 1000: the slider keeps
    // its value and the canvas must not repaint.
    for (const EndCase& c : {EndCase{"PushButton1", 0, -500, "-69.44 ns"}, EndCase{"PushButton2", 1000, 500, "69.44 ns"}}) {
        SCOPED_TRACE(c.button);
        window->TimeSlider()->setValue(c.position);
        canvasPaints();

        click(*window->ControlByName(c.button));

        EXPECT_EQ(window->TimeSlider()->Value(), c.position);
        EXPECT_EQ(Globals::theTime, c.time);
        EXPECT_EQ(readout(), c.readout);
        EXPECT_EQ(canvasPaints(), 0);
    }
}

// An object control, how the user acts on it, and how to tell that the action reached it.
struct ObjectControl {
    const char* name;
    std::function<void(Window1&)> act;
    std::function<bool(Window1&)> changed;
};

TEST_F(TimeControlsTest, TheObjectControlsAndTheLightConeBoxOnlyRepaintTheCanvas)
{
    // Every check box starts unchecked in the layout, so after one click its Value is true.
    const auto box = [](const char* name) {
        return ObjectControl{
            name,
            [name](Window1& w) { clickIndicator(w.ControlByName(name)->widget()); },
            [name](Window1& w) { return w.ControlAs<CheckBox>(name)->Value(); }};
    };
    // A slider moved by one key from its layout value: BlackPosSlider 1 to 0, BlackLengthSlider 6
    // to 7, RedPosSlider 0 to 1, RedLengthSlider 6 to 5.
    const auto slider = [](const char* name, Qt::Key key, std::int64_t value) {
        return ObjectControl{name, [name, key](Window1& w) { QTest::keyClick(&w.ControlByName(name)->widget(), key); },
                             [name, value](Window1& w) { return w.ControlAs<Slider>(name)->Value() == value; }};
    };
    const ObjectControl controls[] = {
        slider("BlackPosSlider", Qt::Key_Left, 0), slider("BlackLengthSlider", Qt::Key_Right, 7),
        box("CheckBox1"),                          box("CheckBox2"),
        box("CheckBox3"),                          slider("RedPosSlider", Qt::Key_Right, 1),
        slider("RedLengthSlider", Qt::Key_Left, 5), box("CheckBox4"),
        box("CheckBox5"),                          box("CheckBox6"),
        box("CheckBox7"),
    };
    for (const ObjectControl& control : controls) {
        SCOPED_TRACE(control.name);
        canvasPaints();
        const GlobalsSnapshot before = globalsNow();

        control.act(*window);

        // Ends the case if the action missed the control, because unchanged shared state would
        // then prove nothing.
        ASSERT_TRUE(control.changed(*window)) << "the user's action reached the control";
        // This check shows that the handler only asked for a repaint; the one after canvasPaints
        // shows that the drawing read the control without writing any shared state.
        EXPECT_TRUE(globalsNow() == before);
        EXPECT_GT(canvasPaints(), 0);
        EXPECT_TRUE(globalsNow() == before) << "the paint changed the shared state";
    }
}
} // namespace
