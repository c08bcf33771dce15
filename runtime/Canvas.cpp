#include "Canvas.h"

#include "ErrorReport.h"
#include "MouseRouting.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
class CanvasWidget : public QWidget {
public:
    CanvasWidget(Canvas& owner, QWidget* parent) : QWidget(parent), owner_(owner)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
        // A paint handler covers the whole canvas, so Qt need not clear it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Declared first, so it ends last: a report waits until the painter is done.
        ErrorReport::PaintScope paintScope;
        QPainter painter(this);
        owner_.painted();
        if (!owner_.hasHandler(Event::Paint))
            painter.fillRect(rect(), palette().window());
        if (const auto& picture = owner_.Backdrop())
            painter.drawImage(QPoint(0, 0), *picture);
        EventArgs args;
        args.painter = &painter;
        owner_.raise(Event::Paint, args);
    }

    void mousePressEvent(QMouseEvent* event) override { mouse_.press(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { mouse_.move(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { mouse_.release(*event); }
    void enterEvent(QEnterEvent*) override { mouse_.enter(); }
    void leaveEvent(QEvent*) override { mouse_.leave(); }
    bool event(QEvent* event) override
    {
        mouse_.notice(*event);
        return QWidget::event(event);
    }

private:
    Canvas& owner_;
    MouseRouting mouse_{owner_};
};
} // namespace

QWidget* Canvas::makeWidget(QWidget* parent)
{
    return new CanvasWidget(*this, parent);
}

void Canvas::setBackdrop(std::shared_ptr<const QImage> picture)
{
    backdrop_ = std::move(picture);
    // Set before the stored properties are applied, there is no widget to repaint yet.
    if (hasWidget())
        widget().update();
}
