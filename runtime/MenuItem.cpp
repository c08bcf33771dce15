/*
 * Appends and looks up an item's direct children, kept in the order they were added.
 */
#include "MenuItem.h"

void MenuItem::AddMenu(Ref<MenuItem> item)
{
    if (!item)
        throw NilObjectException();
    children_.push_back(std::move(item));
}

Ref<MenuItem> MenuItem::Child(std::string_view name) const
{
    // With duplicate names the first added child wins.
    for (const auto& child : children_)
        if (child->Name == name)
            return child;
    return nullptr;
}
