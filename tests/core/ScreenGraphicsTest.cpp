// The screen surface holds back a paint's first calls while they may form a
// ground it can copy from its cache. Whatever the calls turn out to be, every
// one of them must reach the picture, in order, as QtGraphics draws it.
#include "ImageDifference.h"
#include "InsetSurface.h"
#include "QtGraphics.h"
#include "ScreenGraphics.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

// Opaque colours shared by the sequences; the translucent case builds its own red with an alpha of
// 128 instead.
constexpr Color white = RGB(255, 255, 255);
constexpr Color grey = RGB(220, 220, 220);
constexpr Color blue = RGB(80, 80, 222);

// Draws ten circles of radius 20, 40 up to 200 about (x, y), each as the oval in the square of
// side 2r from (x − r, y − r); at (90, 70) the first is DrawOval(70, 50, 40, 40), and the largest
// reach well past a 200 by 150 surface.
void concentricOvals(Graphics& g, double x, double y)
{
    for (int r = 20; r <= 200; r += 20)
        g.DrawOval(x - r, y - r, 2 * r, 2 * r);
}

// One named series of Graphics calls; the same draw runs once on QtGraphics and once on
// ScreenGraphics, and the name labels any failure through SCOPED_TRACE.
struct Sequence {
    std::string name;
    std::function<void(Graphics&)> draw;
};

// The cases vary what comes before the ovals (a full ground, no fill, a partial fill, a
// translucent fill) and what follows them (lines, a pen size, a colour change, a second fill,
// text), so each kind of beginning is compared with the plain drawing.
const Sequence sequences[] = {
    {"a ground and nothing after it",
     [](Graphics& g) {
         g.setDrawingColor(white);
         g.FillRect(0, 0, 200, 150);
         g.setDrawingColor(grey);
         concentricOvals(g, 90, 70);
     }},
    {"a ground, then lines in the colour it left set",
     [](Graphics& g) {
         g.setDrawingColor(white);
         g.FillRect(0, 0, 200, 150);
         g.setDrawingColor(blue);
         concentricOvals(g, 90, 70);
         // No setDrawingColor before the lines, so they must come out in the blue left set for the
         // ovals.
         g.DrawLine(0, 0, 200, 150);
         g.setPenSize(2);
         g.DrawLine(0, 150, 200, 0);
     }},
    {"ovals with no fill before them, as on a printer page",
     [](Graphics& g) {
         g.setDrawingColor(grey);
         concentricOvals(g, 90, 70);
         g.DrawLine(10, 10, 190, 10);
     }},
    {"a fill that leaves part of the surface uncovered",
     [](Graphics& g) {
         g.setDrawingColor(blue);
         // Covers x 10 to 160 and y 10 to 110, so a border of the surface keeps what lay there
         // before.
         g.FillRect(10, 10, 150, 100);
         g.setDrawingColor(grey);
         concentricOvals(g, 90, 70);
     }},
    {"a translucent fill",
     [](Graphics& g) {
         // Alpha 128 lets what lies beneath show through, and the ovals are drawn in the same
         // translucent red because the colour is not changed.
         g.setDrawingColor(RGB(255, 0, 0, 128));
         g.FillRect(0, 0, 200, 150);
         concentricOvals(g, 90, 70);
     }},
    {"ovals on two centres",
     [](Graphics& g) {
         g.setDrawingColor(white);
         g.FillRect(0, 0, 200, 150);
         g.setDrawingColor(grey);
         concentricOvals(g, 90, 70);
         concentricOvals(g, 100, 70);
     }},
    {"ovals centred between pixels",
     [](Graphics& g) {
         g.setDrawingColor(white);
         g.FillRect(0, 0, 200, 150);
         g.setDrawingColor(grey);
         // Odd widths put both centres at (65.5, 65.5), between pixels.
         g.DrawOval(40, 40, 51, 51);
         g.DrawOval(20, 20, 91, 91);
     }},
    {"a change of colour between the ovals",
     [](Graphics& g) {
         g.setDrawingColor(white);
         g.FillRect(0, 0, 200, 150);
         g.setDrawingColor(grey);
         g.DrawOval(50, 30, 80, 80);
         g.setDrawingColor(blue);
         g.DrawOval(30, 10, 120, 120);
     }},
    {"a second fill after the ovals",
     [](Graphics& g) {
         g.setDrawingColor(white);
         g.FillRect(0, 0, 200, 150);
         g.setDrawingColor(grey);
         concentricOvals(g, 90, 70);
         g.setDrawingColor(blue);
         g.FillRect(20, 20, 30, 30);
         g.DrawOval(100, 50, 40, 40);
     }},
    {"a pen size before the ovals",
     [](Graphics& g) {
         g.setDrawingColor(white);
         g.FillRect(0, 0, 200, 150);
         g.setPenSize(2);
         g.setDrawingColor(grey);
         concentricOvals(g, 90, 70);
     }},
    {"a centre beyond the surface",
     [](Graphics& g) {
         g.setDrawingColor(white);
         g.FillRect(0, 0, 200, 150);
         g.setDrawingColor(grey);
         // The nearest point of the surface, (200, 0), lies about 67 from this centre, so radii 20
         // to 60 miss it and only 80 to 200 cross it.
         concentricOvals(g, 260, -30);
     }},
    {"texts in two sizes",
     [](Graphics& g) {
         g.setDrawingColor(white);
         g.FillRect(0, 0, 200, 150);
         g.setDrawingColor(RGB(0, 0, 0));
         g.setFontName("Arial");
         g.setFontSize(10);
         g.DrawString("Time", 20, 30, 0, false);
         g.DrawString("-3000 km ", 20, 60, 0, false);
         // The second Time follows a size change, so both font sizes must reach the picture.
         g.setFontSize(14);
         g.DrawString("Time", 20, 100, 0, false);
     }},
};

