#include "DiagramTestSupport.h"
#include "InkBox.h"

#include "KoordSys.h"
#include "QtGraphics.h"
#include "Thing.h"

#include <QColor>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int canvasWidth = 636;
constexpr int canvasHeight = 553;

// Both systems and both objects with everything on, as the diagram shows them
// with the start values.
void drawDiagram(Graphics& g)
{
    KoordSys blackSys;
    blackSys.cl = RGB(0, 0, 0);
    blackSys.sinPhiTime = 0.6;
    KoordSys redSys;
    redSys.cl = RGB(255, 0, 0);
    redSys.sinPhiSpace = 0.6;
    Thing blackThing;
    blackThing.cl = RGB(100, 100, 100);
    blackThing.index = 0;
    blackThing.position = 1;
    Thing redThing;
    redThing.cl = RGB(200, 0, 0);
    redThing.index = 1;
    redThing.position = 0;
    for (Thing* thing : {&blackThing, &redThing})
        thing->isVisible = thing->hasTrace = thing->hasShadow = true;

    blackSys.Draw(g);
    redSys.Draw(g);
    blackThing.Draw(g);
    redThing.Draw(g);
}

struct DrawnLine {
    double x1, y1, x2, y2;
    QColor color;
    double pen;
};

struct DrawnText {
    std::string text;
    double x, y;
};

struct Scene {
    std::vector<DrawnLine> lines;
    std::vector<DrawnText> texts;
};

// Reads the recorder's log back into the lines and texts it describes.
Scene parse(const Calls& calls)
{
    Scene scene;
    QColor color(Qt::black);
    double pen = 1;
    for (const std::string& call : calls) {
        std::istringstream in(call);
        std::string op;
        in >> op;
        if (op == "color") {
            int r, g, b, a;
            in >> r >> g >> b >> a;
            color = QColor(r, g, b);
        } else if (op == "pen") {
            in >> pen;
        } else if (op == "line") {
            DrawnLine line{0, 0, 0, 0, color, pen};
            in >> line.x1 >> line.y1 >> line.x2 >> line.y2;
            scene.lines.push_back(line);
        } else if (op == "string") {
            const auto first = call.find('"');
            const auto last = call.rfind('"');
            DrawnText text{call.substr(first + 1, last - first - 1), 0, 0};
            std::istringstream rest(call.substr(last + 1));
            rest >> text.x >> text.y;
            scene.texts.push_back(text);
        }
    }
    return scene;
}

double distance(double px, double py, const DrawnLine& l)
{
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared == 0 ? 0 : ((px - l.x1) * dx + (py - l.y1) * dy) / lengthSquared;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (l.x1 + t * dx), py - (l.y1 + t * dy));
}

// Generous room for a 10 point label whose baseline starts at (x, y).
bool inTextBox(double px, double py, const DrawnText& t)
{
    return px >= t.x - 3 && px <= t.x + 10.0 * double(t.text.size()) + 4 && py >= t.y - 17 && py <= t.y + 6;
}

// How much of colour c a pixel shows over white (0 none, 1 all), or a negative
// value when the pixel is not c blended with white.
double coverage(QRgb pixel, const QColor& c)
{
    const int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    const int ink[3] = {c.red(), c.green(), c.blue()};
    int strongest = 0;
    for (int i = 1; i < 3; ++i)
        if (255 - ink[i] > 255 - ink[strongest])
            strongest = i;
    const double alpha = double(255 - channels[strongest]) / double(255 - ink[strongest]);
    for (int i = 0; i < 3; ++i)
        if (std::abs(channels[i] - (255 - alpha * (255 - ink[i]))) > 40)
            return -1;
    return alpha;
}

using QtGraphicsTest = OpenedDiagramTest;

