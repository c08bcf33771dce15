#pragma once
#include "Color.h"

#include <QImage>
#include <QRectF>

#include <vector>

class QPainter;

// The ground of a paint: a fill of the whole surface and, over it, outlines
// of ovals that share one centre, one colour and the surface's first pen.
// It is drawn once into an image twice the surface's size, centred on the
// ovals' common centre, and each later ground with the same shape is one
// copy of the part that its centre selects, shifted by whole pixels: moving
// the centre by whole pixels moves every antialiased pixel with it.
class GroundCache {
public:
    struct Ground {
        Color fillColor;
        QRectF fill;
        Color ovalColor;
        std::vector<QRectF> ovals;
    };

    // Draws the ground from the image, making the image first if the ground's
    // shape or the surface's size changed. Answers false, and draws nothing,
    // where a copy could not give the same pixels: a fill that is translucent or
    // leaves part of the surface uncovered, ovals that are not concentric on a
    // whole pixel, a centre beyond the surface, a scaled painter, a surface
    // that reaches the edge of the pixels the engine paints on.
    bool draw(QPainter& painter, const Ground& ground);

private:
    // The ground's shape with the ovals relative to their centre.
    struct Shape {
        QSize surface;
        Color fillColor;
        Color ovalColor;
        std::vector<QRectF> ovals;
        bool operator==(const Shape&) const = default;
    };

    void render(const Shape& shape);

    Shape shape_;
    QImage image_;
};
