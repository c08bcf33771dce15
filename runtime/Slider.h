#pragma once
#include "Control.h"

// Setting Value from code raises ValueChanged, whose handler runs to its end
// before the setter returns. A value outside the range is clamped to it.
class Slider : public Control {
public:
    Slider() : Control(ControlKind::Slider) {}
    std::int64_t Value() const;
    void setValue(std::int64_t value);
    std::int64_t MinimumValue() const;
    std::int64_t MaximumValue() const;
    std::int64_t LineStep() const;
    std::int64_t PageStep() const;
    bool HasTickMarks() const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void applySpecific(const ControlRecord& record) override;
};
