#pragma once
#include "TwoStateButton.h"

// Radio buttons that share a parent form one exclusive group.
class RadioButton : public TwoStateButton {
public:
    RadioButton() : TwoStateButton(ControlKind::RadioButton) {}

protected:
    QWidget* makeWidget(QWidget* parent) override;
};
