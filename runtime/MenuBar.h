#pragma once
#include "MenuItem.h"

// The top of a menu tree; each window that shows a menu bar shows this one.
class MenuBar : public MenuItem {
public:
    std::string_view KindName() const override { return "MenuBar"; }
};
