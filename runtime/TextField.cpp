#include "TextField.h"

#include "TextFieldWidget.h"

#include <limits>

QWidget* TextField::makeWidget(QWidget* parent)
{
    return raiseOn(new TextFieldWidget(parent), &QLineEdit::textChanged, Event::TextChange);
}

void TextField::applySpecific(const ControlRecord& record)
{
    applyTextStyle(record);
    auto& field = widgetAs<QLineEdit>();
    field.setAlignment(qtAlignment(record.alignment));
    // The stored layout allows any length (0: no limit); Qt would cut at 32,767.
    field.setMaxLength(std::numeric_limits<int>::max());
    field.setText(QString::fromUtf8(record.text));
}

std::string TextField::Text() const { return widgetAs<QLineEdit>().text().toStdString(); }
void TextField::setText(const std::string& text) { widgetAs<QLineEdit>().setText(QString::fromStdString(text)); }
