// The canvas's paint: a white ground, the whole diagram, and while an event
// is marked its times and positions in both frames and its four projection
// lines. Each drawing is compared call by call with what is expected.
#include "RecordedCalls.h"
#include "Window1Fixture.h"

#include <QImage>

#include <array>
#include <string>
#include <vector>

namespace {
using namespace Globals;
class CanvasPaintTest : public OpenWindow1Fixture {
protected:
    Calls paint() const
    {
        RecordingGraphics g;
        window->Canvas1_Paint(*window->Canvas1(), g);
        return g.calls();
    }

    // The white ground and the diagram as it stands now.
    static Calls groundAndDiagram()
    {
        return concat({{colorCall({255, 255, 255}), fillCall(0, 0, gw, gh)}, printedCalls()});
    }

    void setReadOuts(const std::string& text) const
    {
        for (const Ref<Label>& label : readOutLabels(*window))
            label->setCaption(text);
    }

};

struct MarkedCase {
    const char* what;
    std::int64_t system;
    double speed;
    std::int64_t units;
    std::int64_t mx, my;
    // Black time, black position, red time, red position.
    std::array<const char*, 4> texts;
    // The ends of the four lines: our level axis, our tilted time axis, the
    // other frame's upright axis, its tilted space axis.
    std::array<std::array<std::int64_t, 2>, 4> ends;
};

const MarkedCase markedCases[] = {
    {"start values", 0, 0.6, 3, 372, 328,
     {"14.00 ns", "3.00 m", "10.00 ns", "0.60 m"},
     {{{372, 400}, {360, 319}, {300, 328}, {312, 409}}}},
    {"red frame", 1, -0.6, 3, 372, 328,
     {"10.00 ns", "4.20 m", "2.00 ns", "3.00 m"},
     {{{372, 400}, {291, 388}, {300, 328}, {381, 340}}}},
    {"on the level axis", 0, 0.6, 3, 372, 400,
     {"6.00 ns", "3.00 m", "0.00 ns", "2.40 m"},
     {{{372, 400}, {326, 365}, {300, 400}, {346, 435}}}},
    {"on the level axis, red frame", 1, -0.6, 3, 372, 400,
     {"0.00 ns", "2.40 m", "-6.00 ns", "3.00 m"},
     {{{372, 400}, {326, 435}, {300, 400}, {346, 365}}}},
    {"on the upright axis", 0, 0.6, 3, 300, 328,
     {"8.00 ns", "0.00 m", "10.00 ns", "-1.80 m"},
     {{{300, 400}, {335, 354}, {300, 328}, {265, 374}}}},
    {"far, three whole digits", 0, 0.6, 4, 600, 30,
     {"661.11 ns", "125.00 m", "513.89 ns", "7.50 m"},
     {{{600, 400}, {586, 19}, {300, 30}, {314, 411}}}},
    {"far, three whole digits below zero", 0, 0.6, 4, 21, 532,
     {"-379.17 ns", "-116.25 m", "-183.33 ns", "-60.00 m"},
     {{{21, 400}, {136, 618}, {300, 532}, {185, 314}}}},
    // 3 * u / 72 is -0.475 just below, u / 72 * 3 just above: the product comes first.
    {"position product before the division", 0, 0.6, 3, 294, 389,
     {"0.72 ns", "-0.25 m", "1.53 ns", "-0.48 m"},
     {{{294, 400}, {303, 396}, {300, 389}, {291, 393}}}},
    // w from u gives 0.075 just above, dx s + dy c just below.
    {"time along the tilted axis taken from u", 0, 0.6, 2, 309, 400,
     {"0.08 ns", "3.75 cm", "0.00 ns", "3.00 cm"},
     {{{309, 400}, {303, 396}, {300, 400}, {306, 404}}}},
};

TEST_F(CanvasPaintTest, AMarkedEventGetsItsReadOutsAndFourProjectionLines)
{
    for (const MarkedCase& c : markedCases) {
        SCOPED_TRACE(c.what);
        ourSystem = c.system;
        sinPhi = c.speed;
        stUnits = c.units;
        calcUnits();
        inProjectingMode = true;
        Mx = c.mx;
        My = c.my;
        setReadOuts("old");

        Calls expected = groundAndDiagram();
        const std::string ours = c.system == 0 ? "color 0 0 0 0" : "color 255 0 0 0";
        const std::string other = c.system == 0 ? "color 255 0 0 0" : "color 0 0 0 0";
        const std::string from = "line " + n(c.mx) + " " + n(c.my) + " ";
        const auto to = [&](std::size_t i) { return from + n(c.ends[i][0]) + " " + n(c.ends[i][1]); };
        expected.insert(expected.end(), {"pen 1", ours, to(0), to(1), other, to(2), to(3)});

        EXPECT_EQ(paint(), expected);
        EXPECT_EQ(readOuts(*window), (std::vector<std::string>{c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[0],
                                                        c.texts[1], c.texts[2], c.texts[3]}));
        EXPECT_TRUE(inProjectingMode);
        EXPECT_EQ(Mx, c.mx);
        EXPECT_EQ(My, c.my);
    }
}

TEST_F(CanvasPaintTest, WithoutAMarkedEventOnlyTheGroundAndTheDiagramAreDrawn)
{
    EXPECT_EQ(paint(), groundAndDiagram());
    EXPECT_EQ(readOuts(*window), std::vector<std::string>(8)) << "the read-outs start empty";

    setReadOuts("kept");
    Mx = 372;
    My = 328;
    sinPhi = -0.3;
    Nx = 200;
    EXPECT_EQ(paint(), groundAndDiagram());
    EXPECT_EQ(readOuts(*window), std::vector<std::string>(8, "kept"));
}

TEST_F(CanvasPaintTest, TheGroundCoversTheCanvasSizeRecordedAtOpening)
{
    ASSERT_EQ(gw, 636);
    ASSERT_EQ(gh, 553);
    gw = 500;
    gh = 321;
    const Calls calls = paint();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "color 255 255 255 0");
    EXPECT_EQ(calls[1], "fill 0 0 500 321");
}

