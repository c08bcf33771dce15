#pragma once
#include "Control.h"

class QAbstractButton;

// What a check box and a radio button share: a caption beside an indicator
// that is on or off, and Action on the user's click (mouse or space bar),
// never on a change made from code. A click also comes for a radio button
// that is already selected: the handlers expect that.
class TwoStateButton : public Control {
public:
    bool Value() const;
    void setValue(bool on);
    std::string Caption() const;

protected:
    using Control::Control;
    // The widget made by a subclass's makeWidget, with its click connected.
    QWidget* connectClicks(QAbstractButton* button);
    void applySpecific(const ControlRecord& record) override;
};
