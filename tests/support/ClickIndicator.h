#pragma once
// A real click on a check box's or radio button's indicator, the box or
// circle before its text: a click at the widget's centre, beyond a short
// text, toggles nothing.
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>

// The centre of the indicator, where the style draws it.
inline QPoint indicatorCentre(const QWidget& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle::SubElement indicator =
        qobject_cast<const QRadioButton*>(&button) ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
    return button.style()->subElementRect(indicator, &option, &button).center();
}

inline void clickIndicator(QWidget& button)
{
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, indicatorCentre(button));
}
