#pragma once
#include "Control.h"

// A framing rectangle: a one-pixel black border on white.
class Rectangle : public Control {
public:
    Rectangle() : Control(ControlKind::Rectangle) {}

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void applySpecific(const ControlRecord&) override {}
};