// Where the recorded lines say ink must be, the painted image has it in the
// recorded colour and pen width; away from every line and label it is white.
TEST_F(QtGraphicsTest, PaintsWhatTheRecorderLogs)
{
    QImage image = whiteImage(canvasWidth, canvasHeight);
    {
        QPainter painter(&image);
        QtGraphics g(painter);
        drawDiagram(g);
    }
    RecordingGraphics recorder(canvasHeight);
    drawDiagram(recorder);
    const Scene scene = parse(recorder.calls());
    ASSERT_FALSE(scene.lines.empty());

    auto clearOfOthers = [&](double x, double y, std::size_t except) {
        for (std::size_t k = 0; k < scene.lines.size(); ++k)
            if (k != except && distance(x, y, scene.lines[k]) < 5)
                return false;
        return std::none_of(scene.texts.begin(), scene.texts.end(), [&](const DrawnText& t) { return inTextBox(x, y, t); });
    };

    std::map<QRgb, int> checkedPerColour;
    for (std::size_t k = 0; k < scene.lines.size(); ++k) {
        const DrawnLine& l = scene.lines[k];
        const bool axisAligned = l.x1 == l.x2 || l.y1 == l.y2;
        for (int step = 1; step < 400; ++step) {
            const double t = step / 400.0;
            const double x = std::round(l.x1 + t * (l.x2 - l.x1));
            const double y = std::round(l.y1 + t * (l.y2 - l.y1));
            if (x < 3 || y < 3 || x > canvasWidth - 4 || y > canvasHeight - 4 || distance(x, y, l) > 0.5 ||
                !clearOfOthers(x, y, k))
                continue;
            // The ideal line runs along pixel corners: take the best covered of the four pixels around the point.
            double best = -1;
            for (int px = int(x) - 1; px <= int(x); ++px)
                for (int py = int(y) - 1; py <= int(y); ++py)
                    best = std::max(best, coverage(image.pixel(px, py), l.color));
            SCOPED_TRACE("line " + std::to_string(k) + " at " + std::to_string(int(x)) + "," + std::to_string(int(y)));
            EXPECT_GE(best, 0.35);
            // Level and upright lines of either width cover whole pixels.
            if (axisAligned) {
                EXPECT_GE(best, 0.9);
            }
            ++checkedPerColour[l.color.rgb()];
        }
    }
    // Every colour that was drawn was also seen, so the check is not empty.
    for (QRgb colour : {QColor(0, 0, 0).rgb(), QColor(255, 0, 0).rgb(), QColor(100, 100, 100).rgb(), QColor(200, 0, 0).rgb()})
        EXPECT_GE(checkedPerColour[colour], 10) << std::hex << colour;

    int whiteChecked = 0;
    for (int y = 0; y < canvasHeight; y += 4)
        for (int x = 0; x < canvasWidth; x += 4) {
            if (!clearOfOthers(x + 0.5, y + 0.5, scene.lines.size()))
                continue;
            ++whiteChecked;
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << "at " << x << "," << y;
        }
    EXPECT_GE(whiteChecked, 5000);

    // The labels are painted too: "Time" of the black system begins at (603, 8).
    bool labelInk = false;
    for (int y = 0; y <= 10; ++y)
        for (int x = 603; x < 636; ++x)
            labelInk = labelInk || image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(labelInk);
}

struct HeightCase {
    int width;
    int height;
};

void PrintTo(const HeightCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }

class QtGraphicsHeight : public ::testing::TestWithParam<HeightCase> {};

