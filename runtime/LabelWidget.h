#pragma once
#include "MouseRoutedWidget.h"

#include <QLabel>
#include <QPixmap>
#include <QRect>

// A label that reports the mouse like any other control, for links. With
// Qt::WA_OpaquePaintEvent set it paints, under its text, the pixels its
// parent draws there, kept from one paint to the next, so that a new text
// repaints the label alone and not the group box around it; only for a label
// that covers no sibling. The kept pixels are made anew when the label moves
// or resizes, or the parent resizes or changes its palette, style, enabled
// state or active window.
class LabelWidget : public MouseRoutedWidget<QLabel> {
public:
    using MouseRoutedWidget<QLabel>::MouseRoutedWidget;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Key {
        QRect geometry;
        QSize parentSize;
        qint64 palette = 0;
        const void* style = nullptr;
        bool enabled = false;
        bool active = false; // the palette's colour group
        bool operator==(const Key&) const = default;
    };

    Key key_;
    QPixmap ground_;
};
