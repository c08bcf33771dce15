#pragma once
#include "Canvas.h"
#include "Globals.h"
#include "CheckBox.h"
#include "GroupBox.h"
#include "Label.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "Rectangle.h"
#include "Ref.h"
#include "Slider.h"
#include "TextField.h"
#include "Window.h"

#include <string>
#include <string_view>

class Graphics;
struct EventReading;

// The main diagram window. It holds no state of its own: the diagram lives in
// Globals, the controls in the window's registry, reached by name on every call.
class Window1 : public Window {
public:
    // The class name under which the runtime keeps the open main window; the
    // diagram looks the window up by the same name.
    static constexpr std::string_view runtimeClassName = Globals::mainWindowClass;

    Window1() : Window(std::string(runtimeClassName)) {}

    // The open main window; builds and opens one only when none is open.
    // Inside the window's own open event it answers the window being built.
    static Ref<Window1> instance();

    // The control accessors, in layout order.
    Ref<::Rectangle> Rectangle1() const { return ControlAs<::Rectangle>("Rectangle1"); }
    Ref<::Canvas> Canvas1() const { return ControlAs<::Canvas>("Canvas1"); }
    Ref<GroupBox> GroupBox1() const { return ControlAs<GroupBox>("GroupBox1"); }
    Ref<RadioButton> RadioButton1() const { return ControlAs<RadioButton>("RadioButton1"); }
    Ref<RadioButton> RadioButton2() const { return ControlAs<RadioButton>("RadioButton2"); }
    Ref<GroupBox> GroupBox2() const { return ControlAs<GroupBox>("GroupBox2"); }
    Ref<Label> StaticText1() const { return ControlAs<Label>("StaticText1"); }
    Ref<Slider> SpeedSlider() const { return ControlAs<Slider>("SpeedSlider"); }
    Ref<TextField> TextField1() const { return ControlAs<TextField>("TextField1"); }
    Ref<GroupBox> GroupBox3() const { return ControlAs<GroupBox>("GroupBox3"); }
    Ref<Slider> UnitSlider() const { return ControlAs<Slider>("UnitSlider"); }
    Ref<GroupBox> GroupBox4() const { return ControlAs<GroupBox>("GroupBox4"); }
    Ref<Label> StaticText2() const { return ControlAs<Label>("StaticText2"); }
    Ref<Slider> BlackPosSlider() const { return ControlAs<Slider>("BlackPosSlider"); }
    Ref<Label> StaticText4() const { return ControlAs<Label>("StaticText4"); }
    Ref<Slider> BlackLengthSlider() const { return ControlAs<Slider>("BlackLengthSlider"); }
    Ref<CheckBox> CheckBox1() const { return ControlAs<CheckBox>("CheckBox1"); }
    Ref<CheckBox> CheckBox2() const { return ControlAs<CheckBox>("CheckBox2"); }
    Ref<CheckBox> CheckBox3() const { return ControlAs<CheckBox>("CheckBox3"); }
    Ref<GroupBox> GroupBox5() const { return ControlAs<GroupBox>("GroupBox5"); }
    Ref<Label> StaticText3() const { return ControlAs<Label>("StaticText3"); }
    Ref<Slider> RedPosSlider() const { return ControlAs<Slider>("RedPosSlider"); }
    Ref<Label> StaticText5() const { return ControlAs<Label>("StaticText5"); }
    Ref<Slider> RedLengthSlider() const { return ControlAs<Slider>("RedLengthSlider"); }
    Ref<CheckBox> CheckBox4() const { return ControlAs<CheckBox>("CheckBox4"); }
    Ref<CheckBox> CheckBox5() const { return ControlAs<CheckBox>("CheckBox5"); }
    Ref<CheckBox> CheckBox6() const { return ControlAs<CheckBox>("CheckBox6"); }
    Ref<GroupBox> GroupBox6() const { return ControlAs<GroupBox>("GroupBox6"); }
    Ref<Slider> TimeSlider() const { return ControlAs<Slider>("TimeSlider"); }
    Ref<PushButton> PushButton1() const { return ControlAs<PushButton>("PushButton1"); }
    Ref<PushButton> PushButton2() const { return ControlAs<PushButton>("PushButton2"); }
    Ref<Label> Label1() const { return ControlAs<Label>("Label1"); }
    Ref<GroupBox> GroupBox7() const { return ControlAs<GroupBox>("GroupBox7"); }
    Ref<Label> StaticText7() const { return ControlAs<Label>("StaticText7"); }
    Ref<Label> StaticText8() const { return ControlAs<Label>("StaticText8"); }
    Ref<Label> StaticText9() const { return ControlAs<Label>("StaticText9"); }
    Ref<Label> StaticText10() const { return ControlAs<Label>("StaticText10"); }
    Ref<Label> Label3() const { return ControlAs<Label>("Label3"); }
    Ref<Label> Label4() const { return ControlAs<Label>("Label4"); }
    Ref<Label> Label5() const { return ControlAs<Label>("Label5"); }
    Ref<Label> Label2() const { return ControlAs<Label>("Label2"); }
    Ref<GroupBox> GroupBox8() const { return ControlAs<GroupBox>("GroupBox8"); }
    Ref<Label> StaticText11() const { return ControlAs<Label>("StaticText11"); }
    Ref<Label> StaticText12() const { return ControlAs<Label>("StaticText12"); }
    Ref<Label> StaticText13() const { return ControlAs<Label>("StaticText13"); }
    Ref<Label> StaticText14() const { return ControlAs<Label>("StaticText14"); }
    Ref<Label> Label6() const { return ControlAs<Label>("Label6"); }
    Ref<Label> Label7() const { return ControlAs<Label>("Label7"); }
    Ref<Label> Label8() const { return ControlAs<Label>("Label8"); }
    Ref<Label> Label9() const { return ControlAs<Label>("Label9"); }
    Ref<PushButton> PushButton3() const { return ControlAs<PushButton>("PushButton3"); }
    Ref<CheckBox> CheckBox7() const { return ControlAs<CheckBox>("CheckBox7"); }
    Ref<PushButton> PushButton5() const { return ControlAs<PushButton>("PushButton5"); }

