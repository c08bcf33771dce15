#pragma once
#include "Control.h"

class Label : public Control {
public:
    Label() : Control(ControlKind::Label) {}
    std::string Caption() const;
    void setCaption(const std::string& caption);

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void applySpecific(const ControlRecord& record) override;
};