TEST_P(QtGraphicsHeight, IsTheImageHeight)
{
    QImage image = whiteImage(GetParam().width, GetParam().height);
    QPainter painter(&image);
    QtGraphics g(painter);
    EXPECT_EQ(g.Height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, QtGraphicsHeight,
                         ::testing::Values(HeightCase{canvasWidth, canvasHeight}, HeightCase{200, 900}, HeightCase{900, 1}),
                         [](const auto& p) {
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

// Alpha 0 is opaque: the colour replaces the white underneath exactly.
TEST(QtGraphicsColour, AlphaZeroPaintsOpaque)
{
    QImage image = whiteImage(100, 100);
    {
        QPainter painter(&image);
        QtGraphics g(painter);
        g.setDrawingColor(RGB(10, 20, 30));
        g.FillRect(10, 10, 20, 20);
        g.setDrawingColor(RGB(0, 0, 255));
        g.setPenSize(2);
        g.DrawLine(40, 60, 90, 60);
    }
    EXPECT_EQ(image.pixel(15, 15), qRgba(10, 20, 30, 255));
    EXPECT_EQ(image.pixel(29, 29), qRgba(10, 20, 30, 255));
    EXPECT_EQ(image.pixel(30, 30), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(60, 59), qRgba(0, 0, 255, 255));
    EXPECT_EQ(image.pixel(60, 60), qRgba(0, 0, 255, 255));
    EXPECT_EQ(image.pixel(60, 61), qRgb(255, 255, 255));
}

// The ink of one text drawn alone in Arial at `size`, on an image of the given resolution.
QRect textInk(const std::string& text, float size, int dotsPerInch = 96)
{
    QImage image = whiteImage(300, 120);
    const int dotsPerMeter = int(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    {
        QPainter painter(&image);
        QtGraphics g(painter);
        g.setFontName("Arial");
        g.setFontSize(size);
        g.DrawString(text, 50, 60, 0, false);
    }
    return inkBox(image);
}

// A size is pixels on every surface, whatever its resolution: "Space" at 10
// is 28 pixels wide and "Time" 8 high (in points on a 96-dpi surface they
// would be 37 and 10), on a screen image as on a 1200-dpi page.
TEST(QtGraphicsText, SizeTenIsTenPixelsAtAnyResolution)
{
    for (int dpi : {72, 96, 1200}) {
        SCOPED_TRACE(std::to_string(dpi) + " dpi");
        const QRect space = textInk("Space", 10, dpi);
        EXPECT_GE(space.width(), 26);
        EXPECT_LE(space.width(), 30);
        const QRect time = textInk("Time", 10, dpi);
        EXPECT_GE(time.height(), 7);
        EXPECT_LE(time.height(), 9);
        EXPECT_EQ(time.left(), 50) << "the text begins at x";
        EXPECT_LE(time.bottom(), 60) << "y is the baseline: \"Time\" has nothing below it";
        EXPECT_GE(time.top(), 60 - 9);
    }
    // Size 0 is the platform's default size, not a leftover of the last size.
    QImage image = whiteImage(300, 120);
    QPainter painter(&image);
    QtGraphics g(painter);
    g.setFontSize(10);
    g.setFontSize(0);
    EXPECT_EQ(QFontInfo(painter.font()).pixelSize(), QFontInfo(QGuiApplication::font()).pixelSize());
}

// With the start values the axis names at the canvas's top and right edges
// show whole: each name's ink inside the 636 x 553 canvas is all of it.
TEST_F(QtGraphicsTest, AxisNamesAtTheStartStateAreWholeInsideTheCanvas)
{
    RecordingGraphics recorder(canvasHeight);
    KoordSys blackSys;
    blackSys.sinPhiTime = 0.6;
    KoordSys redSys;
    redSys.sinPhiSpace = 0.6;
    blackSys.Draw(recorder);
    const Scene black = parse(recorder.calls());
    recorder.clear();
    redSys.Draw(recorder);
    const Scene red = parse(recorder.calls());

    std::vector<DrawnText> names;
    for (const Scene* scene : {&black, &red})
        for (const DrawnText& t : scene->texts)
            if (t.text == "Time" || (t.text == "Space" && scene == &black))
                names.push_back(t);
    ASSERT_EQ(names.size(), 3u);

    for (const DrawnText& name : names) {
        SCOPED_TRACE(name.text + " at " + std::to_string(int(name.x)) + "," + std::to_string(int(name.y)));
        QImage canvas = whiteImage(canvasWidth, canvasHeight);
        {
            QPainter painter(&canvas);
            QtGraphics g(painter);
            g.setFontName("Arial");
            g.setFontSize(10);
            g.DrawString(name.text, name.x, name.y, 0, false);
        }
        const QRect whole = textInk(name.text, 10).translated(int(name.x) - 50, int(name.y) - 60);
        EXPECT_EQ(inkBox(canvas), whole);
        EXPECT_TRUE(canvas.rect().contains(whole));
    }
}

// One stroke drawn alone on a white image.
QImage stroke(double pen, const std::function<void(Graphics&)>& draw)
{
    QImage image = whiteImage(200, 120);
    QPainter painter(&image);
    QtGraphics g(painter);
    g.setPenSize(pen);
    draw(g);
    return image;
}

double darkness(const QImage& image, int x, int y)
{
    return coverage(image.pixel(x, y), QColor(Qt::black));
}

struct LineCase {
    const char* name;
    double pen;
    double x1, y1, x2, y2;
    // The pixel columns (for an upright line) or rows (for a level one) that
    // must be dark; the one before and the one after must be white.
    int firstDark, lastDark;
};

using ::PrintTo;

class QtGraphicsLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(QtGraphicsLines, LevelAndUprightLinesCoverWholePixels)
{
    const LineCase& c = GetParam();
    const QImage image = stroke(c.pen, [&](Graphics& g) { g.DrawLine(c.x1, c.y1, c.x2, c.y2); });
    const bool upright = c.x1 == c.x2;
    // Away from the ends, across the line.
    for (int along = upright ? int(c.y1) + 3 : int(c.x1) + 3; along < (upright ? c.y2 : c.x2) - 3; along += 7) {
        auto at = [&](int across) { return upright ? darkness(image, across, along) : darkness(image, along, across); };
        SCOPED_TRACE("at " + std::to_string(along));
        EXPECT_EQ(at(c.firstDark - 1), 0);
        for (int across = c.firstDark; across <= c.lastDark; ++across)
            EXPECT_GE(at(across), 0.95) << across;
        EXPECT_EQ(at(c.lastDark + 1), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Strokes, QtGraphicsLines,
                         ::testing::Values(LineCase{"thin_upright", 1, 50, 10, 50, 90, 50, 50},
                                           LineCase{"thin_level", 1, 10, 40, 190, 40, 40, 40},
                                           LineCase{"thin_upright_drawn_upward", 1, 120, 100, 120, 5, 120, 120},
                                           LineCase{"wide_upright", 2, 50, 10, 50, 90, 49, 50},
                                           LineCase{"wide_level", 2, 10, 40, 190, 40, 39, 40}),
                         [](const auto& p) { return std::string(p.param.name); });

// A slanted thin line stays smoothed: beside its dark pixels lie part-covered ones.
TEST(QtGraphicsLinesSlanted, StaySmoothed)
{
    const QImage image = stroke(1, [](Graphics& g) { g.DrawLine(10, 10, 190, 70); });
    int partial = 0;
    for (int x = 20; x < 180; ++x)
        for (int y = 0; y < 120; ++y)
            if (const double d = darkness(image, x, y); d > 0.15 && d < 0.85)
                ++partial;
    EXPECT_GT(partial, 100);
}

struct OvalCase {
    const char* name;
    double pen;
    QRect ink;
};

class QtGraphicsOval : public ::testing::TestWithParam<OvalCase> {};

// The oval lies inscribed in its box: its outline touches the box's four
// sides at their middles, mostly in one pixel there, and goes no further.
TEST_P(QtGraphicsOval, IsInscribedInItsBox)
{
    const OvalCase& c = GetParam();
    const QImage image = stroke(c.pen, [](Graphics& g) { g.DrawOval(40, 30, 100, 60); });
    EXPECT_EQ(inkBox(image), c.ink);
    const QRect& k = c.ink;
    const int midX = 90, midY = 60;
    for (const QPoint& side : {QPoint(k.left(), midY), QPoint(k.right(), midY), QPoint(midX, k.top()), QPoint(midX, k.bottom())})
        EXPECT_GE(darkness(image, side.x(), side.y()), 0.7) << side.x() << "," << side.y();
    EXPECT_EQ(darkness(image, midX, midY), 0) << "only the outline is drawn";
}

INSTANTIATE_TEST_SUITE_P(Pens, QtGraphicsOval,
                         ::testing::Values(OvalCase{"thin", 1, QRect(40, 30, 101, 61)},
                                           OvalCase{"wide", 2, QRect(39, 29, 102, 62)}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