TEST_F(CanvasPaintTest, EveryPaintWhileMarkedRecomputesFromTheStateAtThatMoment)
{
    inProjectingMode = true;
    Mx = 372;
    My = 328;
    paint();
    ASSERT_EQ(readOuts(*window)[0], "14.00 ns");

    // The origin moves onto the event's level: the other frame's time is 0.
    Ny = 328;
    stUnits = 5;
    calcUnits();
    const Calls calls = paint();
    EXPECT_EQ(readOuts(*window), (std::vector<std::string>{"0.60 us", "300.00 m", "0.00 us", "240.00 m", "0.60 us",
                                                    "300.00 m", "0.00 us", "240.00 m"}));
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[calls.size() - 5], "line 372 328 372 328");
}

TEST_F(CanvasPaintTest, TheCanvasPaintEventReachesTheHandler)
{
    QWidget& canvas = window->Canvas1()->widget();
    // Halfway along the line from the event (372, 328) down to the level axis;
    // nothing else of the diagram comes near it.
    const QPoint onLine(372, 364);

    const QImage plain = canvas.grab().toImage();
    EXPECT_EQ(plain.pixelColor(onLine), QColor(Qt::white));
    EXPECT_EQ(plain.pixelColor(5, 5), QColor(Qt::white)) << "the white ground";
    EXPECT_EQ(readOuts(*window), std::vector<std::string>(8));

    inProjectingMode = true;
    Mx = 372;
    My = 328;
    const QImage marked = canvas.grab().toImage();
    EXPECT_LT(qGray(marked.pixel(onLine)), 128) << "the black projection line";
    EXPECT_EQ(readOuts(*window)[0], "14.00 ns");
    EXPECT_EQ(readOuts(*window)[7], "0.60 m");
}
} // namespace
