/*
 * A two-state button whose widget comes from its own makeWidget.
 */
#pragma once
#include "TwoStateButton.h"

class CheckBox : public TwoStateButton {
public:
    CheckBox() : TwoStateButton(ControlKind::CheckBox) {}

protected:
    QWidget* makeWidget(QWidget* parent) override;
};
