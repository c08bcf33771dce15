/*
 * Reads the main window's controls by name: each function finds the open main window under its
 * registered class name and asks the named control for its value or size.
 */
#include "MainWindowControls.h"

#include "Canvas.h"
#include "CheckBox.h"
#include "Globals.h"
#include "Slider.h"
#include "Window.h"

namespace MainWindowControls {

namespace {
template <class C>
Ref<C> control(const char* name)
{
    return RuntimeGetImplicitWindow(Globals::mainWindowClass)->ControlAs<C>(name);
}
} // namespace

bool checkBoxValue(const char* name) { return control<CheckBox>(name)->Value(); }
std::int64_t sliderValue(const char* name) { return control<Slider>(name)->Value(); }
std::int64_t canvasWidth(const char* name) { return control<Canvas>(name)->Width(); }
std::int64_t canvasHeight(const char* name) { return control<Canvas>(name)->Height(); }

} // namespace MainWindowControls
