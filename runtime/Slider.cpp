#include "Slider.h"

#include <QSlider>

#include <algorithm>
#include <climits>

// Wraps a horizontal QSlider. makeWidget ties valueChanged to ValueChanged, so changes made from
// code raise it too. applySpecific copies the range, steps, ticks and start value from the record,
// and the accessors read them back from the widget. The record's 64-bit values are narrowed to int
// on the way in.
QWidget* Slider::makeWidget(QWidget* parent)
{
    auto* slider = raiseOn(new QSlider(Qt::Horizontal, parent), &QSlider::valueChanged, Event::ValueChanged);
    slider->setTracking(true); // the value follows the thumb while the user drags
    return slider;
}

void Slider::applySpecific(const ControlRecord& record)
{
    auto& slider = widgetAs<QSlider>();
    // The range first, so the start value is not clamped by a narrower default range.
    slider.setRange(static_cast<int>(record.minimum), static_cast<int>(record.maximum));
    slider.setSingleStep(static_cast<int>(record.lineStep));
    slider.setPageStep(static_cast<int>(record.pageStep));
    slider.setTickPosition(record.tickMarks ? QSlider::TicksBelow : QSlider::NoTicks);
    // A tick at every integer value, whatever the line step.
    slider.setTickInterval(1);
    // Last, so the value lands inside the record's range: a value of 150 with range 0 to 100 ends
    // at 100.
    slider.setValue(static_cast<int>(record.value));
}

std::int64_t Slider::Value() const { return widgetAs<QSlider>().value(); }

void Slider::setValue(std::int64_t value)
{
    // Clamped to int before the cast, so 2^40 becomes INT_MAX instead of wrapping; QSlider then
    // clamps that to its own maximum.
    widgetAs<QSlider>().setValue(static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)));
}

std::int64_t Slider::MinimumValue() const { return widgetAs<QSlider>().minimum(); }
std::int64_t Slider::MaximumValue() const { return widgetAs<QSlider>().maximum(); }
std::int64_t Slider::LineStep() const { return widgetAs<QSlider>().singleStep(); }
std::int64_t Slider::PageStep() const { return widgetAs<QSlider>().pageStep(); }
bool Slider::HasTickMarks() const { return widgetAs<QSlider>().tickPosition() != QSlider::NoTicks; }
