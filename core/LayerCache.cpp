#include "LayerCache.h"

#include "SurfaceOnTarget.h"

#include <QPaintEngine>
#include <QPainter>

#include <cstring>

bool LayerCache::placeOf(const QPainter& painter, const QFont& startFont, Place& place)
{
    const std::optional<QRect> onTarget = SurfaceOnTarget(painter);
    if (!onTarget || painter.opacity() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QPaintDevice* device = painter.paintEngine()->paintDevice();
    if (device->devType() != QInternal::Image)
        return false;
    const auto* target = static_cast<const QImage*>(device);
    // Both hold a pixel in 32 bits alike, so the bytes read back are the bytes copied back.
    if (target->format() != QImage::Format_RGB32 && target->format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (!QRect(QPoint(0, 0), target->size()).contains(*onTarget))
        return false;
    place = {*onTarget, target->size(), target->format(), startFont};
    return true;
}

bool LayerCache::draw(QPainter& painter, const QFont& startFont) const
{
    Place here;
    if (length_ == 0 || !placeOf(painter, startFont, here) || !(here == place_))
        return false;
    // An opaque image on a 32-bit target: Qt copies the rows as they are.
    painter.drawImage(QPoint(0, 0), image_);
    return true;
}

bool LayerCache::take(const QPainter& painter, const QFont& startFont, std::size_t length)
{
    length_ = 0;
    Place here;
    if (!placeOf(painter, startFont, here) || painter.hasClipping())
        return false;
    // Outside the region being repainted the target still holds older pixels.
    const QRegion clip = painter.paintEngine()->systemClip();
    if (!clip.isEmpty() && !QRegion(here.onTarget).subtracted(clip).isEmpty())
        return false;

    const auto* target = static_cast<const QImage*>(painter.paintEngine()->paintDevice());
    if (image_.size() != here.onTarget.size())
        image_ = QImage(here.onTarget.size(), QImage::Format_RGB32);
    const auto rowBytes = static_cast<std::size_t>(here.onTarget.width()) * 4;
    for (int y = 0; y < image_.height(); ++y)
        std::memcpy(image_.scanLine(y), target->constScanLine(here.onTarget.y() + y) + here.onTarget.x() * 4, rowBytes);
    place_ = here;
    length_ = length;
    return true;
}