// Antialiased ovals copied from the larger cached image may come out one
// step of 1/255 apart in a channel (another antialiasing phase); more would
// be another picture.
constexpr int acceptedStep = 1;

TEST(ScreenGraphicsTest, EveryCallReachesThePictureAsQtGraphicsDrawsIt)
{
    // The surface sits inside a window, as the canvas does.
    InsetSurface surface(QSize(260, 210), QRect(30, 40, 200, 150));
    // The surface with nothing drawn; each expected image must differ from it, so a sequence that
    // draws nothing cannot pass by matching an empty result.
    const QImage untouched = surface.render([](QPainter&) {});
    ScreenCache cache; // shared by all sequences, as a canvas shares it between paints
    // Round 0 starts from an empty cache; round 1 repeats every sequence after round 0 has left
    // the cache in whatever state it reached.
    for (int round = 0; round < 2; ++round) {
        for (const Sequence& sequence : sequences) {
            SCOPED_TRACE(sequence.name + (round ? ", from a filled cache" : ""));
            const QImage expected = surface.render([&](QPainter& painter) {
                QtGraphics g(painter);
                sequence.draw(g);
            });
            const QImage actual = surface.render([&](QPainter& painter) {
                ScreenGraphics g(painter, cache);
                sequence.draw(g);
            });
            // largest is held to one channel step, while pixels and first only feed the failure
            // message.
            const ImageDifference d = imageDifference(expected, actual);
            EXPECT_LE(d.largest, acceptedStep)
                << d.pixels << " pixels differ, the first at " << d.first.x() << ", " << d.first.y();
            EXPECT_GT(imageDifference(untouched, expected).pixels, 0) << "the sequence drew nothing";
        }
    }
}

// A paint under a clip leaves older pixels beside the clip; the beginning
// it shares with the next paint must not be kept from it.
TEST(ScreenGraphicsTest, APaintUnderAClipKeepsNoImageForTheNext)
{
    InsetSurface surface(QSize(260, 210), QRect(30, 40, 200, 150));
    // Every paint repeats the same ground, ovals and first line; only the x where the last line
    // ends changes, so successive paints share a long beginning and differ after it.
    const auto diagram = [](Graphics& g, double end) {
        g.setDrawingColor(white);
        g.FillRect(0, 0, 200, 150);
        g.setDrawingColor(grey);
        concentricOvals(g, 90, 70);
        g.setDrawingColor(blue);
        g.setPenSize(2);
        g.DrawLine(0, 0, 200, 150);
        g.DrawLine(20, 140, end, 10);
    };
    // A null cache draws through QtGraphics as the reference; clipped confines the painter to the
    // left 100 of the 200 wide surface.
    const auto paint = [&](ScreenCache* cache, double end, bool clipped) {
        return surface.render([&](QPainter& painter) {
            if (clipped)
                painter.setClipRect(0, 0, 100, 150);
            if (cache) {
                ScreenGraphics g(painter, *cache);
                diagram(g, end);
            } else {
                QtGraphics g(painter);
                diagram(g, end);
            }
        });
    };
    ScreenCache cache;
    paint(&cache, 180, false);
    // This paint redraws only the left half with the line ending at 170, while the right half
    // still shows the first paint's line to 180; the next paint at 160 must still match
    // QtGraphics, so none of this clipped picture may serve as its ground.
    paint(&cache, 170, true);
    const ImageDifference d = imageDifference(paint(nullptr, 160, false), paint(&cache, 160, false));
    EXPECT_LE(d.largest, acceptedStep) << d.pixels << " pixels differ, the first at " << d.first.x() << ", "
                                       << d.first.y();
}

} // namespace
