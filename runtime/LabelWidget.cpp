#include "LabelWidget.h"

#include <QPainter>
#include <QRegion>

void LabelWidget::paintEvent(QPaintEvent* event)
{
    QWidget* parent = parentWidget();
    if (parent && testAttribute(Qt::WA_OpaquePaintEvent)) {
        const Key key{geometry(),          parent->size(),      parent->palette().cacheKey(),
                      parent->style(),     parent->isEnabled(), parent->isActiveWindow()};
        if (ground_.isNull() || !(key == key_)) {
            key_ = key;
            ground_ = QPixmap(size());
            // The parent's background and its own paint, without its children,
            // as Qt would paint them under this label.
            parent->render(&ground_, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, ground_);
    }
    QLabel::paintEvent(event);
}
