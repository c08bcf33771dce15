/*
 * Maps each control kind to a new instance of its class, still without a widget. Each is held by a
 * shared pointer, which raise needs for shared_from_this.
 */
#include "ControlFactory.h"

#include "Canvas.h"
#include "CheckBox.h"
#include "GroupBox.h"
#include "Label.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "Rectangle.h"
#include "Slider.h"
#include "TextField.h"

std::shared_ptr<Control> CreateControl(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton: return std::make_shared<PushButton>();
    case ControlKind::CheckBox: return std::make_shared<CheckBox>();
    case ControlKind::RadioButton: return std::make_shared<RadioButton>();
    case ControlKind::Slider: return std::make_shared<Slider>();
    case ControlKind::TextField: return std::make_shared<TextField>();
    case ControlKind::Label: return std::make_shared<Label>();
    case ControlKind::GroupBox: return std::make_shared<GroupBox>();
    case ControlKind::Rectangle: return std::make_shared<Rectangle>();
    case ControlKind::Canvas: return std::make_shared<Canvas>();
    }
    // Reached only for a value outside the enumeration; the caller then gets a null pointer.
    return nullptr;
}
