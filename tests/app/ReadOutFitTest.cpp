// The read-outs show every number whole: the widest texts they can take, at
// the ends of the canvas and of the time slider, at the smallest and the
// largest unit step, in both frames and at both ends of the speed slider.
#include "ClickIndicator.h"
#include "Window1ControlsFixture.h"

#include "CaptionFit.h"
#include "InkBox.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

#include <string>
#include <vector>

namespace {
using namespace Globals;

class ReadOutFitTest : public Window1ControlsFixture {
protected:
    void chooseFrame(std::int64_t frame)
    {
        const Ref<RadioButton> button = frame == 0 ? window->RadioButton1() : window->RadioButton2();
        clickIndicator(button->widget());
    }

    // Holds the button down on the canvas until the read-outs are painted, then lets go.
    void markEvent(QPoint at)
    {
        QWidget& surface = window->Canvas1()->widget();
        QTest::mousePress(&surface, Qt::LeftButton, Qt::NoModifier, at);
        settle();
        QTest::mouseRelease(&surface, Qt::LeftButton, Qt::NoModifier, at);
        settle();
    }

    // The label shows its whole caption, legibly, inside its own width, and
    // its ink does not run into its left edge.
    static void expectWhole(Label& label)
    {
        auto& shown = static_cast<QLabel&>(label.widget());
        SCOPED_TRACE(label.Name() + " \"" + label.Caption() + "\"");
        ASSERT_FALSE(label.Caption().empty());
        EXPECT_EQ(shown.text().toStdString(), label.Caption());
        EXPECT_GE(QFontInfo(shown.font()).pixelSize(), CaptionFit::legibleMinimumPixelSize);
        const double advance = QFontMetricsF(shown.font()).horizontalAdvance(shown.text());
        EXPECT_LE(advance, shown.contentsRect().width());
        const QImage picture = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect ink = inkBox(picture, picture.pixel(0, 0));
        EXPECT_GT(ink.left(), 0);
        EXPECT_GE(ink.width(), advance - 4);
    }
};

// Origins at the four corners that dragging can reach (21 pixels inside each
// edge), each with an event in the farthest corner of the canvas: the largest
// distances, hence the most digits, that the read-outs can be asked to show.
struct Far {
    std::int64_t nx, ny;
    QPoint event;
};
const Far farthest[] = {
    {21, 21, QPoint(635, 552)},
    {615, 21, QPoint(0, 552)},
    {21, 532, QPoint(635, 0)},
    {615, 532, QPoint(0, 0)},
};

TEST_F(ReadOutFitTest, EveryReadOutIsWholeAtTheEndsOfTheCanvas)
{
    for (std::int64_t units : {0, 9}) {
        for (std::int64_t frame : {0, 1}) {
            for (std::int64_t speed : {1, 39}) {
                for (const Far& far : farthest) {
                    SCOPED_TRACE("units " + std::to_string(units) + ", frame " + std::to_string(frame) + ", speed slider " +
                                 std::to_string(speed) + ", origin " + std::to_string(far.nx) + "," +
                                 std::to_string(far.ny));
                    window->UnitSlider()->setValue(units);
                    chooseFrame(frame);
                    window->SpeedSlider()->setValue(speed);
                    Nx = far.nx;
                    Ny = far.ny;
                    markEvent(far.event);
                    for (const Ref<Label>& label : readOutLabels(*window))
                        expectWhole(*label);
                }
            }
        }
    }
}

TEST_F(ReadOutFitTest, TheTimeReadOutIsWholeAtTheEndsOfTheTimeSlider)
{
    for (std::int64_t units : {0, 4, 9}) {
        for (std::int64_t time : {0, 1000}) {
            SCOPED_TRACE("units " + std::to_string(units) + ", time slider " + std::to_string(time));
            window->UnitSlider()->setValue(units);
            window->TimeSlider()->setValue(time);
            expectWhole(*window->Label1());
        }
    }
}

// The texts the issue was found with: an event at (15, 540) at unit step 9,
// in the black frame at the start speed.
TEST_F(ReadOutFitTest, ANegativeFiveDigitPositionKeepsItsSignAndDigits)
{
    window->UnitSlider()->setValue(9);
    markEvent(QPoint(15, 540));
    EXPECT_EQ(window->Label3()->Caption(), "-11875.00 km");
    expectWhole(*window->Label3());
    expectWhole(*window->Label7());
}
} // namespace
