// The canvas's screen surface keeps the ground (white fill and circles), the
// shaped labels and an image of the last paint's unchanged beginning between
// paints. Whatever it keeps, the canvas must show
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
#include <QScreen>

#include <functional>
#include <sstream>
#include <string>

namespace {
using namespace Globals;

class ScreenPaintIdentityTest : public OpenWindow1Fixture {
protected:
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

    // Compares one paint with drawing every call afresh.
    static void expectSame(const QImage& expected, const QImage& actual, const std::string& name)
    {
        const ImageDifference d = imageDifference(expected, actual);
        EXPECT_LE(d.largest, acceptedStep)
            << name << ": " << d.pixels << " pixels differ, the first at " << d.first.x() << ", " << d.first.y();
    }

    // Antialiased edges may come out one step of 1/255 apart in a channel
    // when the same shape is rasterised at another place (the ground is drawn
    // once into a larger image and shifted by whole pixels); any more than
    // that is a different picture.
    static constexpr int acceptedStep = 1;

};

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

                        expectSame(expected, first, "first paint");
                        expectSame(expected, again, "second paint");
                        expectSame(expected, onCanvas, "the real canvas");
                    }
                }
            }
        }
    }
}

// The ground's first image covers little more than the canvas, for the
// origin it was made at; the first move of the origin makes the larger image
// that serves every origin. Each paint of a cache that lives through both,
// and the one that makes each image, shows the pixels of a direct paint.
TEST_F(ScreenPaintIdentityTest, TheGroundMadeAtTheFirstOriginServesUntilTheOriginMoves)
{
    struct Origin {
        std::int64_t x, y;
    };
    // The start twice, a pixel away, the corners of the drag band, the start again.
    const Origin origins[] = {{300, 400}, {300, 400}, {301, 400}, {21, 21}, {615, 532}, {300, 400}};
    InsetSurface surface(window->host().size(), canvasInWindow());
    setEverything(true);
    for (const Origin first : {Origin{300, 400}, Origin{21, 532}}) {
        ScreenCache cache;
        Nx = first.x;
        Ny = first.y;
        paintWith(surface, &cache);
        for (const Origin origin : origins) {
            Nx = origin.x;
            Ny = origin.y;
            std::ostringstream state;
            state << "made at " << first.x << ", " << first.y << "; origin " << Nx << ", " << Ny;
            SCOPED_TRACE(state.str());
            expectSame(paintWith(surface, nullptr), paintWith(surface, &cache), "the paint with the kept ground");
        }
    }
}

// The kept image ends where the last paint began to differ from the one
// before: after a change of the time it holds the ground, the light cone and
// both coordinate systems. A later change of the time, of an object or of a
// marked event leaves that beginning as it was, so the image is copied; a
// change of the speed, the frame, the units, the light cone or the origin
// changes the beginning, so the image must be made anew, shorter. Either way
// every paint, and the repaint after it, shows the pixels of a direct paint.
TEST_F(ScreenPaintIdentityTest, TheKeptImageIsCopiedOnlyWhileTheBeginningOfThePaintStays)
{
    const auto mark = [] {
        inProjectingMode = true;
        Mx = Nx + 72;
        My = Ny - 50;
    };
    struct Change {
        std::string name;
        std::function<void()> before; // part of the state the image is made in
        std::function<void()> change;
        bool keepsImage;
    };
    const Change changes[] = {
        {"a later time", [] {}, [] { theTime += 24; }, true},
        {"a longer black object", [] {}, [&] { window->BlackLengthSlider()->setValue(window->BlackLengthSlider()->Value() + 1); }, true},
        {"the red object hidden", [] {}, [&] { window->CheckBox4()->setValue(false); }, true},
        {"an event pressed", [] {}, mark, true},
        {"the marked event dragged", mark, [] { Mx += 5; My += 3; }, true},
        {"the event released", mark, [] { inProjectingMode = false; }, true},
        {"another speed", [] {}, [] { sinPhi = 0.3; }, false},
        {"the other frame", [] {}, [] { ourSystem = 1; }, false},
        {"another unit step", [] {}, [] { stUnits = 6; calcUnits(); }, false},
        {"the light cone hidden", [] {}, [&] { window->CheckBox7()->setValue(false); }, false},
        {"the origin a pixel to the right", [] {}, [] { ++Nx; }, false},
    };

    InsetSurface surface(window->host().size(), canvasInWindow());
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Nx = 300;
        Ny = 400;
        sinPhi = 0.6;
        ourSystem = 0;
        stUnits = 3;
        calcUnits();
        theTime = 72;
        inProjectingMode = false;
        window->BlackLengthSlider()->setValue(3);
        setEverything(true);
        c.before();

        ScreenCache cache;
        paintWith(surface, &cache);
        theTime += 1;
        expectSame(paintWith(surface, nullptr), paintWith(surface, &cache), "the paint that makes the image");
        const std::size_t kept = cache.layer.length();
        ASSERT_GT(kept, 0u) << "a change of the time made no image";

        c.change();
        const QImage expected = paintWith(surface, nullptr);
        expectSame(expected, paintWith(surface, &cache), "the paint after the change");
        if (c.keepsImage)
            EXPECT_GE(cache.layer.length(), kept) << "the image was not copied";
        else
            EXPECT_LT(cache.layer.length(), kept) << "an image of other calls was copied";
        expectSame(expected, paintWith(surface, &cache), "the repaint after it");
        expectSame(expected, paintOfTheRealCanvas(), "the real canvas");
    }
}

// A repaint of part of the canvas leaves older pixels in the rest of it on
// the screen; the next paint must not take them for the beginning it shares.
TEST_F(ScreenPaintIdentityTest, APartialRepaintKeepsNoImageForTheNextPaint)
{
    QWidget& canvas = window->Canvas1()->widget();
    QWidget& host = window->host();
    const auto onScreen = [&] {
        // The offscreen platform's window grab reads the window's own buffer, as the screen shows it.
        return host.screen()->grabWindow(host.winId()).toImage().copy(canvasInWindow()).convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
    };
    InsetSurface surface(host.size(), canvasInWindow());
    setEverything(true);
    for (int step = 0; step < 3; ++step) {
        theTime += 24;
        canvas.repaint();
    }
    // The other frame differs from the light cone on: its beginning is the ground and the cone.
    ourSystem = 1;
    canvas.repaint(QRect(0, 0, 100, 100));
    theTime += 24;
    canvas.repaint();
    expectSame(paintWith(surface, nullptr), onScreen(), "the full repaint after a partial one");
}

} // namespace
