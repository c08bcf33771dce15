#pragma once
// Where pixels are the point: the box of everything in an image that differs
// from its ground, and pictures of text and widgets to look at.
#include "QtPrintTo.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>

// The smallest rectangle holding every pixel of `area` that is not the
// ground colour; empty when there is none.
inline QRect inkBox(const QImage& image, QRgb ground = qRgb(255, 255, 255), QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    area &= image.rect();
    int left = area.right() + 1, right = area.left() - 1, top = area.bottom() + 1, bottom = area.top() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != (ground & 0xffffff)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Text drawn dark on a light ground: its pixels darker than mid-grey, which
// leaves out the faint edges that smoothing adds.
inline bool isDarkInk(QRgb pixel) { return qGray(pixel) < 160; }

// The smallest rectangle round every dark-ink pixel; empty when there is none.
inline QRect darkInkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isDarkInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A white image to draw on, in the format the program renders into.
inline QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

