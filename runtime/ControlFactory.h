#pragma once
#include "ControlRecord.h"

#include <memory>

class Control;

// A new control of that kind, without its widget: applying a stored record
// makes the widget.
std::shared_ptr<Control> CreateControl(ControlKind kind);
