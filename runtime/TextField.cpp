#include "TextField.h"

#include "TextFieldWidget.h"

QWidget* TextField::makeWidget(QWidget* parent)
{
    return raiseOn(new TextFieldWidget(parent), &QLineEdit::textChanged, Event::TextChange);
}

void TextField::applySpecific(const ControlRecord& record)
{
    applyTextStyle(record);
    auto& field = widgetAs<QLineEdit>();
    field.setAlignment(qtAlignment(record.alignment));
    // Qt's own default, kept whatever the stored layout says: Qt lays out the
    // whole line at every change and paint, so a field of millions of
    // characters would take seconds per keystroke. No number needs more.
    field.setMaxLength(longestText);
    field.setText(QString::fromUtf8(record.text));
}

std::string TextField::Text() const { return widgetAs<QLineEdit>().text().toStdString(); }
void TextField::setText(const std::string& text) { widgetAs<QLineEdit>().setText(QString::fromStdString(text)); }
