#pragma once
#include "ControlRecord.h"

#include <span>

// The main window's stored controls, in creation order.
std::span<const ControlRecord> Window1LayoutControls();
