#include "TextField.h"

#include <QLineEdit>

QWidget* TextField::makeWidget(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    QObject::connect(field, &QLineEdit::textChanged, field, [this] { raise(Event::TextChange); });
    return field;
}

void TextField::applySpecific(const ControlRecord& record)
{
    applyTextStyle(record);
    auto& field = widgetAs<QLineEdit>();
    field.setAlignment(qtAlignment(record.alignment));
    field.setText(QString::fromUtf8(record.text));
}

std::string TextField::Text() const { return widgetAs<QLineEdit>().text().toStdString(); }
void TextField::setText(const std::string& text) { widgetAs<QLineEdit>().setText(QString::fromStdString(text)); }
