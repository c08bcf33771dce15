/*
 * Checks Globals::Print, which draws the whole diagram into a Graphics from the shared state and
 * the main window's controls. It draws grey circles around the origin, the light cone when
 * CheckBox7 is on, the black and then the red system, and then the objects. MainWindowStandIn
 * supplies only those controls; opening it runs InitGlobals, which creates the systems, objects
 * and printer setup and takes the canvas size. printedCalls records the calls, and the tests
 * compare them with lists built by the drawing helpers. A window must be open before Print, so
 * PrintTest opens one in SetUp, and MainWindowTest closes it before the globals are reset.
 */
#include "DiagramTestSupport.h"

#include "CheckBox.h"
#include "KoordSys.h"
#include "RuntimeException.h"
#include "Slider.h"
#include "Thing.h"
#include "Window.h"
#include "WindowSettle.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::PrintTo;

// Just the controls the diagram reads, under the main window's class name, so
// the diagram finds them as it finds the real ones.
class MainWindowStandIn : public Window {
public:
    MainWindowStandIn() : Window(Globals::mainWindowClass) {}

protected:
    void Layout() override
    {
        ApplyLayout(WindowRecord{.width = 894, .height = 781, .title = "Diagram", .visible = false, .menuBarVisible = false});
    }

    void CreateControls() override { BuildControls(records, {}); }

    // As the real window does: the set-up runs from the open event.
    void Event_Open() override { Globals::InitGlobals(); }

private:
    // The check boxes share column 700 and are stacked by their top; tests find them by name and
    // switch them with check.
    static ControlRecord box(const char* name, int top)
    {
        return {.kind = ControlKind::CheckBox, .name = name, .parent = nullptr, .left = 700, .top = top, .width = 100, .height = 20};
    }
    static ControlRecord slider(const char* name, int top, std::int64_t value, std::int64_t minimum, std::int64_t maximum)
    {
        return {.kind = ControlKind::Slider, .name = name, .parent = nullptr, .left = 700, .top = top, .width = 84, .height = 24,
                .value = value, .minimum = minimum, .maximum = maximum};
    }

    // The canvas is 636 by 553, the size InitGlobals records as gw and gh. The length sliders run
    // 1 to 9 and start at 6, and the position sliders run 0 to 1 and start at 1.
    inline static const std::array<ControlRecord, 12> records{{
        {.kind = ControlKind::Canvas, .name = "Canvas1", .parent = nullptr, .left = 33, .top = 35, .width = 636, .height = 553},
        box("CheckBox1", 10),
        box("CheckBox2", 40),
        box("CheckBox3", 70),
        box("CheckBox4", 100),
        box("CheckBox5", 130),
        box("CheckBox6", 160),
        box("CheckBox7", 190),
        slider("BlackLengthSlider", 220, 6, 1, 9),
        slider("BlackPosSlider", 250, 1, 0, 1),
        slider("RedLengthSlider", 280, 6, 1, 9),
        slider("RedPosSlider", 310, 1, 0, 1),
    }};
};

class MainWindowTest : public DiagramTest {
protected:
    void TearDown() override
    {
        // window_ stays null in tests that never open a window.
        if (window_)
            window_->Close();
        window_.reset();
        // Let the closed window and its Qt host go before the next test.
        settle();
        // The globals are reset only after the window and its host have gone.
        DiagramTest::TearDown();
    }

    void open()
    {
        window_ = std::make_shared<MainWindowStandIn>();
        // Construct leads to the open event, so InitGlobals runs here, as the next test shows.
        window_->Construct();
    }

    // Passing false turns the box off; Print reads the box on its next call.
    void check(const char* name, bool on = true) { window_->ControlAs<CheckBox>(name)->setValue(on); }
    void slide(const char* name, std::int64_t value) { window_->ControlAs<Slider>(name)->setValue(value); }

    static Calls print() { return printedCalls(); }

    std::shared_ptr<MainWindowStandIn> window_;
};

