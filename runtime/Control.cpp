/*
 * Gives each control its widget from a stored record and passes its events to the handlers
 * connected to it. applyRecord must run before anything that calls widget(). It gets the widget
 * from the subclass's makeWidget, places it, then lets applySpecific set that kind's own
 * properties. Handlers sit in an array indexed by the event's number, one slot per event.
 */
#include "Control.h"

#include "ErrorReport.h"
#include "FontSize.h"

#include <QPalette>

Control::~Control()
{
    // The window's content owns the widget; only a widget that outlived its
    // window would be ours to delete, and Qt has already done that.
}

void Control::applyRecord(const ControlRecord& record, QWidget* parent, QPoint parentOrigin)
{
    name_ = record.name;
    tabIndex_ = record.tabIndex;
    contentPosition_ = QPoint(record.left, record.top);
    // makeWidget runs before widget_ is set, so it must not call widget(); applySpecific runs
    // after and may. A child stored at (50, 80) inside a group box at (20, 30) lands at (30, 50)
    // within the box.
    QWidget* w = makeWidget(parent);
    widget_ = w;
    w->setObjectName(QString::fromUtf8(record.name));
    // A child of a group box sits relative to the box, not to the window.
    w->setGeometry(record.left - parentOrigin.x(), record.top - parentOrigin.y(), record.width, record.height);
    applySpecific(record);
    w->show();
}

void Control::applyTextStyle(const ControlRecord& record)
{
    QWidget& w = widget();
    // The font is touched only when the record sets a family, a size or underlining, so an
    // unstyled control keeps its inherited font.
    if (*record.fontName || record.fontSize > 0 || record.underline) {
        QFont font = w.font();
        if (*record.fontName)
            font.setFamily(QString::fromUtf8(record.fontName));
        if (record.fontSize > 0)
            applyFontSize(font, record.fontSize);
        font.setUnderline(record.underline);
        w.setFont(font);
    }
    if (record.textColor) {
        QPalette palette = w.palette();
        const Color c = *record.textColor;
        palette.setColor(QPalette::WindowText, QColor(c.red, c.green, c.blue));
        palette.setColor(QPalette::Text, QColor(c.red, c.green, c.blue));
        w.setPalette(palette);
    }
}

void Control::AddEventHandler(Event event, EventHandler handler)
{
    // Connecting again replaces the earlier handler, and an empty function leaves the slot without
    // one.
    handlers_[static_cast<std::size_t>(event)] = std::move(handler);
}

bool Control::hasHandler(Event event) const
{
    return static_cast<bool>(handlers_[static_cast<std::size_t>(event)]);
}

bool Control::raise(Event event, EventArgs& args)
{
    const EventHandler& handler = handlers_[static_cast<std::size_t>(event)];
    if (!handler)
        return false;
    // Keep the control alive while its handler runs, even if the handler closes the window.
    auto keepAlive = shared_from_this();
    // An exception from the handler is reported there and not passed back into Qt; raise still
    // answers true.
    ErrorReport::guarded([&] { handler(*this, args); });
    return true;
}

bool Control::raise(Event event)
{
    EventArgs args;
    return raise(event, args);
}

QWidget& Control::widget() const
{
    return checkedDeref(widget_);
}

std::int64_t Control::Left() const { return contentPosition_.x(); }
std::int64_t Control::Top() const { return contentPosition_.y(); }
// Left and Top come from the record, while Width, Height and Enabled read the live widget and so
// fail as widget() does once the window has gone.
std::int64_t Control::Width() const { return widget().width(); }
std::int64_t Control::Height() const { return widget().height(); }
bool Control::Enabled() const { return widget().isEnabled(); }

void Control::setMouseCursor(MouseCursor cursor)
{
    switch (cursor) {
    case MouseCursor::StandardPointer: widget().setCursor(Qt::ArrowCursor); break;
    case MouseCursor::HandOpen: widget().setCursor(Qt::OpenHandCursor); break;
    case MouseCursor::FingerPointer: widget().setCursor(Qt::PointingHandCursor); break;
    }
}

// Both ignore the erase flag. update only schedules a paint, so the flag stays set until painted
// or takePendingRepaint clears it.
void Control::Refresh(bool)
{
    widget().update();
    repaintPending_ = true;
}

void Control::Invalidate(bool)
{
    widget().update();
    repaintPending_ = true;
}
