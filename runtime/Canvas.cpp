#include "Canvas.h"

#include "ErrorReport.h"
#include "MouseRoutedWidget.h"

#include <QPainter>

namespace {
class CanvasWidget : public MouseRoutedWidget<QWidget> {
public:
    CanvasWidget(Canvas& owner, QWidget* parent) : MouseRoutedWidget(owner, parent), owner_(owner)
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

private:
    Canvas& owner_;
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
