#pragma once
#include "MenuBar.h"
#include "Ref.h"

class QAction;
class QMenu;
class QWidget;
class Window;

// Shows the application's menu tree as a window's Qt menu bar and routes a
// chosen item: first to the handler the window bound to the item's name, then
// to the standard Edit commands on the focused text field, then to the
// item kind's own action.
class MenuBarView {
public:
    static void install(Window& window, const Ref<MenuBar>& bar);

    // Runs a chosen item as described above.
    static void choose(Window& window, MenuItem& item);

    // The standard Edit commands, by item name, on a text field.
    static bool isEditCommand(std::string_view itemName);
    static bool editCommandApplies(std::string_view itemName, QWidget* focus);
};
