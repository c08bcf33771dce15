#include "PlacedFrame.h"

#include <algorithm>

namespace {
// The start of a span of that length, kept between low and low + extent where it fits.
int keptWithin(int start, int length, int low, int extent)
{
    return std::max(low, std::min(start, low + extent - length));
}
} // namespace

QRect placedFrame(QSize frame, const QRect& area, const QRect& screen)
{
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(area.center());
    placed.moveTo(keptWithin(placed.left(), placed.width(), screen.left(), screen.width()),
                  keptWithin(placed.top(), placed.height(), screen.top(), screen.height()));
    return placed;
}
