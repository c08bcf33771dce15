// The frame and speed controls of the main window, driven as the user drives
// them: clicks on the radio buttons, keys on the speed slider, typed and
// pasted texts in the speed field. The slider stands for a / 20 - 1, a typed
// speed v puts it at Round(20 + 19 v), and a change of frame flips the speed.
#include "ClickIndicator.h"
#include "Window1ControlsFixture.h"

#include "NumberText.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <cmath>
#include <string>
#include <vector>

namespace {
class SpeedControlsTest : public Window1ControlsFixture {
protected:
    void clickBlack() { clickIndicator(window->RadioButton1()->widget()); }
    void clickRed() { clickIndicator(window->RadioButton2()->widget()); }

    QWidget& field() { return window->TextField1()->widget(); }
    QWidget& slider() { return window->SpeedSlider()->widget(); }

    // Select the whole field, then type key by key: every key is a change of the text.
    void typeSpeed(const char* keys)
    {
        QTest::keyClick(&field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&field(), QString::fromUtf8(keys));
    }

    // Select the whole field and paste: the whole text arrives as one change.
    void pasteSpeed(const char* text)
    {
        QApplication::clipboard()->setText(QString::fromUtf8(text));
        QTest::keyClick(&field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&field(), Qt::Key_V, Qt::ControlModifier);
    }

    void pressSliderKey(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&slider(), key);
    }

    void expectSpeedControls(double speed, const std::string& text, std::int64_t position)
    {
        EXPECT_DOUBLE_EQ(Globals::sinPhi, speed);
        EXPECT_EQ(window->TextField1()->Text(), text);
        EXPECT_EQ(window->SpeedSlider()->Value(), position);
        EXPECT_FALSE(Globals::speedEditFlag) << "the guard outlived its handler";
    }

    void expectFrame(std::int64_t frame)
    {
        EXPECT_EQ(Globals::ourSystem, frame);
        EXPECT_EQ(window->RadioButton1()->Value(), frame == 0);
        EXPECT_EQ(window->RadioButton2()->Value(), frame == 1);
    }
};

TEST_F(SpeedControlsTest, TheFrameAlreadyChosenChangesNothingAndRepaintsNothing)
{
    ASSERT_EQ(canvasPaints(), 0) << "the window settled after opening";
    clickBlack();
    expectFrame(0);
    expectSpeedControls(0.6, "0.6", 32);
    EXPECT_EQ(Globals::sinPhi, 0.6);
    EXPECT_EQ(canvasPaints(), 0);

    clickRed();
    ASSERT_GT(canvasPaints(), 0);
    const double redSpeed = Globals::sinPhi;
    clickRed();
    expectFrame(1);
    expectSpeedControls(-0.6, "-0.6", 8);
    EXPECT_EQ(Globals::sinPhi, redSpeed);
    EXPECT_EQ(canvasPaints(), 0);
}

TEST_F(SpeedControlsTest, RedFlipsTheSpeedOnBothControlsAndBlackFlipsItBack)
{
    clickRed();
    expectFrame(1);
    expectSpeedControls(-0.6, "-0.6", 8);
    EXPECT_EQ(Globals::sinPhi, -0.6);
    EXPECT_GT(canvasPaints(), 0);

    clickBlack();
    expectFrame(0);
    expectSpeedControls(0.6, "0.6", 32);
    EXPECT_EQ(Globals::sinPhi, 0.6);
    EXPECT_GT(canvasPaints(), 0);
}

TEST_F(SpeedControlsTest, AtSpeedZeroAChangeOfFrameKeepsTheSliderInTheMiddle)
{
    pressSliderKey(Qt::Key_Left, 12);
    expectSpeedControls(0.0, "0", 20);

    clickRed();
    expectFrame(1);
    expectSpeedControls(0.0, "0", 20);
    clickBlack();
    expectFrame(0);
    expectSpeedControls(0.0, "0", 20);
}

struct SliderCase {
    Qt::Key key;
    int presses;
    std::int64_t position;
    double speed;
    const char* text;
};

// From the start position 32. The slider keeps its own position: the field's
// text must not be read back into a speed and a slider position.
TEST_F(SpeedControlsTest, TheSliderSetsTheSpeedAndTheFieldShowsIt)
{
    const SliderCase cases[] = {
        {Qt::Key_Home, 1, 1, -0.95, "-0.95"}, {Qt::Key_End, 1, 39, 0.95, "0.95"},
        {Qt::Key_Left, 12, 20, 0.0, "0"},     {Qt::Key_Left, 1, 31, 0.55, "0.55"},
        {Qt::Key_Right, 1, 33, 0.65, "0.65"}, {Qt::Key_Left, 21, 11, -0.45, "-0.45"},
    };
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.text);
        window->SpeedSlider()->setValue(32);
        canvasPaints();
        pressSliderKey(c.key, c.presses);
        expectSpeedControls(c.speed, c.text, c.position);
        EXPECT_EQ(Globals::sinPhi, double(c.position) / 20.0 - 1.0);
        EXPECT_GT(canvasPaints(), 0);
    }
}

TEST_F(SpeedControlsTest, BackAtItsStartPositionTheSliderGivesItsOwnSpeedNotTheTypedOne)
{
    pressSliderKey(Qt::Key_Left);
    pressSliderKey(Qt::Key_Right);
    // 32 / 20 - 1 is a hair above 0.6 in a Double; the field shows it as 0.6.
    expectSpeedControls(0.6, "0.6", 32);
    EXPECT_EQ(Globals::sinPhi, 32.0 / 20.0 - 1.0);
}

struct TypedCase {
    const char* text;
    double speed;
    std::int64_t position;
};

