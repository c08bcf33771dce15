#include "Window1.h"

#include "EventReading.h"
#include "Globals.h"
#include "Graphics.h"
#include "NumberText.h"
#include "PrinterSetup.h"
#include "QtGraphics.h"
#include "Runtime.h"
#include "SingleInstance.h"
#include "Window2.h"

#include <cmath>

using namespace Globals;

Ref<Window1> Window1::instance()
{
    return SingleInstance<Window1>();
}

void Window1::AddMenuHandlers()
{
    AddMenuHandler("aboutItem", [this] { return aboutItem_Action(); });
    AddMenuHandler("FilePageSetup", [this] { return FilePageSetup_Action(); });
    AddMenuHandler("FilePrint", [this] { return FilePrint_Action(); });
}

void Window1::Event_Open()
{
    InitGlobals();
}

std::vector<std::string> Window1::ImplementedEvents() const
{
    return {"Layout", "CreateControls", "AddMenuHandlers", "Open"};
}

std::string Window1::timeReadout()
{
    return Format(double(theTime) / double(pixelsPerTick) * double(y_val), "-###.00") + y_units;
}

// Frame and speed. The slider stands for v/c = a / 20 - 1; a typed speed v
// puts it at Round(20 + 19 v), which keeps every v in (-1, 1) inside 1..39.

void Window1::RadioButton1_Action(RadioButton& sender)
{
    changeFrame(sender, 0);
}

void Window1::RadioButton2_Action(RadioButton& sender)
{
    changeFrame(sender, 1);
}

void Window1::changeFrame(RadioButton& sender, std::int64_t frame)
{
    // Choosing the frame already chosen changes nothing and repaints nothing.
    if (ourSystem != 1 - frame)
        return;
    ourSystem = frame;
    sinPhi = -sinPhi;
    speedEditFlag = true;
    TextField1()->setText(Str(sinPhi));
    const std::int64_t a = SpeedSlider()->Value();
    SpeedSlider()->setValue(40 - a); // the negated speed on the slider's own scale
    speedEditFlag = false;
    sender.Invalidate(false);
    Canvas1()->Refresh(true);
}

void Window1::SpeedSlider_ValueChanged(Slider& sender)
{
    if (speedEditFlag)
        return;
    const std::int64_t a = SpeedSlider()->Value();
    sinPhi = double(a) / 20.0 - 1.0;
    speedEditFlag = true;
    TextField1()->setText(Str(sinPhi));
    speedEditFlag = false;
    RepaintOnly(sender);
}

void Window1::TextField1_TextChange(TextField& sender)
{
    if (speedEditFlag)
        return;
    const double v = Val(TextField1()->Text());
    if (v > -1 && v < 1) {
        sinPhi = v;
        speedEditFlag = true;
        SpeedSlider()->setValue(static_cast<std::int64_t>(Round(20.0 + 19.0 * v)));
        speedEditFlag = false;
        sender.Invalidate(false);
        Canvas1()->Refresh(true);
    } else {
        // Unguarded on purpose: the nested run accepts the restored text and moves the slider.
        TextField1()->setText(Str(sinPhi));
        Canvas1()->Refresh(true);
    }
}

// Units, time and buttons.

void Window1::UnitSlider_ValueChanged(Slider& sender)
{
    stUnits = UnitSlider()->Value();
    calcUnits();
    instance()->Label1()->setCaption(timeReadout());
    RepaintOnly(sender);
}

void Window1::TimeSlider_ValueChanged(Slider& sender)
{
    theTime = instance()->TimeSlider()->Value() - 500;
    instance()->Label1()->setCaption(timeReadout());
    RepaintOnly(sender);
}

void Window1::PushButton1_Action(PushButton&)
{
    // The slider's own handler sets the time, the read-out and the repaint.
    const std::int64_t a = TimeSlider()->Value();
    TimeSlider()->setValue(a - 1);
}

void Window1::PushButton2_Action(PushButton&)
{
    const std::int64_t a = TimeSlider()->Value();
    TimeSlider()->setValue(a + 1);
}

void Window1::PushButton3_Action(PushButton&)
{
    Quit(0);
}

void Window1::PushButton5_Action(PushButton&)
{
    // Not modal: the main window stays usable beside the About window.
    Window2::instance()->Show();
}

void Window1::CheckBox1_Action(CheckBox& sender)
{
    sender.Refresh(true);
    Canvas1()->Refresh(false);
}

