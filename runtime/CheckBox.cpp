/*
 * Creates the check box, passing it through connectClicks before returning it.
 */
#include "CheckBox.h"

#include <QCheckBox>

QWidget* CheckBox::makeWidget(QWidget* parent)
{
    return connectClicks(new QCheckBox(parent));
}
