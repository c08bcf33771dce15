#pragma once
#include <cstdint>

// The only place where the diagram reads the main window's controls. Each
// call looks the named control up anew through the runtime, in the window
// registered as Globals::mainWindowClass.
namespace MainWindowControls {

bool checkBoxValue(const char* name);
std::int64_t sliderValue(const char* name);
std::int64_t canvasWidth(const char* name);
std::int64_t canvasHeight(const char* name);

} // namespace MainWindowControls