TEST_F(SpeedControlsTest, ATypedSpeedIsTakenAsTypedAndMovesTheSliderToItsOwnPosition)
{
    const TypedCase cases[] = {
        {"0.6", 0.6, 31},   // 31.4: the typed 0.6 is not the slider's own 32
        {"0.999", 0.999, 39},
        {"-0.999", -0.999, 1},
        {"-0.5", -0.5, 11}, // 10.5: halves go away from zero
        {"0.5", 0.5, 30},   // 29.5
        {"0", 0.0, 20},
        {".25", 0.25, 25},  // 24.75
        {"-0.05", -0.05, 19},
        {"abc", 0.0, 20},   // no number reads as 0
        {"0.3xyz", 0.3, 26},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.text);
        typeSpeed(c.text);
        expectSpeedControls(c.speed, c.text, c.position);
        EXPECT_EQ(Globals::sinPhi, c.speed);
        EXPECT_GT(canvasPaints(), 0);
    }
}

// A whole text outside the open interval from -1 to 1 is rejected: the field
// shows the speed again, the speed keeps its value, and the slider moves to
// the typed position of that speed (31, not its own 32, at the start).
TEST_F(SpeedControlsTest, APastedSpeedOfOneOrMoreIsReplacedByTheCurrentSpeed)
{
    for (const char* text : {"1", "-1", "1.5", "-2", "1.0", "-1.000", "2abc", "1e999", "-1e999", "  7"}) {
        SCOPED_TRACE(text);
        // The start state again: the slider's 32 with the speed and text of 0.6.
        window->SpeedSlider()->setValue(32);
        Globals::sinPhi = 0.6;
        ASSERT_EQ(window->TextField1()->Text(), "0.6");
        canvasPaints();

        pasteSpeed(text);

        expectSpeedControls(0.6, "0.6", 31);
        EXPECT_EQ(Globals::sinPhi, 0.6);
        EXPECT_GT(canvasPaints(), 0);
    }
}

// The speed field holds at most 32,767 characters: a paste of that length
// whose number stands at its very end is read whole; from a longer one the
// field keeps the first 32,767, here blanks alone, which read as the speed 0.
TEST_F(SpeedControlsTest, APastedSpeedIsReadFromItsFirst32767Characters)
{
    const struct {
        std::size_t blanks;
        double speed;
        std::int64_t position;
    } cases[] = {
        {32764, 0.5, 30},
        {39997, 0.0, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blanks);
        const std::string text = std::string(c.blanks, ' ') + "0.5";
        pasteSpeed(text.c_str());
        EXPECT_EQ(Globals::sinPhi, c.speed);
        EXPECT_EQ(window->SpeedSlider()->Value(), c.position);
        // Compared as one truth value: a failure need not print 32,767 characters.
        EXPECT_TRUE(window->TextField1()->Text() == text.substr(0, 32767));
    }
}

TEST_F(SpeedControlsTest, ARejectedSpeedInTheRedFrameKeepsTheNegativeSpeed)
{
    clickRed();
    pasteSpeed("-1");
    expectFrame(1);
    expectSpeedControls(-0.6, "-0.6", 9); // Round(20 - 11.4)
    EXPECT_EQ(Globals::sinPhi, -0.6);
}

// Each key is a change of the text: a lone "1" is rejected at once, and a
// lone minus sign reads as the speed 0 before "-2" is rejected.
TEST_F(SpeedControlsTest, TypedKeyByKeyEveryIntermediateTextCounts)
{
    typeSpeed("1");
    expectSpeedControls(0.6, "0.6", 31);

    typeSpeed("-2");
    expectSpeedControls(0.0, "0", 20);
}

TEST_F(SpeedControlsTest, ATypedSpeedKeepsItsMagnitudeThroughAChangeOfFrame)
{
    typeSpeed("0.6");
    ASSERT_EQ(window->SpeedSlider()->Value(), 31);

    clickRed();
    expectFrame(1);
    expectSpeedControls(-0.6, "-0.6", 9); // whose own speed would be -0.55
    EXPECT_EQ(Globals::sinPhi, -0.6);

    pressSliderKey(Qt::Key_Right);
    expectSpeedControls(-0.5, "-0.5", 10);
}

// A speed that a short number text would round to 1 must still read back
// inside the interval, or every restoring run would be rejected again.
TEST_F(SpeedControlsTest, ASpeedJustInsideOneSurvivesARejectionAndAChangeOfFrame)
{
    const std::vector<std::string> texts = {"0.99999999", "0.9999999999999999", "-0.99999999", "-0.9999999999999999"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const double speed = Val(text);
        ASSERT_LT(std::abs(speed), 1.0);
        const std::int64_t position = speed > 0 ? 39 : 1;

        pasteSpeed(text.c_str());
        expectSpeedControls(speed, text, position);
        EXPECT_EQ(Globals::sinPhi, speed);

        pasteSpeed(speed > 0 ? "1" : "-1");
        EXPECT_EQ(Globals::sinPhi, speed);
        EXPECT_EQ(Val(window->TextField1()->Text()), speed);
        EXPECT_EQ(window->SpeedSlider()->Value(), position);
        EXPECT_FALSE(Globals::speedEditFlag);

        clickRed();
        EXPECT_EQ(Globals::sinPhi, -speed);
        EXPECT_EQ(Val(window->TextField1()->Text()), -speed);
        EXPECT_EQ(window->SpeedSlider()->Value(), 40 - position);
        clickBlack();
        EXPECT_EQ(Globals::sinPhi, speed);
        EXPECT_EQ(window->SpeedSlider()->Value(), position);
        EXPECT_FALSE(Globals::speedEditFlag);
    }
}
} // namespace
