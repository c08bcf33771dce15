// The whole diagram as Globals::Print draws it from the real main window:
// circles, light cone, both systems and both objects, in that order, with the
// object settings taken from the window's controls at the moment of the call.
#include "ClickIndicator.h"
#include "Window1Fixture.h"

#include "KoordSys.h"
#include "RecordingGraphics.h"
#include "Thing.h"

#include <QTest>

#include <string>
#include <vector>

namespace {
using Calls = std::vector<std::string>;

std::string n(std::int64_t v) { return std::to_string(v); }

void append(Calls& to, const Calls& more) { to.insert(to.end(), more.begin(), more.end()); }

// The ten grey circles of radius 1 to 10 ticks around the origin.
Calls circlesAround(std::int64_t nx, std::int64_t ny)
{
    Calls calls{"color 220 220 220 0"};
    for (std::int64_t i = 1; i <= 10; ++i)
        calls.push_back("oval " + n(nx - 72 * i) + " " + n(ny - 72 * i) + " " + n(144 * i) + " " + n(144 * i));
    return calls;
}

// The two light lines through the origin, each drawn as two halves.
Calls lightCone(std::int64_t nx, std::int64_t ny, std::int64_t k)
{
    const std::string from = "line " + n(nx) + " " + n(ny) + " ";
    return {"color 80 80 222 0",
            "pen 1",
            from + n(nx + 600) + " " + n(ny - k),
            from + n(nx - 600) + " " + n(ny + k),
            from + n(nx + k) + " " + n(ny + 600),
            from + n(nx - k) + " " + n(ny - 600)};
}

// A coordinate system's own drawing, which its own tests pin down; here it
// only has to appear with the right colour and tilts in the right place.
Calls system(Color colour, double timeTilt, double spaceTilt)
{
    KoordSys sys;
    sys.cl = colour;
    sys.sinPhiTime = timeTilt;
    sys.sinPhiSpace = spaceTilt;
    RecordingGraphics g;
    sys.Draw(g);
    return g.calls();
}

struct ThingSettings {
    bool visible = false;
    bool trace = false;
    bool shadow = false;
    std::int64_t length = 144;
    std::int64_t position = 0;
};

Calls thing(std::int64_t index, Color colour, const ThingSettings& s)
{
    Thing t;
    t.index = index;
    t.cl = colour;
    t.isVisible = s.visible;
    t.hasTrace = s.trace;
    t.hasShadow = s.shadow;
    t.length = s.length;
    t.position = s.position;
    RecordingGraphics g;
    t.Draw(g);
    return g.calls();
}

const Color black = RGB(0, 0, 0);
const Color red = RGB(255, 0, 0);
const Color blackRod = RGB(100, 100, 100);
const Color redRod = RGB(200, 0, 0);

class GlobalsPrintTest : public Window1Fixture {
protected:
    void SetUp() override
    {
        Window1Fixture::SetUp();
        window = openMainWindow();
        ASSERT_TRUE(window);
    }

    void TearDown() override
    {
        window = nullptr;
        Window1Fixture::TearDown();
    }

    Calls print() const
    {
        RecordingGraphics g;
        Globals::Print(g);
        return g.calls();
    }

    // A real click on the box, near its indicator.
    void click(const Ref<CheckBox>& box) const
    {
        const bool before = box->Value();
        clickIndicator(box->widget());
        ASSERT_NE(box->Value(), before) << box->Name();
    }

