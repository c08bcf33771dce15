#pragma once
// A surface placed inside a larger window as a canvas is: a child widget at an
// offset in a parent, so that its painter draws into the parent's pixels, as
// on the screen, where Qt clips strokes at the window's edge and not at the
// canvas's. Renders whatever a paint function draws on the child.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <functional>

class InsetSurface {
public:
    using Paint = std::function<void(QPainter&)>;

    InsetSurface(QSize window, QRect surface) : child_(&parent_)
    {
        parent_.resize(window);
        child_.setGeometry(surface);
    }

    // The child's pixels after one paint with paint.
    QImage render(Paint paint)
    {
        child_.paint = std::move(paint);
        const QImage whole = parent_.grab().toImage();
        child_.paint = nullptr;
        return whole.copy(child_.geometry()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

private:
    class Child : public QWidget {
    public:
        using QWidget::QWidget;
        Paint paint;

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            if (paint)
                paint(painter);
        }
    };

    QWidget parent_;
    Child child_;
};
