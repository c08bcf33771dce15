#pragma once
// How far apart two pictures are, pixel by pixel.
#include <QImage>
#include <QPoint>

#include <algorithm>
#include <cstdlib>

struct ImageDifference {
    int largest = 0; // the largest difference in one channel, in steps of 1/255
    int pixels = 0;  // how many pixels differ at all; -1 when the sizes differ
    QPoint first{-1, -1};
};

inline ImageDifference imageDifference(const QImage& expected, const QImage& actual)
{
    const QImage a = expected.convertToFormat(QImage::Format_ARGB32);
    const QImage b = actual.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size())
        return {255, -1, {}};
    ImageDifference d;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::equal(rowA, rowA + a.width(), rowB))
            continue;
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = rowA[x], q = rowB[x];
            const int step = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (step == 0)
                continue;
            if (d.pixels++ == 0)
                d.first = {x, y};
            d.largest = std::max(d.largest, step);
        }
    }
    return d;
}
