#include "CheckBox.h"

#include <QCheckBox>

QWidget* CheckBox::makeWidget(QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    // Action is the user's click (mouse or space bar), not a change made from code.
    QObject::connect(box, &QCheckBox::clicked, box, [this] { raise(Event::Action); });
    return box;
}

void CheckBox::applySpecific(const ControlRecord& record)
{
    applyTextStyle(record);
    widgetAs<QCheckBox>().setText(QString::fromUtf8(record.text));
    setValue(record.value != 0);
}

bool CheckBox::Value() const { return widgetAs<QCheckBox>().isChecked(); }
void CheckBox::setValue(bool checked) { widgetAs<QCheckBox>().setChecked(checked); }
std::string CheckBox::Caption() const { return widgetAs<QCheckBox>().text().toStdString(); }
