/*
 * Makes a QPushButton that raises Action on each click, and applies a record's text style and
 * caption to it.
 */
#include "PushButton.h"

#include <QPushButton>

QWidget* PushButton::makeWidget(QWidget* parent)
{
    auto* button = raiseOn(new QPushButton(parent), &QPushButton::clicked, Event::Action);
    // Not auto-default, so focusing it does not make it a dialog's default button.
    button->setAutoDefault(false);
    return button;
}

void PushButton::applySpecific(const ControlRecord& record)
{
    applyTextStyle(record);
    setCaption(record.text);
}

std::string PushButton::Caption() const { return widgetAs<QPushButton>().text().toStdString(); }
void PushButton::setCaption(const std::string& caption) { widgetAs<QPushButton>().setText(QString::fromStdString(caption)); }
