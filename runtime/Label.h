#pragma once
#include "Control.h"

#include <QFont>

class Label : public Control {
public:
    Label() : Control(ControlKind::Label) {}
    std::string Caption() const;
    void setCaption(const std::string& caption);
    // Paints the parent's pixels under its text itself, so that a new caption
    // repaints the label alone; for a label that covers no other control.
    void paintGroundItself();

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void applySpecific(const ControlRecord& record) override;

private:
    // The caption as given; the label may show it in a smaller font or, past
    // the legible minimum, shortened.
    std::string caption_;
    QFont normalFont_;
};
