#include "GroundCache.h"

#include "QtGraphics.h"
#include "SurfaceOnTarget.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

bool GroundCache::draw(QPainter& painter, const Ground& ground)
{
    const std::optional<QRect> placed = SurfaceOnTarget(painter);
    if (!placed)
        return false;
    const QRect onTarget = *placed;
    const QSize surface = onTarget.size();
    const QPaintDevice* target = painter.paintEngine()->paintDevice();
    // Qt clips a stroke where it leaves the target, which changes the
    // antialiasing of the stroke's last pixels there; the image has no such
    // edge nearby, so it stands in only for a surface well inside its target.
    const QRect inner = QRect(0, 0, target->width(), target->height())
                            .adjusted(unclippedMargin, unclippedMargin, -unclippedMargin, -unclippedMargin);
    if (!inner.contains(onTarget))
        return false;
    if (ground.fillColor.alpha != 0 || !ground.fill.contains(QRectF(QPointF(0, 0), QSizeF(surface))))
        return false;

    QPointF centre(surface.width(), surface.height()); // no ovals: any centre on the surface will do
    if (!ground.ovals.empty())
        centre = ground.ovals.front().center();
    if (centre.x() != std::floor(centre.x()) || centre.y() != std::floor(centre.y()) || centre.x() < 0 ||
        centre.y() < 0 || centre.x() > surface.width() || centre.y() > surface.height())
        return false;

    Shape shape{surface, ground.fillColor, ground.ovalColor, {}};
    for (const QRectF& oval : ground.ovals) {
        if (oval.center() != centre)
            return false;
        shape.ovals.push_back(oval.translated(-centre));
    }
    const QPoint at(int(centre.x()), int(centre.y()));
    // A narrow image holds the centre it was made for this far in from its corner.
    const QPoint margin(unclippedMargin, unclippedMargin);
    if (image_.isNull() || !(shape == shape_)) {
        // The surface and, around it, as much as the screen's target is sure
        // to have, so the image clips no stroke nearer than the target would.
        render(shape, surface + QSize(2 * unclippedMargin, 2 * unclippedMargin), at + margin);
        wide_ = false;
    } else if (!wide_ && centreInImage_ != at + margin) {
        render(shape, surface * 2, QPoint(surface.width(), surface.height()));
        wide_ = true;
    }

    painter.drawImage(QPoint(0, 0), image_, QRect(centreInImage_ - at, surface));
    return true;
}

void GroundCache::render(const Shape& shape, QSize size, QPoint centreInImage)
{
    shape_ = shape;
    centreInImage_ = centreInImage;
    // Opaque, so the copy is a plain copy of the rows.
    image_ = QImage(size, QImage::Format_RGB32);
    QPainter painter(&image_);
    // The same surface as on the screen, so every rule of drawing an oval
    // applies alike; the ovals are moved by whole pixels only.
    QtGraphics g(painter);
    g.setDrawingColor(shape.fillColor);
    g.FillRect(0, 0, image_.width(), image_.height());
    g.setDrawingColor(shape.ovalColor);
    for (const QRectF& oval : shape.ovals) {
        const QRectF box = oval.translated(centreInImage);
        g.DrawOval(box.x(), box.y(), box.width(), box.height());
    }
}
