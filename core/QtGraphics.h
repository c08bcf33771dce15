/*
 * Declares the surface that passes each Graphics call straight to a borrowed QPainter, keeping the
 * colour and pen width itself so that changing either rebuilds the whole pen.
 */
#pragma once
#include "Graphics.h"

class QPainter;

// The drawing surface on a QPainter: a canvas, a QImage or a printer page.
class QtGraphics : public Graphics {
public:
    explicit QtGraphics(QPainter& painter);

    void setDrawingColor(Color color) override;
    void setPenSize(double width) override;
    void setFontName(const std::string& name) override;
    void setFontSize(float size) override;
    double Height() const override;

    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawOval(double x, double y, double width, double height) override;
    void DrawString(const std::string& text, double x, double y, double wrap, bool condense) override;
    void FillRect(double x, double y, double width, double height) override;

private:
    void applyPen();
    double strokeOffset() const;

    QPainter& painter_;
    Color color_{};
    // With this width of 1, strokes start shifted half a pixel onto pixel centres.
    double penSize_ = 1;
};
