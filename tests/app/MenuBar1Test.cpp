// The application's menu tree: names, kinds, captions, shortcuts, separators
// and order, built once; and its separators as the main window shows them.
#include "MenuBar1.h"

#include "InkBox.h"
#include "MenuAction.h"
#include "Window1Fixture.h"

#include <QMainWindow>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {
// One expected menu item. The optional shortcut tells an item whose shortcut was set to "" apart
// from one where it was never set (std::nullopt), which is how the separators appear.
struct ItemRow {
    const char* name;
    const char* kind;
    const char* caption;
    std::optional<std::string> shortcut; // none: not set at all
};

// The File menu's four items, with a separator first, ahead of any command.
const std::vector<ItemRow> fileMenu{
    {"UntitledSeparator", "MenuItem", "-", std::nullopt},
    {"FilePageSetup", "MenuItem", "Page Setup ...", ""},
    {"FilePrint", "MenuItem", "Print ...", "Ctrl+P"},
    {"FileQuit", "QuitMenuItem", "E&xit", ""},
};

// The Edit menu's eight items, with separators at index 1 and 6.
const std::vector<ItemRow> editMenu{
    {"EditUndo", "MenuItem", "&Undo", "Ctrl+Z"},
    {"UntitledMenu1", "MenuItem", "-", std::nullopt},
    {"EditCut", "MenuItem", "Cu&t", "Ctrl+X"},
    {"EditCopy", "MenuItem", "&Copy", "Ctrl+C"},
    {"EditPaste", "MenuItem", "&Paste", "Ctrl+V"},
    {"EditClear", "MenuItem", "&Delete", ""},
    {"UntitledMenu0", "MenuItem", "-", std::nullopt},
    {"EditSelectAll", "MenuItem", "Select &All", "Ctrl+A"},
};

// An item is expected to be a separator exactly when its caption is "-". Every item must also have
// AutoEnable and Visible on. A null item stops the checks for that row only.
void expectItem(const Ref<MenuItem>& item, const ItemRow& row)
{
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Name, row.name);
    EXPECT_EQ(item->KindName(), row.kind);
    EXPECT_EQ(item->Text, row.caption);
    EXPECT_EQ(item->CommandKey, row.shortcut);
    EXPECT_EQ(item->IsSeparator(), std::string(row.caption) == "-");
    EXPECT_TRUE(item->AutoEnable);
    EXPECT_TRUE(item->Visible);
}

// The count is asserted before any item is indexed, so a short menu cannot be read past its end.
// Every item in these menus must be a leaf with no items of its own.
void expectMenu(const Ref<MenuItem>& menu, const std::vector<ItemRow>& rows)
{
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->Count(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        expectItem(menu->Item(i), rows[i]);
        EXPECT_EQ(menu->Item(i)->Count(), 0u) << rows[i].name;
    }
}

// Visits the tree depth first, each item before its children. The shortcut list in the test below
// therefore comes out in menu order.
void forEachItem(const Ref<MenuItem>& menu, const std::function<void(const Ref<MenuItem>&)>& visit)
{
    for (std::size_t i = 0; i < menu->Count(); ++i) {
        visit(menu->Item(i));
        forEachItem(menu->Item(i), visit);
    }
}

// A second call to instance must return the same object with the same count; a rebuild would have
// added the items a second time.
TEST(MenuBar1Test, TheAccessorBuildsTheBarOnceAndKeepsIt)
{
    Ref<MenuBar1> first = MenuBar1::instance();
    ASSERT_TRUE(first);
    const std::size_t items = first->Count();
    Ref<MenuBar1> second = MenuBar1::instance();
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->Count(), items) << "a second build would have added its items again";
    EXPECT_EQ(first->KindName(), "MenuBar");
}

TEST(MenuBar1Test, TheBarHoldsAboutFileAndEditInThatOrder)
{
    Ref<MenuBar1> bar = MenuBar1::instance();
    // Three top-level items: About is a plain command with no drop-down, followed by the File and
    // Edit menus.
    ASSERT_EQ(bar->Count(), 3u);
    expectItem(bar->Item(0), {"aboutItem", "PrefsMenuItem", "About ...", ""});
    EXPECT_EQ(bar->Item(0)->Count(), 0u) << "About is a command on the bar, without a drop-down";
    expectItem(bar->Item(1), {"FileMenu", "MenuItem", "&File", ""});
    expectItem(bar->Item(2), {"EditMenu", "MenuItem", "&Edit", ""});
}

