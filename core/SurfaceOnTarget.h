#pragma once
#include <QRect>

#include <optional>

class QPainter;

// Where the painter's surface lies on the pixels its engine paints: a child
// widget paints into its window's buffer, an image into itself. None where a
// surface pixel is not one target pixel: a scaled, rotated or fractionally
// moved painter, or a device pixel ratio other than 1.
std::optional<QRect> SurfaceOnTarget(const QPainter& painter);
