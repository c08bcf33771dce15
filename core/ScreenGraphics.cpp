/*
 * Records each call of one paint in calls_ and holds calls undrawn while they repeat the last
 * paint's call at the same index or may still form a ground. The first call that does neither
 * makes drawHeld paint the held calls, from cached images where it can, and every later call is
 * drawn at once. The destructor draws anything still held, then hands the calls to the layer cache
 * for the next paint to compare against.
 */
#include "ScreenGraphics.h"

#include <QPainter>

#include <algorithm>
#include <optional>

using Kind = GraphicsCall::Kind;

namespace {
GraphicsCall withNumbers(Kind kind, double a, double b = 0, double c = 0, double d = 0)
{
    GraphicsCall call;
    call.kind = kind;
    call.a = a;
    call.b = b;
    call.c = c;
    call.d = d;
    return call;
}
} // namespace

// Once closed, the scan stays closed. Example: Color, Fill, Color, Oval, Oval all join; a Color
// after an Oval still joins, but any Oval after it closes the scan, as do a second Fill, an Oval
// before any Fill, and any line, text, pen or font call.
bool ScreenGraphics::GroundScan::join(const GraphicsCall& call)
{
    if (!open_)
        return false;
    switch (call.kind) {
    case Kind::Color:
        colourAfterOval_ = ovals_;
        return true;
    case Kind::Fill:
        if (!filled_ && !ovals_) {
            filled_ = true;
            return true;
        }
        break;
    case Kind::Oval:
        if (filled_ && !colourAfterOval_) {
            ovals_ = true;
            return true;
        }
        break;
    default:
        break;
    }
    open_ = false;
    return false;
}

ScreenGraphics::ScreenGraphics(QPainter& painter, ScreenCache& cache)
    : QtGraphics(painter), painter_(painter), cache_(cache), startFont_(painter.font())
{
    // A paint is most often as long as the last one.
    calls_.reserve(cache_.layer.previous().size());
}

// A paint that never broke the hold is drawn here; remember comes after because drawHeld still
// compares against the last paint's calls.
ScreenGraphics::~ScreenGraphics()
{
    if (holding_)
        drawHeld(calls_.size());
    cache_.layer.remember(calls_);
}

// Once one call differs, matching_ stays false for the rest of the paint. A call that breaks the
// hold first has the calls before it drawn by drawHeld(index), then itself; holding_ is then
// false, so every later call goes straight to draw.
void ScreenGraphics::take(GraphicsCall call)
{
    const std::vector<GraphicsCall>& previous = cache_.layer.previous();
    const std::size_t index = calls_.size();
    matching_ = matching_ && index < previous.size() && previous[index] == call;
    if (matching_)
        matched_ = index + 1;
    const bool joinsGround = ground_.join(call);
    calls_.push_back(std::move(call));
    if (holding_) {
        if (matching_ || joinsGround)
            return;
        drawHeld(index);
    }
    draw(calls_.back());
}

// Example: the last paint kept an image of its first 6 calls and this paint's first 8 repeat the
// last's; the image is copied, the state as of call 6 is restored, and calls 6 and 7 are drawn one
// by one.
void ScreenGraphics::drawHeld(std::size_t end)
{
    holding_ = false;
    LayerCache& layer = cache_.layer;
    const std::size_t kept = layer.length();
    const std::size_t same = matched_; // where this paint began to differ, if it did
    // The kept image is used only when every call it shows is repeated here.
    const bool layerUsed = kept > 0 && kept <= same && layer.draw(painter_, startFont_);
    std::size_t from = 0;
    bool covered = false; // whether the surface is wholly painted over, opaque, by now
    if (layerUsed) {
        applyState(kept);
        from = kept;
        covered = true;
    } else {
        from = drawGround(end);
        covered = from > 0;
    }
    const std::size_t groundEnd = layerUsed ? 0 : from;
    for (std::size_t i = from; i < end; ++i)
        draw(calls_[i]);

    // The kept image ends where this paint began to differ from the last;
    // a paint that repeats the last one whole keeps the image it used.
    const bool unchanged = matching_ && calls_.size() == layer.previous().size();
    if (layerUsed && (kept == same || unchanged))
        return;
    // Only calls after the ground are worth an image: the ground has its own.
    const bool drawsMore = same == end && std::any_of(calls_.begin() + static_cast<std::ptrdiff_t>(groundEnd),
                                                       calls_.begin() + static_cast<std::ptrdiff_t>(end),
                                                       [](const GraphicsCall& call) { return call.draws(); });
    // An image is taken only of a fully painted-over surface whose held calls all repeat the last
    // paint's; otherwise any kept image is dropped.
    if (covered && drawsMore && layer.take(painter_, startFont_, end))
        return;
    layer.drop();
}

