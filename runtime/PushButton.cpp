#include "PushButton.h"

#include <QPushButton>

QWidget* PushButton::makeWidget(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { raise(Event::Action); });
    return button;
}

void PushButton::applySpecific(const ControlRecord& record)
{
    applyTextStyle(record);
    setCaption(record.text);
}

std::string PushButton::Caption() const { return widgetAs<QPushButton>().text().toStdString(); }
void PushButton::setCaption(const std::string& caption) { widgetAs<QPushButton>().setText(QString::fromStdString(caption)); }
