#include "RadioButton.h"

#include <QRadioButton>

QWidget* RadioButton::makeWidget(QWidget* parent)
{
    auto* button = new QRadioButton(parent);
    // clicked also comes for a button that is already selected: the handlers expect that.
    QObject::connect(button, &QRadioButton::clicked, button, [this] { raise(Event::Action); });
    return button;
}

void RadioButton::applySpecific(const ControlRecord& record)
{
    applyTextStyle(record);
    widgetAs<QRadioButton>().setText(QString::fromUtf8(record.text));
    setValue(record.value != 0);
}

bool RadioButton::Value() const { return widgetAs<QRadioButton>().isChecked(); }
void RadioButton::setValue(bool selected) { widgetAs<QRadioButton>().setChecked(selected); }
std::string RadioButton::Caption() const { return widgetAs<QRadioButton>().text().toStdString(); }
