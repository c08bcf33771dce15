/*
 * Makes a group box's Qt widget and takes its text style and title from the record.
 */
#include "GroupBox.h"

#include <QGroupBox>

QWidget* GroupBox::makeWidget(QWidget* parent)
{
    return new QGroupBox(parent);
}

void GroupBox::applySpecific(const ControlRecord& record)
{
    applyTextStyle(record);
    widgetAs<QGroupBox>().setTitle(QString::fromUtf8(record.text));
}

std::string GroupBox::Caption() const { return widgetAs<QGroupBox>().title().toStdString(); }