    Ref<Window1> window;
};

TEST_F(GlobalsPrintTest, WithTheStartValuesCirclesAndBothSystemsOnly)
{
    const Calls blackSys = system(black, 0.6, 0);
    const Calls redSys = system(red, 0, 0.6);
    ASSERT_FALSE(blackSys.empty());
    ASSERT_NE(blackSys, redSys);

    Calls expected = circlesAround(300, 400);
    append(expected, blackSys);
    append(expected, redSys);
    EXPECT_EQ(print(), expected);

    EXPECT_EQ(Globals::myBlackSys->sinPhiTime, 0.6);
    EXPECT_EQ(Globals::myBlackSys->sinPhiSpace, 0);
    EXPECT_EQ(Globals::myRedSys->sinPhiTime, 0);
    EXPECT_EQ(Globals::myRedSys->sinPhiSpace, 0.6);
    EXPECT_FALSE(Globals::myBlackThing->isVisible);
    EXPECT_FALSE(Globals::myRedThing->isVisible);
}

TEST_F(GlobalsPrintTest, EveryCallDrawsTheSameAgain)
{
    const Calls first = print();
    EXPECT_EQ(print(), first);
}

struct ConeCase {
    double sinPhi;
    std::int64_t nx, ny;
    std::int64_t k;
};

class GlobalsPrintConeTest : public GlobalsPrintTest, public ::testing::WithParamInterface<ConeCase> {};

TEST_P(GlobalsPrintConeTest, TheLightConeComesBetweenTheCirclesAndTheSystems)
{
    const ConeCase c = GetParam();
    Globals::sinPhi = c.sinPhi;
    Globals::Nx = c.nx;
    Globals::Ny = c.ny;
    click(window->CheckBox7());

    Calls expected = circlesAround(c.nx, c.ny);
    append(expected, lightCone(c.nx, c.ny, c.k));
    append(expected, system(black, c.sinPhi, 0));
    append(expected, system(red, 0, c.sinPhi));
    EXPECT_EQ(print(), expected);
}

INSTANTIATE_TEST_SUITE_P(Speeds, GlobalsPrintConeTest,
                         ::testing::Values(ConeCase{0.6, 300, 400, 300}, ConeCase{0, 300, 400, 600},
                                           ConeCase{-0.6, 300, 400, 1200}, ConeCase{0.95, 300, 400, 96},
                                           ConeCase{-0.95, 300, 400, 3747}, ConeCase{0.6, 250, 310, 300}));

TEST_F(GlobalsPrintTest, TheConeGoesAgainWhenItsBoxIsCleared)
{
    click(window->CheckBox7());
    click(window->CheckBox7());
    Calls expected = circlesAround(300, 400);
    append(expected, system(black, 0.6, 0));
    append(expected, system(red, 0, 0.6));
    EXPECT_EQ(print(), expected);
}

TEST_F(GlobalsPrintTest, InTheRedFrameTheSystemsSwapTheirTilts)
{
    Globals::ourSystem = 1;
    Globals::sinPhi = -0.6;
    Calls expected = circlesAround(300, 400);
    append(expected, system(black, 0, -0.6));
    append(expected, system(red, -0.6, 0));
    EXPECT_EQ(print(), expected);

    EXPECT_EQ(Globals::myBlackSys->sinPhiTime, 0);
    EXPECT_EQ(Globals::myBlackSys->sinPhiSpace, -0.6);
    EXPECT_EQ(Globals::myRedSys->sinPhiTime, -0.6);
    EXPECT_EQ(Globals::myRedSys->sinPhiSpace, 0);
}

// Which boxes the user ticks and where the sliders stand, and what each
// object must then be drawn with.
struct ObjectsCase {
    const char* label;
    std::vector<const char*> boxes;
    std::int64_t blackLength, blackPos, redLength, redPos; // slider values
    ThingSettings black, red;
};

class GlobalsPrintObjectsTest : public GlobalsPrintTest, public ::testing::WithParamInterface<ObjectsCase> {};

TEST_P(GlobalsPrintObjectsTest, TheObjectsFollowTheirControlsAtTheMomentOfTheCall)
{
    const ObjectsCase& c = GetParam();
    for (const char* name : c.boxes)
        click(window->ControlAs<CheckBox>(name));
    window->BlackLengthSlider()->setValue(c.blackLength);
    window->BlackPosSlider()->setValue(c.blackPos);
    window->RedLengthSlider()->setValue(c.redLength);
    window->RedPosSlider()->setValue(c.redPos);

    const Calls blackThing = thing(0, blackRod, c.black);
    const Calls redThing = thing(1, redRod, c.red);
    Calls expected = circlesAround(300, 400);
    append(expected, system(black, 0.6, 0));
    append(expected, system(red, 0, 0.6));
    append(expected, blackThing);
    append(expected, redThing);
    EXPECT_EQ(print(), expected);

    const auto check = [](const Thing& drawn, const ThingSettings& want) {
        EXPECT_EQ(drawn.isVisible, want.visible);
        EXPECT_EQ(drawn.hasTrace, want.trace);
        EXPECT_EQ(drawn.hasShadow, want.shadow);
        EXPECT_EQ(drawn.length, want.length);
        EXPECT_EQ(drawn.position, want.position);
    };
    {
        SCOPED_TRACE("black object");
        check(*Globals::myBlackThing, c.black);
        EXPECT_EQ(Globals::myBlackThing->index, 0);
        EXPECT_EQ(Globals::myBlackThing->cl, blackRod);
    }
    {
        SCOPED_TRACE("red object");
        check(*Globals::myRedThing, c.red);
        EXPECT_EQ(Globals::myRedThing->index, 1);
        EXPECT_EQ(Globals::myRedThing->cl, redRod);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, GlobalsPrintObjectsTest,
    ::testing::Values(
        ObjectsCase{"blackRodOnly", {"CheckBox1"}, 6, 1, 6, 0, {true, false, false, 144, 1}, {false, false, false, 144, 0}},
        ObjectsCase{"blackWithTraceAndShadow",
                    {"CheckBox1", "CheckBox2", "CheckBox3"},
                    6, 1, 6, 0,
                    {true, true, true, 144, 1},
                    {false, false, false, 144, 0}},
        ObjectsCase{"blackTraceOnly", {"CheckBox1", "CheckBox2"}, 6, 1, 6, 0, {true, true, false, 144, 1}, {}},
        // CheckBox6 stands above CheckBox5 and is the red trace; CheckBox5 is the red shadow.
        ObjectsCase{"redTraceOnly", {"CheckBox4", "CheckBox6"}, 6, 1, 6, 0, {false, false, false, 144, 1}, {true, true, false, 144, 0}},
        ObjectsCase{"redShadowOnly", {"CheckBox4", "CheckBox5"}, 6, 1, 6, 0, {false, false, false, 144, 1}, {true, false, true, 144, 0}},
        ObjectsCase{"traceAndShadowOfAHiddenRod", {"CheckBox2", "CheckBox3", "CheckBox5", "CheckBox6"}, 6, 1, 6, 0,
                    {false, true, true, 144, 1}, {false, true, true, 144, 0}},
        ObjectsCase{"everythingWithOtherLengthsAndEnds",
                    {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6"},
                    1, 0, 9, 1,
                    {true, true, true, 24, 0},
                    {true, true, true, 216, 1}}),
    [](const ::testing::TestParamInfo<ObjectsCase>& testInfo) { return std::string(testInfo.param.label); });

TEST_F(GlobalsPrintTest, ObjectsAndConeTogetherKeepTheirOrder)
{
    for (const char* name : {"CheckBox1", "CheckBox4", "CheckBox7"})
        click(window->ControlAs<CheckBox>(name));
    Calls expected = circlesAround(300, 400);
    append(expected, lightCone(300, 400, 300));
    append(expected, system(black, 0.6, 0));
    append(expected, system(red, 0, 0.6));
    append(expected, thing(0, blackRod, {true, false, false, 144, 1}));
    append(expected, thing(1, redRod, {true, false, false, 144, 0}));
    EXPECT_EQ(print(), expected);
}
} // namespace