TEST(MenuBar1Test, TheFileMenuOpensWithASeparator)
{
    expectMenu(MenuBar1::instance()->Child("FileMenu"), fileMenu);
}

TEST(MenuBar1Test, TheEditMenuHasSeparatorsInSecondAndSeventhPlace)
{
    expectMenu(MenuBar1::instance()->Child("EditMenu"), editMenu);
}

TEST(MenuBar1Test, TheBoundNamesEachNameExactlyOneItemAndSixItemsHaveAShortcut)
{
    Ref<MenuBar1> bar = MenuBar1::instance();
    std::vector<std::string> names;
    std::vector<std::string> shortcuts;
    forEachItem(bar, [&](const Ref<MenuItem>& item) {
        names.push_back(item->Name);
        if (item->CommandKey && !item->CommandKey->empty())
            shortcuts.push_back(item->Name + " " + *item->CommandKey);
    });
    // 3 on the bar, 4 in File and 8 in Edit gives 15 names. Only non-empty shortcuts count: items
    // with "" or none are skipped, which leaves six.
    EXPECT_EQ(names.size(), 15u);
    for (const char* bound : {"aboutItem", "FilePageSetup", "FilePrint"})
        EXPECT_EQ(std::count(names.begin(), names.end(), bound), 1) << bound;
    EXPECT_EQ(shortcuts, (std::vector<std::string>{"FilePrint Ctrl+P", "EditUndo Ctrl+Z", "EditCut Ctrl+X",
                                                   "EditCopy Ctrl+C", "EditPaste Ctrl+V", "EditSelectAll Ctrl+A"}));
}

// The colour of each row from top to bottom that holds a line: more than
// half of the row in one colour that is not the ground.
std::vector<QRgb> lineRows(const QImage& image, QRgb ground, int top, int bottom)
{
    std::vector<QRgb> lines;
    for (int y = top; y <= bottom; ++y) {
        std::map<QRgb, int> count;
        for (int x = 0; x < image.width(); ++x)
            ++count[image.pixel(x, y)];
        const auto most = std::max_element(count.begin(), count.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        // A row holds a line when its most frequent colour is not the ground and covers more than
        // half the width. For example, a picture 200 pixels wide needs at least 101 pixels of that
        // colour.
        if (most->first != ground && 2 * most->second > image.width())
            lines.push_back(most->first);
    }
    return lines;
}

// Fusion lays a menu's first entry over the menu's top border; a separator
// there must still show its line.
class MenuBar1OnScreenTest : public Window1Fixture {};

TEST_F(MenuBar1OnScreenTest, TheFileMenuOpensWithASeparatorLineDrawnAsTheEditMenusAre)
{
    Ref<Window1> window = openMainWindowWithMenuBar();
    const auto opened = [&](const char* name) -> QMenu& {
        QMenu& menu = windowMenu(*window, name);
        // Both menus pop up at the window's top-left corner, and each is hidden before the next
        // opens, so only one is grabbed at a time.
        menu.popup(window->host().mapToGlobal(QPoint(0, 0)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu));
        return menu;
    };

    QMenu& edit = opened("EditMenu");
    const QImage editPicture = edit.grab().toImage();
    // The ground is read from the middle of row 1, just below the top border, and is then used for
    // both menus.
    const QRgb ground = editPicture.pixel(editPicture.width() / 2, 1);
    // Scanning only the separator's own rows yields the colours and the number of rows of the Edit
    // menu's line.
    const QRect editSeparator = edit.actionGeometry(&menuAction(*window, "UntitledMenu1"));
    const std::vector<QRgb> editLine = lineRows(editPicture, ground, editSeparator.top(), editSeparator.bottom());
    ASSERT_FALSE(editLine.empty()) << "the Edit menu's separator line";
    edit.hide();

    QMenu& file = opened("FileMenu");
    const QImage filePicture = file.grab().toImage();
    const QRect firstCommand = file.actionGeometry(&menuAction(*window, "FilePageSetup"));
    // The first command's ink, narrowed by 2 pixels at each side; its top ends the scan for the
    // File menu's line above it.
    const QRect firstText = inkBox(filePicture, ground, firstCommand.adjusted(2, 0, -2, 0));
    ASSERT_FALSE(firstText.isEmpty()) << "\"Page Setup ...\"";
    file.hide();

    // Below the top border row, above the first command's text: a line of the
    // same colour and as many rows as the Edit menu's.
    EXPECT_EQ(lineRows(filePicture, ground, 1, firstText.top() - 1), editLine);
}
} // namespace
