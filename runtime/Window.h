#pragma once
#include "Connection.h"
#include "ControlRecord.h"
#include "Ref.h"
#include "WindowRecord.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QMainWindow;
class QWidget;
class MenuBar;

// A top-level window built by its class's steps: Layout, CreateControls,
// AddMenuHandlers, then Open. It is registered under its class name before
// any step runs, so code inside those steps finds it, and it stays registered
// until it closes.
class Window : public std::enable_shared_from_this<Window> {
public:
    explicit Window(std::string className);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& ClassName() const { return className_; }

    // Builds and opens the window; shows it when its layout says Visible.
    // On an exception the half-built window is closed and the exception passes on.
    void Construct();

    void Show();
    void Close();
    bool IsOpen() const;

    void AddControl(const std::string& name, std::shared_ptr<Control> control);
    Ref<Control> ControlByName(std::string_view name) const;
    template <class C>
    Ref<C> ControlAs(std::string_view name) const { return ControlByName(name).template as<C>(); }
    const std::vector<std::shared_ptr<Control>>& Controls() const { return controls_; }

    // Menu commands bound by item name; a bound handler answers whether it handled the command.
    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
    const std::function<bool()>* MenuHandler(std::string_view itemName) const;

    bool IsEventImplemented(std::string_view eventName) const;

    QMainWindow& host() const;
    QWidget& content() const;

protected:
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}
    virtual void Event_Open() {}
    // Runs for each new control between its lookup by name and the applying of
    // its stored properties, for what a window sets in code before them.
    virtual void BeforeControlProperties(Control&) {}
    // The window events this class handles, such as "Open".
    virtual std::vector<std::string> ImplementedEvents() const { return {}; }

    // The one routine that applies a stored window record.
    void ApplyLayout(const WindowRecord& record);
    // The one routine that creates controls from stored records, in order, each
    // complete with its connections before the next begins.
    void BuildControls(std::span<const ControlRecord> records, std::span<const Connection> connections);

private:
    void closed();
    void place(QMainWindow& window) const;
    QWidget* parentWindow() const;
    void applyTabOrder();

    std::string className_;
    QPointer<QMainWindow> host_;
    QPointer<QWidget> content_;
    bool visible_ = false;
    WindowPlacement placement_ = WindowPlacement::Default;
    bool open_ = false;
    std::vector<std::shared_ptr<Control>> controls_;
    std::map<std::string, std::shared_ptr<Control>, std::less<>> byName_;
    std::map<std::string, std::function<bool()>, std::less<>> menuHandlers_;
    Ref<MenuBar> menuBar_; // the menu tree this window shows, if any
    friend class WindowHost;
    friend void RuntimeReleaseWindows();
};

// The runtime's list of open windows, by class name.
Ref<Window> RuntimeGetImplicitWindow(std::string_view className);
std::vector<Ref<Window>> OpenWindows();
// Closes and lets go of every open window; shut-down calls it before Qt goes.
void RuntimeReleaseWindows();
