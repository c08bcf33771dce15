#pragma once
#include "MenuItem.h"

// A preferences item. Desktops without an application menu have no
// preferences command of their own, so its class action does nothing here.
class PrefsMenuItem : public MenuItem {
public:
    std::string_view KindName() const override { return "PrefsMenuItem"; }
};
