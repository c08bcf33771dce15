#pragma once
#include "Color.h"

#include <string>

// A drawing surface: the canvas, an image or a printer page. Pixels, x to the
// right and y downward from the top-left corner. A setting stays until it is
// set again; points far outside the surface are clipped without error.
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual void setDrawingColor(Color color) = 0;
    virtual void setPenSize(double width) = 0;
    virtual void setFontName(const std::string& name) = 0;
    // Pixels; 0 is the platform's default size.
    virtual void setFontSize(float size) = 0;
    virtual double Height() const = 0;

    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // Outline of the ellipse inscribed in the box.
    virtual void DrawOval(double x, double y, double width, double height) = 0;
    // The text begins at x; y is its baseline. Callers pass wrap 0 and condense false.
    virtual void DrawString(const std::string& text, double x, double y, double wrap = 0, bool condense = false) = 0;
    virtual void FillRect(double x, double y, double width, double height) = 0;
};