// Opening overwrites everything preset here except stUnits. gw and gh become the canvas size, both
// modes are cleared, and step 0 is applied, giving 3 mm and 10 ps.
TEST_F(MainWindowTest, OpeningTheMainWindowSetsTheDiagramUp)
{
    Globals::gw = 1;
    Globals::gh = 2;
    Globals::inProjectingMode = true;
    Globals::inKoordDragMode = true;
    Globals::stUnits = 0;
    open();

    ASSERT_TRUE(Globals::myBlackSys && Globals::myRedSys && Globals::myBlackThing && Globals::myRedThing);
    EXPECT_TRUE(Globals::myPrinterSetup);
    EXPECT_EQ(Globals::myBlackSys->cl, RGB(0, 0, 0));
    EXPECT_EQ(Globals::myRedSys->cl, RGB(255, 0, 0));
    EXPECT_EQ(Globals::myBlackThing->cl, RGB(100, 100, 100));
    EXPECT_EQ(Globals::myBlackThing->index, 0);
    EXPECT_EQ(Globals::myRedThing->cl, RGB(200, 0, 0));
    EXPECT_EQ(Globals::myRedThing->index, 1);
    EXPECT_EQ(Globals::myRedThing->position, 2);
    EXPECT_EQ(Globals::gw, 636);
    EXPECT_EQ(Globals::gh, 553);
    EXPECT_FALSE(Globals::inProjectingMode);
    EXPECT_FALSE(Globals::inKoordDragMode);
    EXPECT_EQ(Globals::x_Val, 3);
    EXPECT_EQ(Globals::x_units, " mm");
    EXPECT_EQ(Globals::y_val, 10);
    EXPECT_EQ(Globals::y_units, " ps");
    EXPECT_EQ(Globals::stUnits, 0);
}

// The old objects are held here, so the new ones cannot reuse their addresses, and that keeps the
// inequality checks meaningful.
TEST_F(MainWindowTest, InitGlobalsReplacesEveryObject)
{
    open();
    const auto blackSys = Globals::myBlackSys;
    const auto redSys = Globals::myRedSys;
    const auto blackThing = Globals::myBlackThing;
    const auto redThing = Globals::myRedThing;
    const auto setup = Globals::myPrinterSetup;
    Globals::InitGlobals();
    EXPECT_NE(Globals::myBlackSys.get(), blackSys.get());
    EXPECT_NE(Globals::myRedSys.get(), redSys.get());
    EXPECT_NE(Globals::myBlackThing.get(), blackThing.get());
    EXPECT_NE(Globals::myRedThing.get(), redThing.get());
    EXPECT_NE(Globals::myPrinterSetup.get(), setup.get());
}

TEST_F(DiagramTest, InitGlobalsWithoutTheMainWindowRaisesNilObject)
{
    EXPECT_THROW(Globals::InitGlobals(), NilObjectException);
}

// All four objects exist, so the exception comes from the missing window, and it is raised before
// the first drawing call.
TEST_F(DiagramTest, PrintWithoutTheMainWindowRaisesNilObjectAndDrawsNothing)
{
    Globals::myBlackSys = New<KoordSys>();
    Globals::myRedSys = New<KoordSys>();
    Globals::myBlackThing = New<Thing>();
    Globals::myRedThing = New<Thing>();
    RecordingGraphics g;
    EXPECT_THROW(Globals::Print(g), NilObjectException);
    EXPECT_EQ(g.calls(), Calls{});
}

// Once closed, the window is no longer found by Print.
TEST_F(MainWindowTest, PrintAfterTheMainWindowClosedRaisesNilObject)
{
    open();
    window_->Close();
    RecordingGraphics g;
    EXPECT_THROW(Globals::Print(g), NilObjectException);
    EXPECT_EQ(g.calls(), Calls{});
}

class PrintTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        open();
    }
};

// Both systems with the given tilts, as their own drawing makes them.
Calls systemsTilted(double blackTime, double blackSpace, double redTime, double redSpace)
{
    // Black first, then red, in the order Print draws them.
    return concat({drawnSystem(black, blackTime, blackSpace), drawnSystem(red, redTime, redSpace)});
}

// The first call sets light grey, and ten ovals follow. The first has radius 72 about (300, 400),
// giving 228 328 144 144, and the tenth has radius 720, giving -420 -320 1440 1440.
TEST_F(PrintTest, StartValuesDrawCirclesAndBothSystemsOnly)
{
    const Calls calls = print();
    Calls expected = circles({300, 400});
    append(expected, startSystems());
    EXPECT_EQ(calls, expected);

    ASSERT_GE(calls.size(), 11u);
    EXPECT_EQ(calls[0], "color 220 220 220 0");
    EXPECT_EQ(calls[1], "oval 228 328 144 144");
    EXPECT_EQ(calls[10], "oval -420 -320 1440 1440");
}

TEST_F(PrintTest, CirclesFollowTheOrigin)
{
    Globals::Nx = 500;
    Globals::Ny = 100;
    const Calls calls = print();
    Calls expected = circles({500, 100});
    append(expected, systemsTilted(0.6, 0, 0, 0.6));
    EXPECT_EQ(calls, expected);
}

struct TiltCase {
    const char* name;
    std::int64_t ourSystem;
    double sinPhi;
    double blackTime, blackSpace, redTime, redSpace;
};

