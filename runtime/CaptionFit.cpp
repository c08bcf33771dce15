/*
 * Measures the caption's width in the normal font, then one pixel size smaller at a time, and
 * elides only when the minimum size still fails.
 */
#include "CaptionFit.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>

namespace {
bool fits(const QString& caption, const QFont& font, int width)
{
    return QFontMetricsF(font).horizontalAdvance(caption) <= width;
}
} // namespace

CaptionFit CaptionFit::of(const QString& caption, const QFont& normal, int width)
{
    if (fits(caption, normal, width))
        return {normal, caption};
    const int normalSize = QFontInfo(normal).pixelSize();
    QFont smaller = normal;
    for (int size = normalSize - 1; size >= legibleMinimumPixelSize; --size) {
        smaller.setPixelSize(size);
        if (fits(caption, smaller, width))
            return {smaller, caption};
    }
    // min keeps a normal size already below 8 pixels from growing for the elided text.
    smaller.setPixelSize(std::min(normalSize, legibleMinimumPixelSize));
    return {smaller, QFontMetricsF(smaller).elidedText(caption, Qt::ElideMiddle, width)};
}
