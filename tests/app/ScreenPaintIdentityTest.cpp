// The canvas's screen surface keeps the ground (white fill and circles) and
// the shaped labels between paints. Whatever it keeps, the canvas must show
// the pixels that drawing every call afresh gives. Each state below is
// painted directly with QtGraphics, and through the screen surface on its
// first paint, on a second one, and by the real main window, whose canvas
// keeps one cache through all the states. Every paint lies inside a window
// of the main window's size at the canvas's place, as on the screen.
#include "Window1Fixture.h"

#include "ImageDifference.h"
#include "InsetSurface.h"
#include "QtGraphics.h"
#include "ScreenGraphics.h"

#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>

#include <sstream>
#include <string>

namespace {
using namespace Globals;

class ScreenPaintIdentityTest : public Window1Fixture {
protected:
    void SetUp() override
    {
        Window1Fixture::SetUp();
        window = openMainWindow();
    }

    void TearDown() override
    {
        window = nullptr;
        Window1Fixture::TearDown();
    }

    QRect canvasInWindow() const
    {
        QWidget& canvas = window->Canvas1()->widget();
        return {canvas.mapTo(&window->host(), QPoint(0, 0)), canvas.size()};
    }

    // The paint handler on a stand-in for the canvas in the main window.
    QImage paintWith(InsetSurface& surface, ScreenCache* cache) const
    {
        return surface.render([&](QPainter& painter) {
            if (cache) {
                ScreenGraphics g(painter, *cache);
                window->Canvas1_Paint(*window->Canvas1(), g);
            } else {
                QtGraphics g(painter);
                window->Canvas1_Paint(*window->Canvas1(), g);
            }
        });
    }

    // The real main window's canvas, as it paints itself within the window.
    QImage paintOfTheRealCanvas() const
    {
        return window->host().grab().toImage().copy(canvasInWindow()).convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
    }

    void setEverything(bool on) const
    {
        for (const auto& box : {window->CheckBox1(), window->CheckBox2(), window->CheckBox3(), window->CheckBox4(),
                                window->CheckBox5(), window->CheckBox6(), window->CheckBox7()})
            box->setValue(on);
    }

    Ref<Window1> window;
};

// Antialiased edges may come out one step of 1/255 apart in a channel when
// the same shape is rasterised at another place (the ground is drawn once
// into a larger image and shifted by whole pixels); any more than that is a
// different picture.
constexpr int acceptedStep = 1;

TEST_F(ScreenPaintIdentityTest, EveryStateGivesThePixelsOfADirectPaint)
{
    struct Origin {
        std::int64_t x, y;
    };
    // The start, the four corners of the drag band, and two beyond the canvas
    // (not reachable by dragging, but the surface must not depend on that).
    const Origin origins[] = {{300, 400}, {21, 21}, {615, 21}, {21, 532}, {615, 532}, {253, 145}, {-40, 200}, {300, 700}};
    const double speeds[] = {0.6, 0.0, -0.95, 0.95, 0.35};
    const std::int64_t unitSteps[] = {0, 3, 9};

    InsetSurface surface(window->host().size(), canvasInWindow());
    const QImage untouched = surface.render([](QPainter&) {});
    for (const Origin origin : origins) {
        for (const double speed : speeds) {
            for (const std::int64_t frame : {0, 1}) {
                for (const std::int64_t units : unitSteps) {
                    for (const bool marked : {false, true}) {
                        Nx = origin.x;
                        Ny = origin.y;
                        sinPhi = speed;
                        ourSystem = frame;
                        stUnits = units;
                        calcUnits();
                        inProjectingMode = marked;
                        Mx = Nx + 72;
                        My = Ny - 50;
                        setEverything(marked);

                        std::ostringstream state;
                        state << "origin " << Nx << ", " << Ny << "; speed " << speed << "; frame " << frame
                              << "; units " << units << (marked ? "; everything on, event marked" : "");
                        SCOPED_TRACE(state.str());

                        const QImage expected = paintWith(surface, nullptr);
                        ASSERT_GT(imageDifference(untouched, expected).pixels, 0) << "the direct paint drew nothing";
                        ScreenCache firstCache;
                        const QImage first = paintWith(surface, &firstCache);
                        const QImage again = paintWith(surface, &firstCache);
                        const QImage onCanvas = paintOfTheRealCanvas();

                        for (const auto& [name, image] : {std::pair{"first paint", &first},
                                                          std::pair{"second paint", &again},
                                                          std::pair{"the real canvas", &onCanvas}}) {
                            const ImageDifference d = imageDifference(expected, *image);
                            EXPECT_LE(d.largest, acceptedStep)
                                << name << ": " << d.pixels << " pixels differ, the first at " << d.first.x()
                                << ", " << d.first.y();
                        }
                    }
                }
            }
        }
    }
}

} // namespace
