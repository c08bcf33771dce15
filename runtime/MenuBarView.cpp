#include "MenuBarView.h"

#include "ErrorReport.h"
#include "MenuBarWidget.h"
#include "Window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <functional>

namespace {
// Pixels between a menu's top border and a separator that opens the menu.
constexpr int leadingSeparatorRoom = 4;

struct EditCommand {
    std::string_view name;
    void (*perform)(QLineEdit&);
    bool (*applies)(const QLineEdit&);
};

bool hasSelection(const QLineEdit& field) { return field.hasSelectedText(); }

const EditCommand editCommands[] = {
    {"EditUndo", [](QLineEdit& f) { f.undo(); }, [](const QLineEdit& f) { return f.isUndoAvailable() && !f.isReadOnly(); }},
    {"EditCut", [](QLineEdit& f) { f.cut(); }, [](const QLineEdit& f) { return hasSelection(f) && !f.isReadOnly(); }},
    {"EditCopy", [](QLineEdit& f) { f.copy(); }, hasSelection},
    {"EditPaste", [](QLineEdit& f) { f.paste(); },
     [](const QLineEdit& f) { return !f.isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty(); }},
    {"EditClear", [](QLineEdit& f) { f.del(); }, [](const QLineEdit& f) { return hasSelection(f) && !f.isReadOnly(); }},
    {"EditSelectAll", [](QLineEdit& f) { f.selectAll(); }, [](const QLineEdit& f) { return !f.text().isEmpty(); }},
};

const EditCommand* findEditCommand(std::string_view name)
{
    for (const auto& command : editCommands)
        if (command.name == name)
            return &command;
    return nullptr;
}

QLineEdit* asField(QWidget* control)
{
    return qobject_cast<QLineEdit*>(control);
}

MenuBarWidget* menuBarOf(const Window& window)
{
    return dynamic_cast<MenuBarWidget*>(window.host().menuWidget());
}

// The control the user is in, on which the window's Edit commands act. How
// the open menu was reached does not matter: by the mouse, or by keys that
// gave the bar the keyboard.
QWidget* userControl(const Window& window)
{
    const MenuBarWidget* bar = menuBarOf(window);
    return bar ? bar->userControl() : nullptr;
}

// An item is enabled while choosing it in this window would do something: run
// a handler the window bound to its name, run its kind's own action (quit),
// or apply an Edit command to the field the user is in. Anything else is
// greyed, and a greyed item's shortcut does nothing.
void updateAction(const Window& window, QAction* action, const MenuItem& item)
{
    if (!item.AutoEnable || item.IsSeparator())
        return;
    action->setEnabled(window.MenuHandler(item.Name) || item.HasClassAction() ||
                       MenuBarView::editCommandApplies(item.Name, userControl(window)));
}

// The commands of a bar or a menu and of the menus inside it that `which`
// picks, matched to their items by name.
void updateMenu(const Window& window, const QWidget& menuWidget, const MenuItem& parent,
                const std::function<bool(const QAction&)>& which)
{
    const auto actions = menuWidget.actions();
    for (QAction* action : actions) {
        const QMenu* menu = action->menu();
        if (!menu && !which(*action))
            continue;
        const QString name = menu ? menu->objectName() : action->objectName();
        Ref<MenuItem> item = parent.Child(name.toStdString());
        if (!item)
            continue;
        if (menu)
            updateMenu(window, *menu, *item, which);
        else
            updateAction(window, action, *item);
    }
}

bool everyAction(const QAction&) { return true; }

QAction* makeAction(Window& window, QWidget* owner, const Ref<MenuItem>& item)
{
    auto* action = new QAction(QString::fromStdString(item->Text), owner);
    action->setObjectName(QString::fromStdString(item->Name));
    action->setVisible(item->Visible);
    if (item->CommandKey && !item->CommandKey->empty())
        action->setShortcut(QKeySequence(QString::fromStdString(*item->CommandKey), QKeySequence::PortableText));
    // Shortcuts work in the whole window but never steal keys from a focused text field.
    action->setShortcutContext(Qt::WindowShortcut);
    std::weak_ptr<Window> weakWindow = window.shared_from_this();
    QObject::connect(action, &QAction::triggered, action, [weakWindow, item] {
        if (auto w = weakWindow.lock())
            MenuBarView::choose(*w, *item);
    });
    return action;
}

void fillMenu(Window& window, QMenu* menu, const Ref<MenuItem>& parent);

// The item's drop-down, on the bar or inside another menu, named after it and filled from its children.
template <class Owner>
void addSubmenu(Window& window, Owner* owner, const Ref<MenuItem>& item)
{
    QMenu* menu = owner->addMenu(QString::fromStdString(item->Text));
    menu->setObjectName(QString::fromStdString(item->Name));
    fillMenu(window, menu, item);
}

void fillMenu(Window& window, QMenu* menu, const Ref<MenuItem>& parent)
{
    // Separators stand where the menu table puts them, also one that opens a menu.
    menu->setSeparatorsCollapsible(false);
    // Fusion lays a menu's first entry over the menu's top border, where a
    // separator's line would vanish: one that opens the menu gets room below it.
    if (parent->Count() > 0 && parent->Item(0)->IsSeparator())
        menu->setContentsMargins(0, leadingSeparatorRoom, 0, 0);
    for (std::size_t i = 0; i < parent->Count(); ++i) {
        Ref<MenuItem> item = parent->Item(i);
        if (item->IsSeparator()) {
            menu->addSeparator()->setObjectName(QString::fromStdString(item->Name));
        } else if (item->Count() > 0) {
            addSubmenu(window, menu, item);
        } else {
            menu->addAction(makeAction(window, menu, item));
        }
    }
    // The user's field, and with it what the Edit commands can do, changes while the menu is shut.
    std::weak_ptr<Window> weakWindow = window.shared_from_this();
    QObject::connect(menu, &QMenu::aboutToShow, menu, [weakWindow, menu, parent] {
        if (auto w = weakWindow.lock())
            updateMenu(*w, *menu, *parent, everyAction);
    });
}
} // namespace

