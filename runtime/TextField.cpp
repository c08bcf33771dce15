#include "TextField.h"

#include "Label.h"

#include <QLineEdit>

#include <limits>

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
    field.setAlignment(Label::qtAlignment(record.alignment));
    // The stored layout allows any length (0: no limit); Qt would cut at 32,767.
    field.setMaxLength(std::numeric_limits<int>::max());
    field.setText(QString::fromUtf8(record.text));
}

std::string TextField::Text() const { return widgetAs<QLineEdit>().text().toStdString(); }
void TextField::setText(const std::string& text) { widgetAs<QLineEdit>().setText(QString::fromStdString(text)); }