void Window1::RepaintOnly(Control& sender)
{
    sender.Refresh(false);
    Canvas1()->Refresh(true);
}

// Canvas mouse: a press within 7 pixels of the origin drags it, any other
// press marks an event that the paint projects onto both frames.

bool Window1::inOriginSquare(std::int64_t x, std::int64_t y)
{
    return std::fabs(double(x - Nx)) < 8.0 && std::fabs(double(y - Ny)) < 8.0;
}

bool Window1::Canvas1_MouseDown(::Canvas&, std::int64_t x, std::int64_t y)
{
    if (inOriginSquare(x, y)) {
        inKoordDragMode = true;
    } else {
        inProjectingMode = true;
        Mx = x;
        My = y;
        Canvas1()->Refresh(true);
    }
    return true;
}

void Window1::Canvas1_MouseDrag(::Canvas&, std::int64_t x, std::int64_t y)
{
    if (!inKoordDragMode)
        return;
    // The origin stays at least 21 pixels inside every edge of the canvas.
    if (20 < x && x < gw - 20 && 20 < y && y < gh - 20) {
        Nx = x;
        Ny = y;
        Canvas1()->Refresh(true);
    }
}

void Window1::Canvas1_MouseUp(::Canvas&, std::int64_t, std::int64_t)
{
    inKoordDragMode = false;
    if (inProjectingMode) {
        inProjectingMode = false;
        Canvas1()->Refresh(true);
    }
}

void Window1::Canvas1_MouseMove(::Canvas& sender, std::int64_t x, std::int64_t y)
{
    sender.setMouseCursor(inOriginSquare(x, y) ? MouseCursor::HandOpen : MouseCursor::StandardPointer);
}

void Window1::Canvas1_Paint(::Canvas&, Graphics& g)
{
    g.setDrawingColor(RGB(255, 255, 255, 0));
    g.FillRect(0, 0, double(gw), double(gh));
    Print(g);
    if (!inProjectingMode)
        return;
    const EventReading e = readEvent(Mx, My, Nx, Ny, sinPhi, ourSystem);
    showEventReadouts(e);
    drawEventProjections(g, e);
}

// Each observer's time and position of the marked event, the same in both boxes.
void Window1::showEventReadouts(const EventReading& e)
{
    const auto timeText = [](double value) { return Format(inUnits(value, y_val), "-##.00") + y_units; };
    const auto positionText = [](double value) { return Format(inUnits(value, x_Val), "-##.00") + x_units; };
    Label2()->setCaption(timeText(e.blackTime));
    Label6()->setCaption(Label2()->Caption());
    Label3()->setCaption(positionText(e.blackPosition));
    Label7()->setCaption(Label3()->Caption());
    Label4()->setCaption(timeText(e.redTime));
    Label8()->setCaption(Label4()->Caption());
    Label5()->setCaption(positionText(e.redPosition));
    Label9()->setCaption(Label5()->Caption());
}

// From the marked event to each frame's axes, in that frame's colour.
void Window1::drawEventProjections(Graphics& g, const EventReading& e)
{
    const bool blackIsOurs = ourSystem == 0;
    const Color ours = blackIsOurs ? RGB(0, 0, 0, 0) : RGB(255, 0, 0, 0);
    const Color other = blackIsOurs ? RGB(255, 0, 0, 0) : RGB(0, 0, 0, 0);
    const double mx = double(Mx), my = double(My), nx = double(Nx), ny = double(Ny);
    g.setPenSize(1.0);
    g.setDrawingColor(ours);
    g.DrawLine(mx, my, mx, ny);
    g.DrawLine(mx, my, nx + Round(e.w * e.s), ny - Round(e.w * e.c));
    g.setDrawingColor(other);
    g.DrawLine(mx, my, nx, my);
    g.DrawLine(mx, my, nx + Round(e.u * e.c), ny + Round(e.u * e.s));
}

// Menu commands.

bool Window1::aboutItem_Action()
{
    // The same as the "About" button.
    Window2::instance()->Show();
    return false;
}

bool Window1::FilePageSetup_Action()
{
    if (myPrinterSetup->PageSetupDialog())
        printerSetupDone = true;
    return false;
}

bool Window1::FilePrint_Action()
{
    // Before the first confirmed page setup the dialog starts from the defaults.
    if (auto page = OpenPrinterDialog(printerSetupDone ? myPrinterSetup.get() : nullptr)) {
        QtGraphics g(page->painter());
        Print(g);
        page->Finish(); // a page that could not be written is reported to the user
    }
    return false;
}
