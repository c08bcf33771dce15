#include "Canvas.h"

#include "ErrorReport.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
class CanvasWidget : public QWidget {
public:
    CanvasWidget(Canvas& owner, QWidget* parent) : QWidget(parent), owner_(owner)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Declared first, so it ends last: a report waits until the painter is done.
        ErrorReport::PaintScope paintScope;
        QPainter painter(this);
        if (const auto& picture = owner_.Backdrop())
            painter.drawImage(QPoint(0, 0), *picture);
        EventArgs args;
        args.painter = &painter;
        owner_.raise(Event::Paint, args);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        EventArgs args = at(event);
        pressAccepted_ = owner_.raise(Event::MouseDown, args) && args.answer;
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        EventArgs args = at(event);
        if (event->buttons() & Qt::LeftButton) {
            if (pressAccepted_)
                owner_.raise(Event::MouseDrag, args);
        } else {
            owner_.raise(Event::MouseMove, args);
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !pressAccepted_)
            return;
        pressAccepted_ = false;
        EventArgs args = at(event);
        owner_.raise(Event::MouseUp, args);
    }

    void enterEvent(QEnterEvent*) override { owner_.raise(Event::MouseEnter); }
    void leaveEvent(QEvent*) override { owner_.raise(Event::MouseExit); }

private:
    static EventArgs at(QMouseEvent* event)
    {
        const QPoint p = event->position().toPoint();
        return EventArgs{p.x(), p.y()};
    }

    Canvas& owner_;
    bool pressAccepted_ = false;
};
} // namespace

QWidget* Canvas::makeWidget(QWidget* parent)
{
    return new CanvasWidget(*this, parent);
}

void Canvas::setBackdrop(std::shared_ptr<const QImage> picture)
{
    backdrop_ = std::move(picture);
    widget().update();
}
