// The read-out labels paint the pixels of the group box under them
// themselves, so that a new read-out repaints the label alone. The screen must
// show exactly what a plain label over a repainted group box shows: after
// every step here, the labels as the repaints of the step left them on the
// screen, and the window after a full repaint, are compared with a full
// repaint in which those labels are plain ones again (Qt::WA_OpaquePaintEvent
// off).
#include "Window1Fixture.h"

#include "ImageDifference.h"

#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {
using namespace Globals;

class LabelBackgroundTest : public OpenWindow1Fixture {
protected:
    QImage onScreen() const
    {
        QWidget& host = window->host();
        // The offscreen platform's window grab reads the window's own buffer, as the screen shows it.
        return host.screen()->grabWindow(host.winId()).toImage();
    }

    void SetUp() override
    {
        OpenWindow1Fixture::SetUp();
        for (QLabel* label : window->host().findChildren<QLabel*>())
            if (label->testAttribute(Qt::WA_OpaquePaintEvent))
                opaque.push_back(label);
        ASSERT_FALSE(opaque.empty()) << "no label paints the group box's pixels itself";
    }

    void setLabelsOpaque(bool on) const
    {
        for (QLabel* label : opaque)
            label->setAttribute(Qt::WA_OpaquePaintEvent, on);
    }

    std::vector<QLabel*> opaque;

    // The window after a full repaint with plain labels, then the labels as they were.
    QImage withPlainLabels() const
    {
        setLabelsOpaque(false);
        window->host().repaint();
        const QImage plain = onScreen();
        setLabelsOpaque(true);
        return plain;
    }

    // The labels' pixels as the last paints left them on the screen, and the
    // whole window after a full repaint, must both be those of plain labels.
    void expectAsPlain(const std::string& name) const
    {
        settle();
        const QImage shown = onScreen();
        window->host().repaint();
        const QImage repainted = onScreen();
        const QImage plain = withPlainLabels();

        const ImageDifference whole = imageDifference(plain, repainted);
        EXPECT_EQ(whole.pixels, 0) << name << ", repainted: the first differs at " << whole.first.x() << ", "
                                   << whole.first.y();
        for (const QLabel* label : opaque) {
            const QRect at(label->mapTo(&window->host(), QPoint(0, 0)), label->size());
            const ImageDifference d = imageDifference(plain.copy(at), shown.copy(at));
            EXPECT_EQ(d.pixels, 0) << name << ", as shown: " << label->text().toStdString() << " differs at "
                                   << at.x() + d.first.x() << ", " << at.y() + d.first.y();
        }
    }
};

TEST_F(LabelBackgroundTest, TheScreenShowsWhatPlainLabelsShow)
{
    QWidget& slider = window->SpeedSlider()->widget();
    const auto speedKey = [&](Qt::Key key) { return [&slider, key] { QTest::keyClick(&slider, key); }; };
    struct Step {
        std::string name;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"the start", [] {}},
        {"everything on, an event marked",
         [&] {
             for (const auto& box : {window->CheckBox1(), window->CheckBox2(), window->CheckBox3(),
                                     window->CheckBox4(), window->CheckBox5(), window->CheckBox6(),
                                     window->CheckBox7()})
                 box->setValue(true);
             inProjectingMode = true;
             Mx = Nx + 72;
             My = Ny - 50;
             window->Canvas1()->widget().update();
         }},
        {"a speed step up", speedKey(Qt::Key_Right)},
        {"another speed step up", speedKey(Qt::Key_Right)},
        {"a speed step down", speedKey(Qt::Key_Left)},
        {"the lowest speed", speedKey(Qt::Key_Home)},
        {"the event released", [&] {
             inProjectingMode = false;
             window->Canvas1()->widget().update();
         }},
    };
    const QImage start = onScreen();
    for (const Step& step : steps) {
        step.act();
        expectAsPlain(step.name);
    }
    EXPECT_GT(imageDifference(start, onScreen()).pixels, 0) << "the steps changed nothing on the screen";
}

} // namespace
