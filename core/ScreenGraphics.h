#pragma once
#include "GraphicsCall.h"
#include "QtGraphics.h"
#include "ScreenCache.h"

#include <QFont>

#include <cstddef>
#include <vector>

// The drawing surface of the canvas on the screen: the same pixels as
// QtGraphics, sooner. Calls are held back while they repeat the last paint's
// or may still form a ground (a fill of the whole surface and concentric
// ovals over it). Held calls are drawn by copying what the cache keeps: the
// kept image of the last paint's unchanged beginning, the ground's image,
// then the rest one by one. Label texts are drawn from their kept layout.
// Printer pages and recordings do not use it: they receive every call.
class ScreenGraphics : public QtGraphics {
public:
    ScreenGraphics(QPainter& painter, ScreenCache& cache);
    // Draws what is still held and keeps the paint's calls for the next paint.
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
    // Follows calls from the first while they can form a ground: colours, one
    // fill before any oval, then ovals with no change of colour among them.
    class GroundScan {
    public:
        // Whether the call joins the ground; the first that does not ends it.
        bool join(const GraphicsCall& call);

    private:
        bool open_ = true;
        bool filled_ = false;
        bool ovals_ = false;
        bool colourAfterOval_ = false;
    };

    // Holds the call back, or draws it after what was held.
    void take(GraphicsCall call);
    // Draws the first `end` calls, held until now, and decides what the cache keeps of them.
    void drawHeld(std::size_t end);
    // Draws the ground at the start of the first `end` calls from its cache; answers
    // how many calls that drew (0 if the ground could not be copied).
    std::size_t drawGround(std::size_t end);
    // Sets the colour, pen and font that the first `end` calls leave set.
    void applyState(std::size_t end);
    void draw(const GraphicsCall& call);

    QPainter& painter_;
    ScreenCache& cache_;
    std::vector<GraphicsCall> calls_; // of this paint, in order
    bool holding_ = true;
    bool matching_ = true;       // every call so far repeats the last paint's
    std::size_t matched_ = 0;    // calls from the first that repeat the last paint's
    GroundScan ground_;
    QFont startFont_; // the painter's, which texts use until a font is set
    QString fontKey_; // of the painter's font; empty until a text needs it after a font change
};
