/*
 * Reads the painter's device transform to place its device inside the engine's device, answering
 * only for a whole-pixel translation between unscaled devices.
 */
#include "SurfaceOnTarget.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

std::optional<QRect> SurfaceOnTarget(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    const QPaintDevice* target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || !target || device->devicePixelRatio() != 1 || target->devicePixelRatio() != 1)
        return std::nullopt;
    const QTransform toTarget = painter.deviceTransform();
    // Example: a shift of (12, 40) gives a device-sized rect at (12, 40); a shift of 12.5 gives
    // none.
    if (toTarget.type() > QTransform::TxTranslate || toTarget.dx() != std::floor(toTarget.dx()) ||
        toTarget.dy() != std::floor(toTarget.dy()))
        return std::nullopt;
    return QRect(QPoint(int(toTarget.dx()), int(toTarget.dy())), QSize(device->width(), device->height()));
}
