// Globals::Print on the real main window: what the drawing reads from the
// window's check boxes and sliders comes from the right controls, clicked and
// moved for real. The drawing itself is tested with the core.
#include "ClickIndicator.h"
#include "DiagramDrawings.h"
#include "Window1Fixture.h"

#include "Thing.h"

#include <string>
#include <vector>

namespace {
// The five settings of an object that the window's controls set. The defaults are a hidden object
// with no trace or shadow, length 144 and position 0, which is what a case expects of an object
// whose boxes it leaves alone.
struct ThingSettings {
    bool visible = false;
    bool trace = false;
    bool shadow = false;
    std::int64_t length = 144;
    std::int64_t position = 0;
};

// Builds a fresh Thing with the given index, colour and settings, draws it into a
// RecordingGraphics and returns the recorded calls. The printed drawing is therefore checked
// against what Thing::Draw produces for the same settings, not against a hand-written list.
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

// Colours built from the components of blackThingGrey and redThingRed. They are both the colours
// the expected drawings use and the cl values the global objects must hold.
const Color blackRod = RGB(blackThingGrey.r, blackThingGrey.g, blackThingGrey.b);
const Color redRod = RGB(redThingRed.r, redThingRed.g, redThingRed.b);

class GlobalsPrintTest : public OpenWindow1Fixture {
protected:
    static Calls print() { return printedCalls(); }

    // A real click on the box, near its indicator.
    void click(const Ref<CheckBox>& box) const
    {
        // The value is read before the click so that the assertion proves this click on the
        // indicator toggled this box; a click that missed fails with the box's name.
        const bool before = box->Value();
        clickIndicator(box->widget());
        ASSERT_NE(box->Value(), before) << box->Name();
    }

};

TEST_F(GlobalsPrintTest, WithTheStartValuesCirclesAndBothSystemsOnly)
{
    // At start both objects are hidden, so the printout holds only the circles about {300, 400}
    // and the two start systems.
    EXPECT_EQ(print(), concat({circles({300, 400}), startSystems()}));

    EXPECT_EQ(Globals::myBlackSys->sinPhiTime, 0.6);
    EXPECT_EQ(Globals::myBlackSys->sinPhiSpace, 0);
    EXPECT_EQ(Globals::myRedSys->sinPhiTime, 0);
    EXPECT_EQ(Globals::myRedSys->sinPhiSpace, 0.6);
    EXPECT_FALSE(Globals::myBlackThing->isVisible);
    EXPECT_FALSE(Globals::myRedThing->isVisible);
}

TEST_F(GlobalsPrintTest, TheLightConeBoxShowsTheConeAndClearedTakesItAway)
{
    const Pt origin{300, 400};
    // CheckBox7 adds the light cone about the same origin; a second click clears it, and the
    // printout returns to the start drawing.
    click(window->CheckBox7());
    EXPECT_EQ(print(), concat({circles(origin), lightCone(origin, {{{900, 100}, {-300, 700}, {600, 1000}, {0, -200}}}),
                               startSystems()}));

    click(window->CheckBox7());
    EXPECT_EQ(print(), concat({circles(origin), startSystems()}));
}

struct ObjectsCase {
    const char* label;
    std::vector<const char*> boxes;
    // Slider values, set after the boxes. The cases expect a length of 24 per length step (6 gives
    // 144, 1 gives 24, 9 gives 216), and a position equal to the position slider's value.
    std::int64_t blackLength, blackPos, redLength, redPos; // slider values
    ThingSettings black, red;
};

class GlobalsPrintObjectsTest : public GlobalsPrintTest, public ::testing::WithParamInterface<ObjectsCase> {};

// Clicks the case's boxes in order and sets the four sliders, then checks the printout. It then
// compares each global object field by field, so that a failure names the field and the object.
TEST_P(GlobalsPrintObjectsTest, TheObjectsFollowTheirControlsAtTheMomentOfTheCall)
{
    const ObjectsCase& c = GetParam();
    for (const char* name : c.boxes)
        click(window->ControlAs<CheckBox>(name));
    window->BlackLengthSlider()->setValue(c.blackLength);
    window->BlackPosSlider()->setValue(c.blackPos);
    window->RedLengthSlider()->setValue(c.redLength);
    window->RedPosSlider()->setValue(c.redPos);

    // Order of the printout: circles, systems, then the black object (index 0) before the red one
    // (index 1).
    EXPECT_EQ(print(), concat({circles({300, 400}), startSystems(), thing(0, blackRod, c.black), thing(1, redRod, c.red)}));

    const auto check = [](const Thing& drawn, const ThingSettings& want) {
        EXPECT_EQ(drawn.isVisible, want.visible);
        EXPECT_EQ(drawn.hasTrace, want.trace);
        EXPECT_EQ(drawn.hasShadow, want.shadow);
        EXPECT_EQ(drawn.length, want.length);
        EXPECT_EQ(drawn.position, want.position);
    };
    {
        // Labels the checks below, so that the same lambda's failures show which object they came
        // from.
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

// Each case's label is its test name. "traceAndShadowOfAHiddenRod" shows that trace and shadow are
// set from their boxes even while the object's own box leaves it hidden.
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

} // namespace
