#pragma once
#include "Control.h"

// A single-line text field. Setting Text from code raises TextChange, whose
// handler runs to its end before the setter returns, also when that handler
// rewrites the field itself (the nested run comes first).
class TextField : public Control {
public:
    // Characters a field holds at most; a longer paste keeps its beginning.
    static constexpr int longestText = 32767;

    TextField() : Control(ControlKind::TextField) {}
    std::string Text() const;
    void setText(const std::string& text);

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void applySpecific(const ControlRecord& record) override;
};
