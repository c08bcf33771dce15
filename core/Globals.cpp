/*
 * Holds the unit table and the routines that set up and draw the shared diagram state. InitGlobals
 * creates both coordinate systems, both objects and the page setup, applies the unit step and
 * reads the canvas size, so it has to run before Print, which dereferences those objects. Print
 * then sets each frame's axis tilts from ourSystem, copies the object settings from the main
 * window's controls, and draws the circles, the optional light lines, the two systems and finally
 * the two objects.
 */
#include "Globals.h"

#include "Graphics.h"
#include "MainWindowControls.h"
#include "NumberText.h"

#include <array>
#include <cmath>

namespace Globals {

namespace {
struct UnitRow {
    std::int64_t xVal;
    const char* xUnits;
    std::int64_t yVal;
    const char* yUnits;
};

// One tick of space is the distance light covers in one tick of time.
constexpr std::array<UnitRow, 10> unitTable{{
    {3, " mm", 10, " ps"},
    {3, " cm", 100, " ps"},
    {30, " cm", 1, " ns"},
    {3, " m", 10, " ns"},
    {30, " m", 100, " ns"},
    {300, " m", 1, " us"},
    {3, " km", 10, " us"},
    {30, " km", 100, " us"},
    {300, " km", 1, " ms"},
    {3000, " km", 10, " ms"},
}};
} // namespace

using namespace MainWindowControls;

void calcUnits()
{
    // A step outside 0..9 returns at once, so the previous units stay, which before any valid call
    // are zero and empty strings.
    if (stUnits < 0 || stUnits >= static_cast<std::int64_t>(unitTable.size()))
        return;
    const UnitRow& row = unitTable[static_cast<std::size_t>(stUnits)];
    x_Val = row.xVal;
    x_units = row.xUnits;
    y_val = row.yVal;
    y_units = row.yUnits;
}

void InitGlobals()
{
    myBlackSys = New<KoordSys>();
    myBlackSys->cl = RGB(0, 0, 0);
    myRedSys = New<KoordSys>();
    myRedSys->cl = RGB(255, 0, 0);
    calcUnits();
    inProjectingMode = false;
    inKoordDragMode = false;
    myPrinterSetup = New<PrinterSetup>();
    myBlackThing = New<Thing>();
    myBlackThing->index = 0;
    myBlackThing->cl = RGB(100, 100, 100);
    myRedThing = New<Thing>();
    myRedThing->index = 1;
    myRedThing->cl = RGB(200, 0, 0);
    gw = canvasWidth("Canvas1");
    gh = canvasHeight("Canvas1");
}

void Print(Graphics& g)
{
    // Our frame: tilted time axis, level space axis; the other frame the reverse.
    if (ourSystem == 0) {
        myBlackSys->sinPhiTime = sinPhi;
        myBlackSys->sinPhiSpace = 0;
        myRedSys->sinPhiTime = 0;
        myRedSys->sinPhiSpace = sinPhi;
    } else {
        myBlackSys->sinPhiTime = 0;
        myBlackSys->sinPhiSpace = sinPhi;
        myRedSys->sinPhiTime = sinPhi;
        myRedSys->sinPhiSpace = 0;
    }

    myBlackThing->isVisible = checkBoxValue("CheckBox1");
    myBlackThing->hasTrace = checkBoxValue("CheckBox2");
    myBlackThing->hasShadow = checkBoxValue("CheckBox3");
    // The slider counts steps of 24 pixels, so a slider value of 3 is one tick of 72 pixels.
    myBlackThing->length = sliderValue("BlackLengthSlider") * 24;
    myBlackThing->position = sliderValue("BlackPosSlider");
    myRedThing->isVisible = checkBoxValue("CheckBox4");
    myRedThing->hasTrace = checkBoxValue("CheckBox6");
    myRedThing->hasShadow = checkBoxValue("CheckBox5");
    myRedThing->length = sliderValue("RedLengthSlider") * 24;
    myRedThing->position = sliderValue("RedPosSlider");

    // Ten circles of radius 1 to 10 ticks around the origin, with the surface's own pen.
    g.setDrawingColor(RGB(220, 220, 220));
    for (std::int64_t i = 1; i <= 10; ++i)
        g.DrawOval(double(Nx - pixelsPerTick * i), double(Ny - pixelsPerTick * i), double(2 * pixelsPerTick * i),
                   double(2 * pixelsPerTick * i));

    if (checkBoxValue("CheckBox7")) {
        // The light lines halve the angle between a time axis and its frame's space axis.
        const double b = (1.5707963267948966 - std::asin(sinPhi)) / 2;
        g.setDrawingColor(RGB(80, 80, 222));
        g.setPenSize(1);
        const double k = Round(600 * std::tan(b));
        const double x = double(Nx), y = double(Ny);
        g.DrawLine(x, y, x + 600, y - k);
        g.DrawLine(x, y, x - 600, y + k);
        g.DrawLine(x, y, x + k, y + 600);
        g.DrawLine(x, y, x - k, y - 600);
    }

    // The systems come before the objects, so the objects are drawn over the axes.
    myBlackSys->Draw(g);
    myRedSys->Draw(g);
    myBlackThing->Draw(g);
    myRedThing->Draw(g);
}

} // namespace Globals
