#pragma once
#include "QtGraphics.h"
#include "ScreenCache.h"

#include <vector>

// The drawing surface of the canvas on the screen: the same pixels as
// QtGraphics, sooner. A paint's ground (a fill of the whole surface and
// concentric ovals over it) is held back until the first other call and then
// copied from the cache; label texts are drawn from their kept layout.
// Printer pages and recordings do not use it: they receive every call.
class ScreenGraphics : public QtGraphics {
public:
    ScreenGraphics(QPainter& painter, ScreenCache& cache);
    // Draws a ground that no other call has followed.
    ~ScreenGraphics() override;
    ScreenGraphics(const ScreenGraphics&) = delete;
    ScreenGraphics& operator=(const ScreenGraphics&) = delete;

    void setDrawingColor(Color color) override;
    void setPenSize(double width) override;
    void setFontName(const std::string& name) override;
    void setFontSize(float points) override;

    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawOval(double x, double y, double width, double height) override;
    void DrawString(const std::string& text, double x, double y, double wrap, bool condense) override;
    void FillRect(double x, double y, double width, double height) override;

private:
    // A call held back while the paint may still be laying its ground.
    struct HeldCall {
        enum class Kind { Color, Fill, Oval } kind;
        Color color;
        QRectF box;
    };

    // Draws the held calls, from the cache if they form a ground, and stops holding.
    void drawHeld();

    QPainter& painter_;
    ScreenCache& cache_;
    bool holding_ = true;
    std::vector<HeldCall> held_;
    QString fontKey_; // of the painter's font; empty until a text needs it after a font change
};