    // Canvas: origin dragging, event marking, the diagram and its read-outs.
    void Canvas1_MouseUp(::Canvas& sender, std::int64_t x, std::int64_t y);
    bool Canvas1_MouseDown(::Canvas& sender, std::int64_t x, std::int64_t y);
    void Canvas1_MouseDrag(::Canvas& sender, std::int64_t x, std::int64_t y);
    void Canvas1_MouseMove(::Canvas& sender, std::int64_t x, std::int64_t y);
    void Canvas1_Paint(::Canvas& sender, Graphics& g);

    // Frame and speed.
    void RadioButton1_Action(RadioButton& sender);
    void RadioButton2_Action(RadioButton& sender);
    void SpeedSlider_ValueChanged(Slider& sender);
    void TextField1_TextChange(TextField& sender);

    // Units, time and buttons.
    void UnitSlider_ValueChanged(Slider& sender);
    void TimeSlider_ValueChanged(Slider& sender);
    void CheckBox1_Action(CheckBox& sender);
    void PushButton1_Action(PushButton& sender);
    void PushButton2_Action(PushButton& sender);
    void PushButton3_Action(PushButton& sender);
    void PushButton5_Action(PushButton& sender);
    // The one body of the ten handlers that only repaint: the position and
    // length sliders and CheckBox2 to CheckBox7; the drawing reads those controls
    // itself. The speed, unit and time sliders end with it too.
    void RepaintOnly(Control& sender);

    // Menu commands; each answers false.
    bool aboutItem_Action();
    bool FilePageSetup_Action();
    bool FilePrint_Action();

    // The time of our frame in the time unit of the current step, such as "10.00 ns".
    static std::string timeReadout();

protected:
    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void CreateControls1();
    void AddMenuHandlers() override;
    void Event_Open() override;
    std::vector<std::string> ImplementedEvents() const override;

private:
    // Makes frame (0 black, 1 red) the one we think with, flipping the speed's sign.
    void changeFrame(RadioButton& sender, std::int64_t frame);
    static bool inOriginSquare(std::int64_t x, std::int64_t y);
    void showEventReadouts(const EventReading& e);
    static void drawEventProjections(Graphics& g, const EventReading& e);
};