void MenuBarView::install(Window& window, const Ref<MenuBar>& bar)
{
    auto* menuBar = new MenuBarWidget(&window.host());
    menuBar->setObjectName(QStringLiteral("menuBar"));
    for (std::size_t i = 0; i < bar->Count(); ++i) {
        Ref<MenuItem> item = bar->Item(i);
        if (item->Count() > 0) {
            addSubmenu(window, menuBar, item);
        } else {
            // A command right on the bar, without a drop-down.
            menuBar->addAction(makeAction(window, menuBar, item));
        }
    }
    window.host().setMenuBar(menuBar);
}

void MenuBarView::updateEnabling(const Window& window, const Ref<MenuBar>& bar)
{
    if (const MenuBarWidget* menuBar = menuBarOf(window))
        updateMenu(window, *menuBar, *bar, everyAction);
}

void MenuBarView::updateEnablingForKey(const Window& window, const Ref<MenuBar>& bar, QKeyCombination key)
{
    const QKeySequence pressed(key);
    if (const MenuBarWidget* menuBar = menuBarOf(window))
        updateMenu(window, *menuBar, *bar, [&](const QAction& action) { return action.shortcut() == pressed; });
}

void MenuBarView::choose(Window& window, MenuItem& item)
{
    ErrorReport::guarded([&] {
        if (const auto* handler = window.MenuHandler(item.Name); handler && (*handler)())
            return;
        if (const EditCommand* command = findEditCommand(item.Name)) {
            if (QLineEdit* field = asField(userControl(window)); field && command->applies(*field))
                command->perform(*field);
            return;
        }
        item.ClassAction();
    });
}

bool MenuBarView::editCommandApplies(std::string_view itemName, QWidget* control)
{
    const EditCommand* command = findEditCommand(itemName);
    QLineEdit* field = asField(control);
    return command && field && command->applies(*field);
}
