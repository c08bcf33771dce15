#pragma once
#include "MenuItem.h"

// The quit item: choosing it ends the application normally.
class QuitMenuItem : public MenuItem {
public:
    void ClassAction() override;
    std::string_view KindName() const override { return "QuitMenuItem"; }
};
