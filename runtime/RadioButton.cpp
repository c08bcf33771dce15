/*
 * Creates the radio button widget with its clicks connected.
 */
#include "RadioButton.h"

#include <QRadioButton>

QWidget* RadioButton::makeWidget(QWidget* parent)
{
    return connectClicks(new QRadioButton(parent));
}
