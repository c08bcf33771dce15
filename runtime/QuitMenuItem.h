#pragma once
#include "MenuItem.h"

// The quit item: choosing it ends the application normally.
class QuitMenuItem : public MenuItem {
public:
    void ClassAction() override;
    bool HasClassAction() const override { return true; }
    std::string_view KindName() const override { return "QuitMenuItem"; }
};
