/*
 * Paints white with a one-pixel black frame, on a widget that takes no focus.
 */
#include "Rectangle.h"

#include <QPainter>

namespace {
class RectangleWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(QPen(Qt::black, 1));
        // Shrunk by one pixel at right and bottom so the border stays inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};
} // namespace

QWidget* Rectangle::makeWidget(QWidget* parent)
{
    auto* w = new RectangleWidget(parent);
    w->setFocusPolicy(Qt::NoFocus);
    return w;
}
