#pragma once
#include "Control.h"

class CheckBox : public Control {
public:
    CheckBox() : Control(ControlKind::CheckBox) {}
    bool Value() const;
    void setValue(bool checked);
    std::string Caption() const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void applySpecific(const ControlRecord& record) override;
};
