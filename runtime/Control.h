#pragma once
// Names in the runtime's API: the program's own operations and properties,
// the ones a window's code calls (Refresh, Value, Caption, AddEventHandler,
// Show), are upper camel case, and a property's setter is set plus its name
// (setValue, setCaption); plumbing between the runtime, Qt and the tests
// (applyRecord, raise, widget, hasHandler) is lower camel case.
#include "ControlRecord.h"
#include "MouseCursor.h"
#include "Ref.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

class QPainter;

enum class Event { Action, ValueChanged, TextChange, MouseDown, MouseDrag, MouseUp, MouseMove, MouseEnter, MouseExit, Paint };
inline constexpr std::size_t EventCount = 10;

// What an event passes to its handler beside the sender, and the answer a
// MouseDown handler gives back.
struct EventArgs {
    std::int64_t x = 0;
    std::int64_t y = 0;
    QPainter* painter = nullptr;
    bool answer = false;
};

class Control;
using EventHandler = std::function<void(Control& sender, EventArgs& args)>;

// One control of a window: owns its Qt widget, takes its stored record, and
// raises its events to the handlers connected to it.
class Control : public std::enable_shared_from_this<Control> {
public:
    virtual ~Control();

    ControlKind kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int TabIndex() const { return tabIndex_; }

    // Creates the widget inside parent (whose content-area position is parentOrigin)
    // and applies every stored property. Connects no handler.
    void applyRecord(const ControlRecord& record, QWidget* parent, QPoint parentOrigin);

    void AddEventHandler(Event event, EventHandler handler);
    bool hasHandler(Event event) const;

    std::int64_t Left() const;
    std::int64_t Top() const;
    std::int64_t Width() const;
    std::int64_t Height() const;
    bool Enabled() const;

    void setMouseCursor(MouseCursor cursor);
    // Repaint requests; the paint follows later from the event loop.
    void Refresh(bool eraseBackground = true);
    void Invalidate(bool eraseBackground = true);
    // Whether a repaint was asked for and not yet painted; forgets it.
    bool takePendingRepaint() { return std::exchange(repaintPending_, false); }
    // The widget has painted everything asked for so far.
    void painted() { repaintPending_ = false; }

    // The widget, or NilObjectException once its window has gone.
    QWidget& widget() const;
    // Whether the widget exists: from the applying of the record until its window goes.
    bool hasWidget() const { return !widget_.isNull(); }

    // Raises an event: runs the connected handler, if any, inside the error
    // boundary. Answers whether a handler ran.
    bool raise(Event event, EventArgs& args);
    bool raise(Event event);

protected:
    explicit Control(ControlKind kind) : kind_(kind) {}
    virtual QWidget* makeWidget(QWidget* parent) = 0;
    virtual void applySpecific(const ControlRecord& record) = 0;
    void applyTextStyle(const ControlRecord& record);

    template <class W>
    W& widgetAs() const { return static_cast<W&>(widget()); }

    // Raises event each time the widget emits signal, for as long as the widget lives.
    template <class W, class Signal>
    W* raiseOn(W* widget, Signal signal, Event event)
    {
        QObject::connect(widget, signal, widget, [this, event] { raise(event); });
        return widget;
    }

private:
    ControlKind kind_;
    std::string name_;
    int tabIndex_ = 0;
    QPoint contentPosition_;
    QPointer<QWidget> widget_;
    std::array<EventHandler, EventCount> handlers_;
    bool repaintPending_ = false;
};
