#pragma once
#include "GraphicsCall.h"

#include <QFont>
#include <QImage>
#include <QRect>

#include <cstddef>
#include <vector>

class QPainter;

// The calls of the last paint, and the pixels that the first of them left on
// the surface, kept as one image. A paint whose calls begin as the last
// one's did copies that image instead of drawing those calls again. What the
// image holds is chosen by what changes: it ends where the last paint
// began to differ from the one before it (so a change of the time keeps the
// diagram's ground and axes and redraws the objects), or, when nothing has
// differed yet, holds the whole paint.
class LayerCache {
public:
    // The last paint's calls, the first `length()` of which the image holds.
    const std::vector<GraphicsCall>& previous() const { return previous_; }
    std::size_t length() const { return length_; }

    // Copies the image onto the painter's surface, if it was taken on a
    // surface at the same place on the same kind of target, with the same
    // font set when the paint began; answers whether it did.
    bool draw(QPainter& painter, const QFont& startFont) const;

    // Takes the surface's pixels as the image of the first `length` calls of
    // the paint now under way. Answers false, and keeps no image, where the
    // pixels cannot be read back or a later copy could differ: a target that
    // is not a 32-bit image, or a clip that leaves part of the surface unpainted.
    bool take(const QPainter& painter, const QFont& startFont, std::size_t length);
    void drop() { length_ = 0; }

    // Ends a paint: its calls are the ones the next paint is compared with.
    void remember(std::vector<GraphicsCall>& calls) { previous_.swap(calls); }

private:
    // Where and on what the image was taken; a copy gives the same pixels only there.
    struct Place {
        QRect onTarget;
        QSize target;
        QImage::Format format = QImage::Format_Invalid;
        QFont startFont;
        bool operator==(const Place&) const = default;
    };

    static bool placeOf(const QPainter& painter, const QFont& startFont, Place& place);

    std::vector<GraphicsCall> previous_;
    std::size_t length_ = 0;
    Place place_;
    QImage image_;
};
