#pragma once
#include "Color.h"

#include <QImage>
#include <QRectF>

#include <vector>

class QPainter;

// The ground of a paint: a fill of the whole surface and, over it, outlines
// of ovals that share one centre, one colour and the surface's first pen.
// It is drawn once into an image and each later ground with the same shape is
// one copy of the part that its centre selects, shifted by whole pixels:
// moving the centre by whole pixels moves every antialiased pixel with it.
// The first image covers the surface and a margin only, for the centre it was
// made for; a ground with another centre (the origin dragged) makes the image
// twice the surface's size, centred on the ovals' centre, which serves every centre
// on the surface. Most sessions never move it, and start without the larger one.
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

    // Pixels around the surface within which Qt clips no stroke, on the target
    // as in the image.
    static constexpr int unclippedMargin = 16;

    // Draws the shape's ovals into an image of the given size around the centre at centreInImage.
    void render(const Shape& shape, QSize size, QPoint centreInImage);

    Shape shape_;
    QImage image_;
    QPoint centreInImage_;
    bool wide_ = false; // the image serves every centre on the surface
};
