#include "MenuBar1.h"

#include "PrefsMenuItem.h"
#include "QuitMenuItem.h"
#include "RowIndex.h"

#include <iterator>
#include <span>

namespace {
enum class Kind { Item, Prefs, Quit };

struct ItemRow {
    const char* name;
    Kind kind;
    const char* caption;
    const char* shortcut; // nullptr on separators: not set at all
    const char* menu;     // the menu it is added to; nullptr: the bar
};

// The whole tree in display order; "&" marks a mnemonic, "-" a separator.
constexpr ItemRow menuTree[] = {
    {"aboutItem", Kind::Prefs, "About ...", "", nullptr},
    {"FileMenu", Kind::Item, "&File", "", nullptr},
    {"UntitledSeparator", Kind::Item, "-", nullptr, "FileMenu"},
    {"FilePageSetup", Kind::Item, "Page Setup ...", "", "FileMenu"},
    {"FilePrint", Kind::Item, "Print ...", "Ctrl+P", "FileMenu"},
    {"FileQuit", Kind::Quit, "E&xit", "", "FileMenu"},
    {"EditMenu", Kind::Item, "&Edit", "", nullptr},
    {"EditUndo", Kind::Item, "&Undo", "Ctrl+Z", "EditMenu"},
    {"UntitledMenu1", Kind::Item, "-", nullptr, "EditMenu"},
    {"EditCut", Kind::Item, "Cu&t", "Ctrl+X", "EditMenu"},
    {"EditCopy", Kind::Item, "&Copy", "Ctrl+C", "EditMenu"},
    {"EditPaste", Kind::Item, "&Paste", "Ctrl+V", "EditMenu"},
    {"EditClear", Kind::Item, "&Delete", "", "EditMenu"},
    {"UntitledMenu0", Kind::Item, "-", nullptr, "EditMenu"},
    {"EditSelectAll", Kind::Item, "Select &All", "Ctrl+A", "EditMenu"},
};

// The three building steps begin at these rows.
constexpr std::size_t fileMenuRow = rowIndex(menuTree, &ItemRow::name, "FileMenu");
constexpr std::size_t editMenuRow = rowIndex(menuTree, &ItemRow::name, "EditMenu");
static_assert(fileMenuRow < editMenuRow && editMenuRow < std::size(menuTree));

Ref<MenuItem> makeItem(Kind kind)
{
    switch (kind) {
    case Kind::Prefs: return New<PrefsMenuItem>();
    case Kind::Quit: return New<QuitMenuItem>();
    case Kind::Item: break;
    }
    return New<MenuItem>();
}

// Builds each row and appends it to the bar or to its menu, found by name anew for every row.
void build(MenuBar1& bar, std::span<const ItemRow> rows)
{
    for (const ItemRow& row : rows) {
        Ref<MenuItem> item = makeItem(row.kind);
        item->Name = row.name;
        item->AutoEnable = true;
        item->Text = row.caption;
        item->Visible = true;
        if (row.shortcut)
            item->CommandKey = row.shortcut;
        if (row.menu)
            bar.Child(row.menu)->AddMenu(item);
        else
            bar.AddMenu(item);
    }
}
} // namespace

Ref<MenuBar1>& MenuBar1::implicitInstance()
{
    static Ref<MenuBar1> slot;
    return slot;
}

Ref<MenuBar1> MenuBar1::instance()
{
    if (implicitInstance())
        return implicitInstance();
    auto bar = New<MenuBar1>();
    bar->Constructor();
    // Stored only once the whole tree stands: a failed build leaves the slot empty.
    implicitInstance() = bar;
    return bar;
}

void MenuBar1::Constructor()
{
    Untitled0();
    Untitled1();
    Untitled2();
}

void MenuBar1::Untitled0() { build(*this, std::span(menuTree).first(fileMenuRow)); }
void MenuBar1::Untitled1() { build(*this, std::span(menuTree).subspan(fileMenuRow, editMenuRow - fileMenuRow)); }
void MenuBar1::Untitled2() { build(*this, std::span(menuTree).subspan(editMenuRow)); }
