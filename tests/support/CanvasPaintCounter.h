#pragma once
// Counts the paints that reach the canvas widget, so a test can tell a
// handler that asked for a repaint from one that did not.
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

class CanvasPaintCounter : public QObject {
public:
    explicit CanvasPaintCounter(QWidget& canvas) : canvas_(&canvas) { canvas.installEventFilter(this); }
    ~CanvasPaintCounter() override
    {
        // The window may have gone first.
        if (canvas_)
            canvas_->removeEventFilter(this);
    }
    CanvasPaintCounter(const CanvasPaintCounter&) = delete;
    CanvasPaintCounter& operator=(const CanvasPaintCounter&) = delete;

    int paints() const { return paints_; }
    void reset() { paints_ = 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == canvas_ && event->type() == QEvent::Paint)
            ++paints_;
        return false;
    }

private:
    QPointer<QWidget> canvas_;
    int paints_ = 0;
};
