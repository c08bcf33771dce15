#include "QtGraphics.h"

#include "FontSize.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>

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

void QtGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtGraphics::DrawOval(double x, double y, double width, double height)
{
    painter_.drawEllipse(QRectF(x, y, width, height));
}

void QtGraphics::DrawString(const std::string& text, double x, double y, double, bool)
{
    painter_.drawText(QPointF(x, y), QString::fromStdString(text));
}

void QtGraphics::FillRect(double x, double y, double width, double height)
{
    painter_.fillRect(QRectF(x, y, width, height), toQColor(color_));
}