class PrintTilts : public PrintTest, public ::testing::WithParamInterface<TiltCase> {};

// Our frame gets the tilted time axis, the other frame the tilted space axis.
TEST_P(PrintTilts, GiveEachSystemItsTilts)
{
    const TiltCase& c = GetParam();
    Globals::ourSystem = c.ourSystem;
    Globals::sinPhi = c.sinPhi;
    const Calls calls = print();

    EXPECT_EQ(Globals::myBlackSys->sinPhiTime, c.blackTime);
    EXPECT_EQ(Globals::myBlackSys->sinPhiSpace, c.blackSpace);
    EXPECT_EQ(Globals::myRedSys->sinPhiTime, c.redTime);
    EXPECT_EQ(Globals::myRedSys->sinPhiSpace, c.redSpace);
    Calls expected = circles({300, 400});
    append(expected, systemsTilted(c.blackTime, c.blackSpace, c.redTime, c.redSpace));
    EXPECT_EQ(calls, expected);
}

// Frame 0 is black, and any other number is handled as red. The sign of the speed is carried over
// unchanged. At speed 0 every axis is untilted, and red, drawn second, lays its ticks over
// black's.
INSTANTIATE_TEST_SUITE_P(Cases, PrintTilts,
                         ::testing::Values(TiltCase{"blackFrame", 0, 0.6, 0.6, 0, 0, 0.6},
                                           TiltCase{"redFrame", 1, 0.6, 0, 0.6, 0.6, 0},
                                           TiltCase{"redFrameNegativeSpeed", 1, -0.6, 0, -0.6, -0.6, 0},
                                           TiltCase{"anyOtherFrameNumberIsRed", 2, 0.6, 0, 0.6, 0.6, 0},
                                           TiltCase{"noSpeedRedTicksOverBlack", 0, 0, 0, 0, 0, 0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct ConeCase {
    const char* name;
    double sinPhi;
    Pt origin;
    std::array<Pt, 4> ends;
};

class PrintLightCone : public PrintTest, public ::testing::WithParamInterface<ConeCase> {};

TEST_P(PrintLightCone, DrawsFourLinesFromTheOriginBeneathTheSystems)
{
    const ConeCase& c = GetParam();
    Globals::sinPhi = c.sinPhi;
    Globals::Nx = c.origin.x;
    Globals::Ny = c.origin.y;
    check("CheckBox7");

    Calls expected = circles(c.origin);
    append(expected, lightCone(c.origin, c.ends));
    append(expected, systemsTilted(c.sinPhi, 0, 0, c.sinPhi));
    EXPECT_EQ(print(), expected);
}

// The lines have slopes k and 1/k, with k = sqrt((1 - s) / (1 + s)), rounded to whole pixels.
// Speed 0.6 gives k = 0.5, so the first end lies 600 right and 300 up at (900, 100), and the third
// lies 300 right and 600 down at (600, 1000). The first two ends always lie 600 pixels to either
// side, and the last two 600 below or above.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintLightCone,
    ::testing::Values(
        ConeCase{"speed0_6", 0.6, {300, 400}, {{{900, 100}, {-300, 700}, {600, 1000}, {0, -200}}}},
        ConeCase{"speed0", 0, {300, 400}, {{{900, -200}, {-300, 1000}, {900, 1000}, {-300, -200}}}},
        ConeCase{"speedMinus0_6", -0.6, {300, 400}, {{{900, -800}, {-300, 1600}, {1500, 1000}, {-900, -200}}}},
        ConeCase{"speed0_95", 0.95, {300, 400}, {{{900, 304}, {-300, 496}, {396, 1000}, {204, -200}}}},
        ConeCase{"speedMinus0_95", -0.95, {300, 400}, {{{900, -3347}, {-300, 4147}, {4047, 1000}, {-3447, -200}}}},
        ConeCase{"movedOrigin", 0.6, {200, 300}, {{{800, 0}, {-400, 600}, {500, 900}, {-100, -300}}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Lists the check boxes to turn on, the four slider values, and the calls that the objects alone
// should add after the systems.
struct ObjectCase {
    const char* name;
    std::vector<const char*> boxesOn;
    std::int64_t blackLength, blackPosition, redLength, redPosition;
    Calls objects;
};

class PrintObjects : public PrintTest, public ::testing::WithParamInterface<ObjectCase> {};

// The objects come last and show what their controls show at the moment of the call.
TEST_P(PrintObjects, FollowTheirControls)
{
    const ObjectCase& c = GetParam();
    for (const char* name : c.boxesOn)
        check(name);
    slide("BlackLengthSlider", c.blackLength);
    slide("BlackPosSlider", c.blackPosition);
    slide("RedLengthSlider", c.redLength);
    slide("RedPosSlider", c.redPosition);

    Calls expected = circles({300, 400});
    append(expected, startSystems());
    append(expected, c.objects);
    EXPECT_EQ(print(), expected);
}

// CheckBox1 and CheckBox4 show the black and the red object. CheckBox2 and CheckBox3 give black
// its trace and shadow, and CheckBox6 and CheckBox5 give red its trace and shadow. Each length
// step adds 30 pixels: red's level line grows 30 across, and black's sloped line grows 24 across
// and 18 down, so length 9 spans 216 by 162.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintObjects,
    ::testing::Values(
        ObjectCase{"redTraceFromCheckBox6", {"CheckBox4", "CheckBox6"}, 6, 1, 1, 0,
                   expectedThing({redThingRed, {{313, 342}, {343, 342}}, Seg{{913, -458}, {-287, 1142}}, std::nullopt})},
        ObjectCase{"redShadowFromCheckBox5", {"CheckBox4", "CheckBox5"}, 6, 1, 1, 0,
                   expectedThing({redThingRed,
                                  {{313, 342}, {343, 342}},
                                  std::nullopt,
                                  ShadowDrawing{{{{{324, 328}, {324, 400}}, {{343, 342}, {343, 400}}, {{343, 342}, {324, 328}}}},
                                                {{324, 400}, {343, 400}}}})},
        ObjectCase{"blackTraceFromCheckBox2", {"CheckBox1", "CheckBox2"}, 9, 0, 6, 1,
                   expectedThing({blackThingGrey, {{84, 148}, {300, 310}}, Seg{{84, 0}, {84, 553}}, std::nullopt})},
        ObjectCase{"blackShadowFromCheckBox3", {"CheckBox1", "CheckBox3"}, 9, 0, 6, 1,
                   expectedThing({blackThingGrey,
                                  {{84, 148}, {300, 310}},
                                  std::nullopt,
                                  ShadowDrawing{{{{{84, 310}, {119, 264}}, {{300, 310}, {257, 368}}, {{300, 310}, {84, 310}}}},
                                                {{119, 264}, {257, 368}}}})},
        ObjectCase{"bothVisibleBlackFirst", {"CheckBox4", "CheckBox1"}, 6, 1, 6, 1,
                   concat({expectedThing({blackThingGrey, {{300, 310}, {444, 418}}, std::nullopt, std::nullopt}),
                           expectedThing({redThingRed, {{343, 342}, {523, 342}}, std::nullopt, std::nullopt})})},
        ObjectCase{"flagsWithoutVisibilityDrawNothing", {"CheckBox2", "CheckBox3", "CheckBox5", "CheckBox6"}, 6, 1, 6, 1,
                   Calls{}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// After the first call the cone and the red object are turned on, and the second call shows both,
// so nothing is kept from the first. Index 11 comes right after the grey colour call and the ten
// ovals.
TEST_F(PrintTest, EachCallReadsTheControlsAfresh)
{
    print();
    check("CheckBox4");
    check("CheckBox7");
    slide("RedLengthSlider", 1);
    slide("RedPosSlider", 0);
    const Calls calls = print();
    ASSERT_GE(calls.size(), 12u);
    EXPECT_EQ(calls[11], colorCall(lightConeBlue));
    // The red object's line is drawn with pen 2, and the pen goes back to 1 afterwards.
    const Calls redObject(calls.end() - 4, calls.end());
    EXPECT_EQ(redObject, (Calls{penCall(2), colorCall(redThingRed), "line 313 342 343 342", penCall(1)}));
}

// A call leaves nothing behind that changes the next drawing.
TEST_F(PrintTest, EveryCallDrawsTheSameAgain)
{
    check("CheckBox1");
    check("CheckBox7");
    const Calls first = print();
    EXPECT_EQ(print(), first);
}

// The expected order is circles, then cone, then both systems, then the black object, and then the
// red one.
TEST_F(PrintTest, ObjectsAndConeTogetherKeepTheirOrder)
{
    for (const char* name : {"CheckBox1", "CheckBox4", "CheckBox7"})
        check(name);
    const Pt origin{300, 400};
    EXPECT_EQ(print(), concat({circles(origin), lightCone(origin, {{{900, 100}, {-300, 700}, {600, 1000}, {0, -200}}}),
                               startSystems(),
                               expectedThing({blackThingGrey, {{300, 310}, {444, 418}}, std::nullopt, std::nullopt}),
                               expectedThing({redThingRed, {{343, 342}, {523, 342}}, std::nullopt, std::nullopt})}));
}

} // namespace
