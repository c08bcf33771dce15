#include "Window.h"

#include "Application.h"
#include "ControlFactory.h"
#include "ErrorReport.h"
#include "MenuBarView.h"
#include "PlacedFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>

namespace {
std::vector<std::shared_ptr<Window>>& openWindows()
{
    static std::vector<std::shared_ptr<Window>> windows;
    return windows;
}
} // namespace

// The Qt window behind a Window; tells its owner when it closes.
class WindowHost : public QMainWindow {
public:
    explicit WindowHost(Window& owner) : owner_(owner) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        ErrorReport::guarded([this] { owner_.closed(); });
    }

    bool event(QEvent* event) override
    {
        // A key comes here before the shortcuts are looked up only when the
        // focused control left it alone, which is when a menu item's shortcut can act.
        if (event->type() == QEvent::ShortcutOverride && owner_.menuBar_) {
            const QKeyCombination key = static_cast<QKeyEvent*>(event)->keyCombination();
            ErrorReport::guarded([&] { MenuBarView::updateEnablingForKey(owner_, owner_.menuBar_, key); });
        }
        return QMainWindow::event(event);
    }

private:
    Window& owner_;
};

Window::Window(std::string className) : className_(std::move(className)) {}

Window::~Window()
{
    // The host may be inside one of its own event handlers right now.
    if (host_)
        host_->deleteLater();
}

void Window::Construct()
{
    openWindows().push_back(shared_from_this());
    open_ = true;
    try {
        Layout();
        CreateControls();
        AddMenuHandlers();
        // What the bar's items do here is known once the window has bound its handlers.
        if (menuBar_)
            MenuBarView::updateEnabling(*this, menuBar_);
        Event_Open();
    } catch (...) {
        Close();
        throw;
    }
    if (visible_)
        Show();
}

