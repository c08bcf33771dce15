#pragma once
#include "Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One item of a menu tree: the bar, a menu, a command or a separator ("-").
// "&" in the text marks the mnemonic; the command key is a shortcut text
// such as "Ctrl+P".
class MenuItem {
public:
    MenuItem() = default;
    virtual ~MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    std::string Name;
    std::string Text;
    bool AutoEnable = true;
    bool Visible = true;
    std::optional<std::string> CommandKey; // not set on separators

    bool IsSeparator() const { return Text == "-"; }

    // Appends an item at the end of this menu.
    void AddMenu(Ref<MenuItem> item);
    // The direct child of that name, or none.
    Ref<MenuItem> Child(std::string_view name) const;
    std::size_t Count() const { return children_.size(); }
    Ref<MenuItem> Item(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }

    // What the item's kind does when chosen and no window handled it.
    virtual void ClassAction() {}
    // Whether ClassAction does anything.
    virtual bool HasClassAction() const { return false; }
    virtual std::string_view KindName() const { return "MenuItem"; }

private:
    std::vector<Ref<MenuItem>> children_;
};
