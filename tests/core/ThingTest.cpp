/*
 * Checks the Graphics calls Thing::Draw makes, as RecordingGraphics records them, for each setting
 * of the globals and flags it reads. drawThing writes sinPhi, theTime and ourSystem into Globals,
 * builds a Thing from a Setting and returns the recorded calls. Setting starts from a rod of
 * length 144 at rest in our frame, and atRestInOurFrame, atRestInOtherFrame and with derive each
 * case from it. The suites compare positions 0 and 1 with the rod, trace and shadow that
 * expectedThing builds, show that a hidden thing draws nothing and that other positions set only
 * pen and colour, and check a new Thing's start values.
 */
#include "DiagramTestSupport.h"

#include "Thing.h"

#include <cstdint>
#include <string>

namespace {

using ::PrintTo;

// Defaults give a visible thing at position 1 with trace and shadow, and index 0 equal to
// ourSystem 0, so it counts as at rest in our frame; surfaceHeight goes to RecordingGraphics, and
// in our frame the trace runs from y 0 to it, 553 or 1100 in the cases.
struct Setting {
    double sinPhi = 0.6;
    std::int64_t theTime = 72;
    std::int64_t ourSystem = 0;
    std::int64_t index = 0;
    std::int64_t position = 1;
    bool visible = true;
    bool trace = true;
    bool shadow = true;
    Rgb color = blackThingGrey;
    double surfaceHeight = 553;
};

// Globals are written on every call because they outlast a case, so a later case would otherwise
// inherit an earlier one's time or frame; length is always 144, the value the expected coordinates
// assume.
Calls drawThing(const Setting& s)
{
    Globals::sinPhi = s.sinPhi;
    Globals::theTime = s.theTime;
    Globals::ourSystem = s.ourSystem;
    Thing thing;
    thing.index = s.index;
    thing.position = s.position;
    thing.length = 144;
    thing.isVisible = s.visible;
    thing.hasTrace = s.trace;
    thing.hasShadow = s.shadow;
    thing.cl = RGB(s.color.r, s.color.g, s.color.b);
    RecordingGraphics g(s.surfaceHeight);
    thing.Draw(g);
    return g.calls();
}

Setting atRestInOurFrame(std::int64_t position)
{
    Setting s;
    s.position = position;
    return s;
}

// Index 1 against the default ourSystem 0 puts the thing in the other frame; red marks it, though
// only the index decides the frame, as redObjectInRedFrameIsAtRestInOurs shows.
Setting atRestInOtherFrame(std::int64_t position)
{
    Setting s;
    s.index = 1;
    s.position = position;
    s.color = redThingRed;
    return s;
}

// Takes the base Setting by value, so the change edits a copy and each case can start from the
// same helper result.
template <class Change>
Setting with(Setting s, Change change)
{
    change(s);
    return s;
}

// A named case: the Setting to draw and the rod, trace and shadow that expectedThing turns into
// calls; name becomes the test's name.
struct ThingCase {
    const char* name;
    Setting setting;
    ThingDrawing expected;
};

class ThingDraw : public DiagramTest, public ::testing::WithParamInterface<ThingCase> {};

TEST_P(ThingDraw, DrawsRodTraceAndShadow)
{
    // In the cases below, our frame's rod at position 1 runs from (300, 310) to (444, 418), and
    // position 0 ends where position 1 starts, at (300, 310); with theTime 0 the near end sits on
    // the origin (300, 400), theTime −144 moves everything below it, and a trace or shadow
    // switched off is std::nullopt in the expected drawing.
    EXPECT_EQ(drawThing(GetParam().setting), expectedThing(GetParam().expected));
}

// Rod length 144, sinPhi 0.6, theTime 72 and origin (300, 400) unless a case says otherwise.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThingDraw,
    ::testing::Values(
        ThingCase{"ourFramePosition1",
                  atRestInOurFrame(1),
                  {blackThingGrey,
                   {{300, 310}, {444, 418}},
                   Seg{{444, 0}, {444, 553}},
                   ShadowDrawing{{{{{300, 310}, {257, 368}}, {{444, 310}, {349, 437}}, {{300, 310}, {444, 310}}}},
                                 {{257, 368}, {349, 437}}}}},
        ThingCase{"ourFramePosition0",
                  atRestInOurFrame(0),
                  {blackThingGrey,
                   {{156, 202}, {300, 310}},
                   Seg{{156, 0}, {156, 553}},
                   ShadowDrawing{{{{{156, 310}, {165, 299}}, {{300, 310}, {257, 368}}, {{300, 310}, {156, 310}}}},
                                 {{165, 299}, {257, 368}}}}},
        ThingCase{"otherFramePosition0",
                  atRestInOtherFrame(0),
                  {redThingRed,
                   {{163, 342}, {343, 342}},
                   Seg{{763, -458}, {-437, 1142}},
                   ShadowDrawing{{{{{228, 256}, {228, 400}}, {{343, 342}, {343, 400}}, {{343, 342}, {228, 256}}}},
                                 {{228, 400}, {343, 400}}}}},
        ThingCase{"otherFramePosition1",
                  atRestInOtherFrame(1),
                  {redThingRed,
                   {{343, 342}, {523, 342}},
                   Seg{{1123, -458}, {-77, 1142}},
                   ShadowDrawing{{{{{343, 342}, {343, 400}}, {{458, 428}, {458, 400}}, {{343, 342}, {458, 428}}}},
                                 {{343, 400}, {458, 400}}}}},
        // The trace of a rod at rest in our frame spans the surface it is drawn on.
        ThingCase{"ourFrameTraceSpansATallerSurface",
                  with(atRestInOurFrame(1), [](Setting& s) { s.surfaceHeight = 1100; }),
                  {blackThingGrey,
                   {{300, 310}, {444, 418}},
                   Seg{{444, 0}, {444, 1100}},
                   ShadowDrawing{{{{{300, 310}, {257, 368}}, {{444, 310}, {349, 437}}, {{300, 310}, {444, 310}}}},
                                 {{257, 368}, {349, 437}}}}},
        // Whose frame is ours goes by index against ourSystem, not by colour.
        ThingCase{"redObjectInRedFrameIsAtRestInOurs",
                  with(atRestInOurFrame(1),
                       [](Setting& s) {
                           // Index 1 with ourSystem 1 match, so this red thing is drawn exactly as
                           // ourFramePosition1 apart from its colour.
                           s.index = 1;
                           s.ourSystem = 1;
                           s.color = redThingRed;
                       }),
                  {redThingRed,
                   {{300, 310}, {444, 418}},
                   Seg{{444, 0}, {444, 553}},
                   ShadowDrawing{{{{{300, 310}, {257, 368}}, {{444, 310}, {349, 437}}, {{300, 310}, {444, 310}}}},
                                 {{257, 368}, {349, 437}}}}},
        ThingCase{"blackObjectInRedFrameIsAtRestInTheOther",
                  with(atRestInOurFrame(0), [](Setting& s) { s.ourSystem = 1; }),
                  {blackThingGrey,
                   {{163, 342}, {343, 342}},
                   Seg{{763, -458}, {-437, 1142}},
                   ShadowDrawing{{{{{228, 256}, {228, 400}}, {{343, 342}, {343, 400}}, {{343, 342}, {228, 256}}}},
                                 {{228, 400}, {343, 400}}}}},
        ThingCase{"timeZeroOurFrameNearEndAndItsProjectionOnTheOrigin",
                  with(atRestInOurFrame(1), [](Setting& s) { s.theTime = 0; }),
                  {blackThingGrey,
                   {{300, 400}, {444, 508}},
                   Seg{{444, 0}, {444, 553}},
                   ShadowDrawing{{{{{300, 400}, {300, 400}}, {{444, 400}, {392, 469}}, {{300, 400}, {444, 400}}}},
                                 {{300, 400}, {392, 469}}}}},
        ThingCase{"timeZeroOtherFrameNearEndOnTheOrigin",
                  with(atRestInOtherFrame(0), [](Setting& s) { s.theTime = 0; }),
                  {redThingRed,
                   {{120, 400}, {300, 400}},
                   Seg{{720, -400}, {-480, 1200}},
                   ShadowDrawing{{{{{185, 314}, {185, 400}}, {{300, 400}, {300, 400}}, {{300, 400}, {185, 314}}}},
                                 {{185, 400}, {300, 400}}}}},
        ThingCase{"negativeTimeOurFrameBelowTheOrigin",
                  with(atRestInOurFrame(0), [](Setting& s) { s.theTime = -144; }),
                  {blackThingGrey,
                   {{156, 472}, {300, 580}},
                   Seg{{156, 0}, {156, 553}},
                   ShadowDrawing{{{{{156, 580}, {294, 396}}, {{300, 580}, {386, 465}}, {{300, 580}, {156, 580}}}},
                                 {{294, 396}, {386, 465}}}}},
        ThingCase{"negativeTimeOtherFrameBelowTheOrigin",
                  with(atRestInOtherFrame(1), [](Setting& s) { s.theTime = -144; }),
                  {redThingRed,
                   {{214, 515}, {394, 515}},
                   Seg{{994, -285}, {-206, 1315}},
                   ShadowDrawing{{{{{214, 515}, {214, 400}}, {{329, 601}, {329, 400}}, {{214, 515}, {329, 601}}}},
                                 {{214, 400}, {329, 400}}}}},
        ThingCase{"restingFramesAlikeOurFrame",
                  with(atRestInOurFrame(1), [](Setting& s) { s.sinPhi = 0; }),
                  {blackThingGrey,
                   {{300, 328}, {444, 328}},
                   Seg{{444, 0}, {444, 553}},
                   ShadowDrawing{{{{{300, 328}, {300, 400}}, {{444, 328}, {444, 400}}, {{300, 328}, {444, 328}}}},
                                 {{300, 400}, {444, 400}}}}},
        ThingCase{"restingFramesAlikeOtherFrame",
                  with(atRestInOtherFrame(1), [](Setting& s) { s.sinPhi = 0; }),
                  {redThingRed,
                   {{300, 328}, {444, 328}},
                   Seg{{444, -672}, {444, 1328}},
                   ShadowDrawing{{{{{300, 328}, {300, 400}}, {{444, 328}, {444, 400}}, {{300, 328}, {444, 328}}}},
                                 {{300, 400}, {444, 400}}}}},
        ThingCase{"ourFrameTraceOnly",
                  with(atRestInOurFrame(1), [](Setting& s) { s.shadow = false; }),
                  {blackThingGrey, {{300, 310}, {444, 418}}, Seg{{444, 0}, {444, 553}}, std::nullopt}},
        ThingCase{"otherFrameTraceOnly",
                  with(atRestInOtherFrame(0), [](Setting& s) { s.shadow = false; }),
                  {redThingRed, {{163, 342}, {343, 342}}, Seg{{763, -458}, {-437, 1142}}, std::nullopt}},
        ThingCase{"ourFrameShadowOnly",
                  with(atRestInOurFrame(0), [](Setting& s) { s.trace = false; }),
                  {blackThingGrey,
                   {{156, 202}, {300, 310}},
                   std::nullopt,
                   ShadowDrawing{{{{{156, 310}, {165, 299}}, {{300, 310}, {257, 368}}, {{300, 310}, {156, 310}}}},
                                 {{165, 299}, {257, 368}}}}},
        ThingCase{"otherFrameShadowOnly",
                  with(atRestInOtherFrame(1), [](Setting& s) { s.trace = false; }),
                  {redThingRed,
                   {{343, 342}, {523, 342}},
                   std::nullopt,
                   ShadowDrawing{{{{{343, 342}, {343, 400}}, {{458, 428}, {458, 400}}, {{343, 342}, {458, 428}}}},
                                 {{343, 400}, {458, 400}}}}},
        ThingCase{"rodAlone",
                  with(atRestInOurFrame(1),
                       [](Setting& s) {
                           // With both flags off the expected drawing holds the rod alone.
                           s.trace = false;
                           s.shadow = false;
                       }),
                  {blackThingGrey, {{300, 310}, {444, 418}}, std::nullopt, std::nullopt}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Only a name and a Setting, since every hidden case expects the same empty call list.
struct HiddenCase {
    const char* name;
    Setting setting;
};

class ThingHidden : public DiagramTest, public ::testing::WithParamInterface<HiddenCase> {};

// Not even the pen or the colour is touched.
TEST_P(ThingHidden, DrawsNothingAtAll)
{
    Setting s = GetParam().setting;
    // Forced off here so the cases can reuse the visible helpers; drawing must then stop before
    // even the pen and colour calls that other positions make.
    s.visible = false;
    EXPECT_EQ(drawThing(s), Calls{});
}

// Covers both frames, both flags off, and position 2, which when visible would still set pen and
// colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThingHidden,
    ::testing::Values(HiddenCase{"ourFrameEverythingOn", atRestInOurFrame(1)},
                      HiddenCase{"otherFrameEverythingOn", atRestInOtherFrame(0)},
                      HiddenCase{"flagsOff", with(atRestInOurFrame(0),
                                                  [](Setting& s) {
                                                      s.trace = false;
                                                      s.shadow = false;
                                                  })},
                      HiddenCase{"startPosition", with(atRestInOtherFrame(0), [](Setting& s) { s.position = 2; })}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct PositionCase {
    const char* name;
    Setting setting;
};

class ThingOtherPosition : public DiagramTest, public ::testing::WithParamInterface<PositionCase> {};

// Only positions 0 and 1 have a drawing; any other sets the pen and colour and stops.
TEST_P(ThingOtherPosition, SetsPenAndColourOnly)
{
    // Exactly these two calls as listed, pen size 2 and then the thing's own colour, with no rod,
    // trace or shadow after them.
    const Setting& s = GetParam().setting;
    EXPECT_EQ(drawThing(s), (Calls{penCall(2), colorCall(s.color)}));
}

// Position 2 is a new Thing's start value; −1 and 7 lie on either side of the drawn positions 0
// and 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThingOtherPosition,
    ::testing::Values(PositionCase{"ourFrameStartPosition", atRestInOurFrame(2)},
                      PositionCase{"otherFrameStartPosition", atRestInOtherFrame(2)},
                      PositionCase{"ourFrameNegative", atRestInOurFrame(-1)},
                      PositionCase{"otherFrameLarge", atRestInOtherFrame(7)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A default Thing starts hidden at position 2 with both flags off, so Draw records nothing;
// RecordingGraphics here is built without a surface height.
TEST_F(DiagramTest, NewThingHoldsItsStartValuesAndDrawsNothing)
{
    Thing thing;
    EXPECT_EQ(thing.length, 144);
    EXPECT_EQ(thing.position, 2);
    EXPECT_FALSE(thing.isVisible);
    EXPECT_FALSE(thing.hasShadow);
    EXPECT_FALSE(thing.hasTrace);
    RecordingGraphics g;
    thing.Draw(g);
    EXPECT_EQ(g.calls(), Calls{});
}

} // namespace
