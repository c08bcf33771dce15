#pragma once
// A small window for runtime tests: built from a stored record and a few
// control records like the program's windows, with every connection routed to
// one replaceable handler so a test can log what the runtime raises.
#include "Connection.h"
#include "ControlRecord.h"
#include "Window.h"
#include "WindowRecord.h"
#include "WindowSettle.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TestWindow : public Window {
public:
    TestWindow(std::string className, WindowRecord record, std::vector<ControlRecord> controls,
               std::vector<Connection> connections)
        : Window(std::move(className)), record_(record), controls_(std::move(controls)),
          connections_(std::move(connections))
    {
    }

    // Builds and opens a window of that class.
    static std::shared_ptr<TestWindow> open(std::string className, WindowRecord record,
                                            std::vector<ControlRecord> controls,
                                            std::vector<Connection> connections = {})
    {
        auto window = std::make_shared<TestWindow>(std::move(className), record, std::move(controls),
                                                   std::move(connections));
        window->Construct();
        return window;
    }

    // Makes a connection of a control's event to the window's handler.
    template <Event E>
    static Connection connect(const char* control)
    {
        return Connection{control, E, &forward<E>};
    }

    // Every connected event of every control arrives here.
    std::function<void(Control& sender, Event event, EventArgs& args)> handler;
    std::function<void()> onOpen;
    std::function<void()> onCreateControls;
    std::function<void(Window&)> onAddMenuHandlers;

    template <class C>
    C& control(const char* name) const
    {
        return *ControlAs<C>(name);
    }

protected:
    void Layout() override { ApplyLayout(record_); }
    void CreateControls() override
    {
        if (onCreateControls)
            onCreateControls();
        BuildControls(controls_, connections_);
    }
    void AddMenuHandlers() override
    {
        if (onAddMenuHandlers)
            onAddMenuHandlers(*this);
    }
    void Event_Open() override
    {
        if (onOpen)
            onOpen();
    }

private:
    template <Event E>
    static EventHandler forward(Window& window)
    {
        auto& self = static_cast<TestWindow&>(window);
        return [&self](Control& sender, EventArgs& args) {
            if (self.handler)
                self.handler(sender, E, args);
        };
    }

    WindowRecord record_;
    std::vector<ControlRecord> controls_;
    std::vector<Connection> connections_;
};

// The record of a visible test window of that title and content size, placed
// where the platform puts it.
constexpr WindowRecord testWindowRecord(const char* title, int width, int height, bool menuBarVisible = false)
{
    return {.width = width,
            .height = height,
            .title = title,
            .placement = WindowPlacement::Default,
            .visible = true,
            .menuBarVisible = menuBarVisible};
}
