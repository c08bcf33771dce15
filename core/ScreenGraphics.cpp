#include "ScreenGraphics.h"

#include <QPainter>

#include <algorithm>

ScreenGraphics::ScreenGraphics(QPainter& painter, ScreenCache& cache)
    : QtGraphics(painter), painter_(painter), cache_(cache)
{
}

ScreenGraphics::~ScreenGraphics()
{
    drawHeld();
}

void ScreenGraphics::drawHeld()
{
    if (!holding_)
        return;
    holding_ = false;

    GroundCache::Ground ground;
    Color color{};
    bool coloured = false;
    bool filled = false;
    for (const HeldCall& call : held_) {
        if (call.kind == HeldCall::Kind::Color) {
            color = call.color;
            coloured = true;
        } else if (call.kind == HeldCall::Kind::Fill) {
            ground.fillColor = color;
            ground.fill = call.box;
            filled = true;
        } else {
            ground.ovalColor = color;
            ground.ovals.push_back(call.box);
        }
    }
    if (filled && cache_.ground.draw(painter_, ground)) {
        // Later calls draw in the colour the held ones left set.
        if (coloured)
            QtGraphics::setDrawingColor(color);
        held_.clear();
        return;
    }
    for (const HeldCall& call : held_) {
        const QRectF& b = call.box;
        switch (call.kind) {
        case HeldCall::Kind::Color:
            QtGraphics::setDrawingColor(call.color);
            break;
        case HeldCall::Kind::Fill:
            QtGraphics::FillRect(b.x(), b.y(), b.width(), b.height());
            break;
        case HeldCall::Kind::Oval:
            QtGraphics::DrawOval(b.x(), b.y(), b.width(), b.height());
            break;
        }
    }
    held_.clear();
}

void ScreenGraphics::setDrawingColor(Color color)
{
    if (holding_)
        held_.push_back({HeldCall::Kind::Color, color, {}});
    else
        QtGraphics::setDrawingColor(color);
}

void ScreenGraphics::FillRect(double x, double y, double width, double height)
{
    // A ground has one fill, before its ovals.
    const bool fillSoFar = std::any_of(held_.begin(), held_.end(),
                                       [](const HeldCall& call) { return call.kind != HeldCall::Kind::Color; });
    if (holding_ && !fillSoFar) {
        held_.push_back({HeldCall::Kind::Fill, {}, QRectF(x, y, width, height)});
        return;
    }
    drawHeld();
    QtGraphics::FillRect(x, y, width, height);
}

void ScreenGraphics::DrawOval(double x, double y, double width, double height)
{
    // Ovals join the ground after its fill, all in the colour of the first.
    bool filled = false;
    bool ovalSoFar = false;
    bool colourChangedSinceOval = false;
    for (const HeldCall& call : held_) {
        filled = filled || call.kind == HeldCall::Kind::Fill;
        if (call.kind == HeldCall::Kind::Oval) {
            ovalSoFar = true;
            colourChangedSinceOval = false;
        } else if (call.kind == HeldCall::Kind::Color && ovalSoFar) {
            colourChangedSinceOval = true;
        }
    }
    if (holding_ && filled && !colourChangedSinceOval) {
        held_.push_back({HeldCall::Kind::Oval, {}, QRectF(x, y, width, height)});
        return;
    }
    drawHeld();
    QtGraphics::DrawOval(x, y, width, height);
}

void ScreenGraphics::setPenSize(double width)
{
    drawHeld();
    QtGraphics::setPenSize(width);
}

void ScreenGraphics::setFontName(const std::string& name)
{
    drawHeld();
    QtGraphics::setFontName(name);
    fontKey_.clear();
}

void ScreenGraphics::setFontSize(float points)
{
    drawHeld();
    QtGraphics::setFontSize(points);
    fontKey_.clear();
}

void ScreenGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    drawHeld();
    QtGraphics::DrawLine(x1, y1, x2, y2);
}

void ScreenGraphics::DrawString(const std::string& text, double x, double y, double, bool)
{
    drawHeld();
    if (!painter_.worldTransform().isIdentity()) {
        QtGraphics::DrawString(text, x, y, 0, false);
        return;
    }
    if (fontKey_.isEmpty())
        fontKey_ = painter_.font().key();
    const TextCache::Entry& shaped = cache_.texts.shaped(QString::fromStdString(text), painter_.font(), fontKey_);
    painter_.drawStaticText(QPointF(x, y - shaped.ascent), shaped.text);
}
