#pragma once
#include "MenuBar.h"
#include "Ref.h"

#include <QKeyCombination>

class QAction;
class QMenu;
class QWidget;
class Window;

// Shows the application's menu tree as a window's Qt menu bar and routes a
// chosen item: first to the handler the window bound to the item's name, then
// to the standard Edit commands on the text field the user is in, then to the
// item kind's own action. Each window's bar enables only the items that do
// something when chosen there.
class MenuBarView {
public:
    static void install(Window& window, const Ref<MenuBar>& bar);

    // Enables the items of the window's bar by what choosing them there would
    // do now; a menu does so again each time it opens.
    static void updateEnabling(const Window& window, const Ref<MenuBar>& bar);

    // The same for the items whose shortcut is that key, as the key reaches
    // the window: what they would do may have changed since a menu last
    // opened, and a greyed item's shortcut does nothing.
    static void updateEnablingForKey(const Window& window, const Ref<MenuBar>& bar, QKeyCombination key);

    // Runs a chosen item as described above.
    static void choose(Window& window, MenuItem& item);

    // Whether the standard Edit command of that item name applies to that control.
    static bool editCommandApplies(std::string_view itemName, QWidget* control);
};
