/*
 * Declares the push button control, whose caption is read from and written to its widget's text.
 */
#pragma once
#include "Control.h"

class PushButton : public Control {
public:
    PushButton() : Control(ControlKind::PushButton) {}
    std::string Caption() const;
    void setCaption(const std::string& caption);

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void applySpecific(const ControlRecord& record) override;
};
