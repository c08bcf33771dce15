#pragma once
#include "Canvas.h"
#include "Label.h"
#include "Rectangle.h"
#include "Ref.h"
#include "Window.h"

#include <cstdint>
#include <string>
#include <string_view>

// The About window: a version and credit text, the web address as a link,
// and a picture that is a link for writing mail. It holds nothing of its own
// and reads nothing of the diagram; its controls live in the window's registry.
class Window2 : public Window {
public:
    // The class name under which the runtime keeps the open About window.
    static constexpr std::string_view runtimeClassName = "Window2.Window2";

    Window2() : Window(std::string(runtimeClassName)) {}

    // The open About window; builds one only when none is open. Never shows it:
    // the callers do.
    static Ref<Window2> instance();

    Ref<::Rectangle> Rectangle1() const { return ControlAs<::Rectangle>("Rectangle1"); }
    Ref<Label> StaticText1() const { return ControlAs<Label>("StaticText1"); }
    Ref<Label> StaticText2() const { return ControlAs<Label>("StaticText2"); }
    Ref<::Canvas> Canvas1() const { return ControlAs<::Canvas>("Canvas1"); }

    // One body each for the link and the picture (Canvas1_MouseEnter,
    // Canvas1_MouseExit and Canvas1_MouseDown are these): only the cursor of
    // the control that raised the event changes; nothing is redrawn.
    void StaticText2_MouseEnter(Control& sender);
    void StaticText2_MouseExit(Control& sender);
    // Answers true, so the release comes to the same control.
    bool StaticText2_MouseDown(Control& sender, std::int64_t x, std::int64_t y);

    // Every release after a press opens its link once; where it lands is not examined.
    void StaticText2_MouseUp(Label& sender, std::int64_t x, std::int64_t y);
    void Canvas1_MouseUp(::Canvas& sender, std::int64_t x, std::int64_t y);

protected:
    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void BeforeControlProperties(Control& control) override;
    std::vector<std::string> ImplementedEvents() const override;
};