// Gathers the leading colour, fill and oval calls into a Ground, each shape in the colour last set
// before it, or Color{} if none. Without a fill, or if the cache cannot draw it, answers 0 so
// every call is drawn by hand.
std::size_t ScreenGraphics::drawGround(std::size_t end)
{
    GroundScan scan;
    GroundCache::Ground ground;
    std::optional<Color> colour;
    bool filled = false;
    std::size_t length = 0;
    for (; length < end && scan.join(calls_[length]); ++length) {
        const GraphicsCall& call = calls_[length];
        const QRectF box(call.a, call.b, call.c, call.d);
        if (call.kind == Kind::Color) {
            colour = call.color;
        } else if (call.kind == Kind::Fill) {
            ground.fillColor = colour.value_or(Color{});
            ground.fill = box;
            filled = true;
        } else {
            ground.ovalColor = colour.value_or(Color{});
            ground.ovals.push_back(box);
        }
    }
    if (!filled || !cache_.ground.draw(painter_, ground))
        return 0;
    // Later calls draw in the colour the ground's calls left set.
    if (colour)
        QtGraphics::setDrawingColor(*colour);
    return length;
}

// The layer image already holds the pixels of the first end calls but not the painter's state, so
// only the last call of each setting kind is replayed.
void ScreenGraphics::applyState(std::size_t end)
{
    // Indexed by kind: the four setting kinds open the list of kinds.
    static_assert(static_cast<int>(Kind::Color) == 0 && static_cast<int>(Kind::PenSize) == 1
                  && static_cast<int>(Kind::FontName) == 2 && static_cast<int>(Kind::FontSize) == 3);
    const GraphicsCall* last[4] = {};
    for (std::size_t i = 0; i < end; ++i) {
        const Kind kind = calls_[i].kind;
        if (kind == Kind::Color || kind == Kind::PenSize || kind == Kind::FontName || kind == Kind::FontSize)
            last[static_cast<int>(kind)] = &calls_[i];
    }
    // Colour and pen size, font name and size are independent of each other.
    for (const GraphicsCall* call : last) {
        if (call)
            draw(*call);
    }
}

void ScreenGraphics::draw(const GraphicsCall& call)
{
    switch (call.kind) {
    case Kind::Color:
        QtGraphics::setDrawingColor(call.color);
        break;
    case Kind::PenSize:
        QtGraphics::setPenSize(call.a);
        break;
    case Kind::FontName:
        QtGraphics::setFontName(call.text);
        // A new font name or size makes the kept key stale; the next text rebuilds it.
        fontKey_.clear();
        break;
    case Kind::FontSize:
        QtGraphics::setFontSize(static_cast<float>(call.a));
        fontKey_.clear();
        break;
    case Kind::Line:
        QtGraphics::DrawLine(call.a, call.b, call.c, call.d);
        break;
    case Kind::Oval:
        QtGraphics::DrawOval(call.a, call.b, call.c, call.d);
        break;
    case Kind::Fill:
        QtGraphics::FillRect(call.a, call.b, call.c, call.d);
        break;
    case Kind::String: {
        // Static text is laid out for an untransformed painter, so a transformed one draws the
        // text directly.
        if (!painter_.worldTransform().isIdentity()) {
            QtGraphics::DrawString(call.text, call.a, call.b, 0, false);
            break;
        }
        if (fontKey_.isEmpty())
            fontKey_ = painter_.font().key();
        const TextCache::Entry& shaped = cache_.texts.shaped(QString::fromStdString(call.text), painter_.font(), fontKey_);
        // DrawString's y is the baseline, while drawStaticText places the text's top, so the
        // ascent is subtracted.
        painter_.drawStaticText(QPointF(call.a, call.b - shaped.ascent), shaped.text);
        break;
    }
    }
}

void ScreenGraphics::setDrawingColor(Color color)
{
    take({.kind = Kind::Color, .color = color});
}

void ScreenGraphics::setPenSize(double width)
{
    take(withNumbers(Kind::PenSize, width));
}

void ScreenGraphics::setFontName(const std::string& name)
{
    take({.kind = Kind::FontName, .text = name});
}

void ScreenGraphics::setFontSize(float points)
{
    take(withNumbers(Kind::FontSize, points));
}

void ScreenGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    take(withNumbers(Kind::Line, x1, y1, x2, y2));
}

void ScreenGraphics::DrawOval(double x, double y, double width, double height)
{
    take(withNumbers(Kind::Oval, x, y, width, height));
}

// Wrap and condense are not recorded, so they play no part when calls are compared or drawn.
void ScreenGraphics::DrawString(const std::string& text, double x, double y, double, bool)
{
    take({.kind = Kind::String, .a = x, .b = y, .text = text});
}

void ScreenGraphics::FillRect(double x, double y, double width, double height)
{
    take(withNumbers(Kind::Fill, x, y, width, height));
}
