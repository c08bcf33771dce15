#pragma once
#include "Control.h"

// Radio buttons that share a parent form one exclusive group.
class RadioButton : public Control {
public:
    RadioButton() : Control(ControlKind::RadioButton) {}
    bool Value() const;
    void setValue(bool selected);
    std::string Caption() const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void applySpecific(const ControlRecord& record) override;
};
