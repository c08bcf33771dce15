#include "QtGraphics.h"

#include "FontSize.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace {
QColor toQColor(Color c)
{
    return QColor(c.red, c.green, c.blue, 255 - c.alpha);
}
} // namespace

QtGraphics::QtGraphics(QPainter& painter) : painter_(painter)
{
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setBrush(Qt::NoBrush);
    applyPen();
}

void QtGraphics::applyPen()
{
    QPen pen(toQColor(color_));
    pen.setWidthF(penSize_);
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
}

void QtGraphics::setDrawingColor(Color color)
{
    color_ = color;
    applyPen();
}

void QtGraphics::setPenSize(double width)
{
    penSize_ = width;
    applyPen();
}

void QtGraphics::setFontName(const std::string& name)
{
    QFont font = painter_.font();
    font.setFamily(QString::fromStdString(name));
    painter_.setFont(font);
}

void QtGraphics::setFontSize(float size)
{
    QFont font = painter_.font();
    applyFontSize(font, size);
    painter_.setFont(font);
}

double QtGraphics::Height() const
{
    return painter_.device() ? painter_.device()->height() : 0;
}

// Callers pass whole-number points, which lie on pixel corners. A stroke of
// odd whole width centred there covers two pixel rows at part strength, so a
// 1-pixel line would show as two pale lines; half a pixel puts it on the
// pixel centres and a level or upright line is one dark pixel wide. Even
// widths already cover whole pixels and stay where they are.
double QtGraphics::strokeOffset() const
{
    return std::fmod(penSize_, 2.0) == 1.0 ? 0.5 : 0.0;
}

void QtGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    const double o = strokeOffset();
    painter_.drawLine(QPointF(x1 + o, y1 + o), QPointF(x2 + o, y2 + o));
}

void QtGraphics::DrawOval(double x, double y, double width, double height)
{
    const double o = strokeOffset();
    painter_.drawEllipse(QRectF(x + o, y + o, width, height));
}

void QtGraphics::DrawString(const std::string& text, double x, double y, double, bool)
{
    painter_.drawText(QPointF(x, y), QString::fromStdString(text));
}

void QtGraphics::FillRect(double x, double y, double width, double height)
{
    painter_.fillRect(QRectF(x, y, width, height), toQColor(color_));
}
