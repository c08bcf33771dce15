/*
 * Base for checkable buttons: a subclass's widget passes through connectClicks, which ties clicked
 * to Action, and applySpecific sets the caption and the checked state from the record.
 */
#include "TwoStateButton.h"

#include <QAbstractButton>

QWidget* TwoStateButton::connectClicks(QAbstractButton* button)
{
    return raiseOn(button, &QAbstractButton::clicked, Event::Action);
}

void TwoStateButton::applySpecific(const ControlRecord& record)
{
    applyTextStyle(record);
    widgetAs<QAbstractButton>().setText(QString::fromUtf8(record.text));
    // Any nonzero stored value counts as on.
    setValue(record.value != 0);
}

bool TwoStateButton::Value() const { return widgetAs<QAbstractButton>().isChecked(); }
void TwoStateButton::setValue(bool on) { widgetAs<QAbstractButton>().setChecked(on); }
std::string TwoStateButton::Caption() const { return widgetAs<QAbstractButton>().text().toStdString(); }
