/*
 * A control holding a Qt group box, whose Caption reads back the shown title.
 */
#pragma once
#include "Control.h"

class GroupBox : public Control {
public:
    GroupBox() : Control(ControlKind::GroupBox) {}
    std::string Caption() const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void applySpecific(const ControlRecord& record) override;
};
