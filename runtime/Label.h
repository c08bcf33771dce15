#pragma once
#include "Control.h"

#include <QFont>

class Label : public Control {
public:
    Label() : Control(ControlKind::Label) {}
    std::string Caption() const;
    void setCaption(const std::string& caption);

    static Qt::Alignment qtAlignment(TextAlignment alignment);

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void applySpecific(const ControlRecord& record) override;

private:
    // The caption as given; the label may show it in a smaller font or, past
    // the legible minimum, shortened.
    std::string caption_;
    QFont normalFont_;
};
