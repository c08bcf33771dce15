#pragma once
#include "Control.h"

#include <QImage>

// A drawing area. Paint hands the handler a painter on the canvas; a
// MouseDown answered true is followed by MouseDrag while the button is held
// and one MouseUp; moves without a button are MouseMove.
class Canvas : public Control {
public:
    Canvas() : Control(ControlKind::Canvas) {}

    // The picture drawn under everything else, or none.
    void setBackdrop(std::shared_ptr<const QImage> picture);
    const std::shared_ptr<const QImage>& Backdrop() const { return backdrop_; }

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void applySpecific(const ControlRecord&) override {}

private:
    std::shared_ptr<const QImage> backdrop_;
};