void Window::ApplyLayout(const WindowRecord& record)
{
    auto* host = new WindowHost(*this);
    host_ = host;
    host->setAttribute(Qt::WA_DeleteOnClose, false);
    host->setWindowTitle(QString::fromUtf8(record.title));

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (record.hasCloseButton)
        flags |= Qt::WindowCloseButtonHint;
    if (record.hasMinimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (record.hasMaximizeButton)
        flags |= Qt::WindowMaximizeButtonHint;
    host->setWindowFlags(flags);

    auto* content = new QWidget(host);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(record.width, record.height);
    content_ = content;
    host->setCentralWidget(content);

    if (record.menuBarVisible)
        if (Ref<Application> app = RuntimeAppObject(); app && app->MenuBar) {
            menuBar_ = app->MenuBar;
            MenuBarView::install(*this, menuBar_);
        }

    if (!record.resizeable)
        host->layout()->setSizeConstraint(QLayout::SetFixedSize);
    else
        host->setMinimumSize(64, 64);

    visible_ = record.visible;
    placement_ = record.placement;
}

void Window::BuildControls(std::span<const ControlRecord> records, std::span<const Connection> connections)
{
    for (const ControlRecord& record : records) {
        std::shared_ptr<Control> control = CreateControl(record.kind);
        AddControl(record.name, control);
        BeforeControlProperties(*ControlByName(record.name));
        Ref<Control> registered = ControlByName(record.name);

        QWidget* parent = &content();
        QPoint parentOrigin(0, 0);
        if (record.parent) {
            Ref<Control> box = ControlByName(record.parent);
            parent = &box->widget();
            parentOrigin = QPoint(static_cast<int>(box->Left()), static_cast<int>(box->Top()));
        }
        registered->applyRecord(record, parent, parentOrigin);

        // Handlers only after the record is applied: applying the layout raises none.
        for (const Connection& connection : connections)
            if (std::string_view(connection.control) == record.name)
                ControlByName(connection.control)->AddEventHandler(connection.event, connection.makeHandler(*this));
    }
    applyTabOrder();
}

void Window::applyTabOrder()
{
    // Focus moves through each parent's children by tab index, depth first.
    std::vector<QWidget*> chain;
    std::function<void(QWidget*)> visit = [&](QWidget* parent) {
        std::vector<Control*> children;
        for (const auto& control : controls_)
            if (control->widget().parentWidget() == parent)
                children.push_back(control.get());
        std::stable_sort(children.begin(), children.end(),
                         [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
        for (Control* child : children) {
            // Qt ignores a tab-order pair with a widget that takes no focus, so
            // labels and boxes must not stand between two links of the chain.
            if (child->widget().focusPolicy() & Qt::TabFocus)
                chain.push_back(&child->widget());
            visit(&child->widget());
        }
    };
    visit(&content());
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void Window::AddControl(const std::string& name, std::shared_ptr<Control> control)
{
    controls_.push_back(control);
    byName_[name] = std::move(control);
}

Ref<Control> Window::ControlByName(std::string_view name) const
{
    auto it = byName_.find(name);
    return it == byName_.end() ? Ref<Control>() : Ref<Control>(it->second);
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler)
{
    menuHandlers_[itemName] = std::move(handler);
}

const std::function<bool()>* Window::MenuHandler(std::string_view itemName) const
{
    auto it = menuHandlers_.find(itemName);
    return it == menuHandlers_.end() ? nullptr : &it->second;
}

bool Window::IsEventImplemented(std::string_view eventName) const
{
    const auto events = ImplementedEvents();
    return std::find(events.begin(), events.end(), eventName) != events.end();
}

void Window::Show()
{
    QMainWindow& window = host();
    if (!window.isVisible())
        place(window);
    // An open window that the user minimised comes back as it was, in front.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

// Placed once, when first shown: centred on the screen, or centred over the
// parent window (the active one, else the first one opened), as a user
// expects of a dialog such as an About box; and wholly on the screen (the
// parent's, else the primary one) wherever it fits.
void Window::place(QMainWindow& window) const
{
    if (placement_ == WindowPlacement::Default)
        return;
    window.adjustSize();
    QWidget* parent = placement_ == WindowPlacement::ParentCentered ? parentWindow() : nullptr;
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const QRect area = parent ? parent->frameGeometry() : available;
    // Before its first show a window's frame is not known yet: count on the
    // one its parent has, so that the frame too ends up on the screen.
    QSize frame = window.frameGeometry().size();
    if (parent && frame == window.size())
        frame += parent->frameGeometry().size() - parent->size();
    window.move(placedFrame(frame, area, available).topLeft());
}

QWidget* Window::parentWindow() const
{
    QWidget* active = QApplication::activeWindow();
    if (active && active != host_ && active->isVisible())
        return active;
    for (const auto& other : openWindows())
        if (other.get() != this && other->host_ && other->host_->isVisible())
            return other->host_;
    return nullptr;
}

void Window::Close()
{
    if (host_ && host_->isVisible())
        host_->close(); // closeEvent unregisters the window
    else
        closed();
}

bool Window::IsOpen() const
{
    return open_;
}

void Window::closed()
{
    if (!open_)
        return;
    open_ = false;
    auto& windows = openWindows();
    auto self = std::find_if(windows.begin(), windows.end(), [this](const auto& w) { return w.get() == this; });
    if (self == windows.end())
        return;
    // Let go of the window only after the current event has finished with it.
    std::shared_ptr<Window> keep = *self;
    windows.erase(self);
    QMetaObject::invokeMethod(QCoreApplication::instance(), [keep] {}, Qt::QueuedConnection);
}

QMainWindow& Window::host() const
{
    return checkedDeref(host_);
}

QWidget& Window::content() const
{
    return checkedDeref(content_);
}

Ref<Window> RuntimeGetImplicitWindow(std::string_view className)
{
    for (const auto& window : openWindows())
        if (window->ClassName() == className)
            return window;
    return nullptr;
}

std::vector<Ref<Window>> OpenWindows()
{
    return {openWindows().begin(), openWindows().end()};
}

void RuntimeReleaseWindows()
{
    auto windows = std::move(openWindows());
    openWindows().clear();
    for (const auto& window : windows) {
        window->open_ = false;
        if (window->host_)
            delete window->host_.data();
    }
}
