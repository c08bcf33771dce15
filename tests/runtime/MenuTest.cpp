// Menus: the tree shown as a window's menu bar, a chosen item routed to the
// handler its window bound to the item's name, and the standard Edit
// commands on the focused text field, enabled only when they apply.
#include "ActiveWindow.h"
#include "MenuAction.h"
#include "TestWindow.h"

#include "Application.h"
#include "MenuBar.h"
#include "MenuBarView.h"
#include "MenuItem.h"
#include "TextField.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
using K = ControlKind;

constexpr WindowRecord menuWindow = testWindowRecord("menus", 300, 120, true);

// An item kind with an action of its own, to see when the kind's action runs.
class CountingMenuItem : public MenuItem {
public:
    // Counts runs of the kind's own action, so a test can see whether it ran after the bound
    // handler answered.
    void ClassAction() override { ++actions; }
    int actions = 0;
};

// The key defaults to an empty string. A separator, whose text is "-", never gets the key, and its
// CommandKey stays as New made it.
template <class T = MenuItem>
Ref<T> makeItem(const char* name, const char* text, std::optional<std::string> key = std::string())
{
    auto item = New<T>();
    item->Name = name;
    item->Text = text;
    if (item->Text != "-")
        item->CommandKey = std::move(key);
    return item;
}

class MenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The bar holds About directly, with no submenu. File starts with a separator and ends
        // with the counting item. Edit has seven entries: its second is a separator, and Delete,
        // its sixth, has no key. The tests below index these positions.
        auto bar = New<MenuBar>();
        bar->AddMenu(makeItem("aboutItem", "About ..."));
        auto file = makeItem("FileMenu", "&File");
        file->AddMenu(makeItem("UntitledSeparator", "-"));
        file->AddMenu(makeItem("FilePrint", "Print ...", "Ctrl+P"));
        file->AddMenu(countingItem);
        bar->AddMenu(file);
        auto edit = makeItem("EditMenu", "&Edit");
        edit->AddMenu(makeItem("EditUndo", "&Undo", "Ctrl+Z"));
        edit->AddMenu(makeItem("UntitledMenu1", "-"));
        edit->AddMenu(makeItem("EditCut", "Cu&t", "Ctrl+X"));
        edit->AddMenu(makeItem("EditCopy", "&Copy", "Ctrl+C"));
        edit->AddMenu(makeItem("EditPaste", "&Paste", "Ctrl+V"));
        edit->AddMenu(makeItem("EditClear", "&Delete"));
        edit->AddMenu(makeItem("EditSelectAll", "Select &All", "Ctrl+A"));
        bar->AddMenu(edit);
        menuBar = bar;

        auto app = New<Application>();
        app->MenuBar = bar;
        RuntimeRegisterAppObject(app);

        window = std::make_shared<TestWindow>(
            "Test.Menus", menuWindow,
            std::vector<ControlRecord>{
                {.kind = K::TextField, .name = "Field1", .parent = nullptr, .left = 10, .top = 10, .width = 200, .height = 22, .text = "hello world"},
                {.kind = K::CheckBox, .name = "Check1", .parent = nullptr, .left = 10, .top = 50, .width = 100, .height = 20, .text = "box"}},
            std::vector<Connection>{TestWindow::connect<Event::TextChange>("Field1")});
        window->onAddMenuHandlers = [this](Window& w) {
            // FilePrint always answers true. FileCount answers countHandlerAnswer, so a test can
            // make it decline the command and let CountingMenuItem's own action run.
            w.AddMenuHandler("FilePrint", [this] {
                ++printCommands;
                return true;
            });
            w.AddMenuHandler("FileCount", [this] {
                ++countHandlerRuns;
                return countHandlerAnswer;
            });
        };
        // Only Field1's TextChange is connected, so the sender is always that TextField and the
        // cast holds.
        window->handler = [this](Control& sender, Event, EventArgs&) {
            textChanges.push_back(static_cast<TextField&>(sender).Text());
        };
        window->Construct();
        // Starting from an empty clipboard makes EditPaste inapplicable until a test puts text
        // there.
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override
    {
        closeAllWindows();
        RuntimeRegisterAppObject(nullptr);
    }

    MenuItem& item(const char* menu, const char* name) { return *menuBar->Child(menu)->Child(name); }
    QMenuBar& qtMenuBar() { return *window->host().findChild<QMenuBar*>(); }
    QMenu& qtMenu(const char* name) { return windowMenu(*window, name); }
    QAction& action(const char* name) { return menuAction(*window, name); }
    QLineEdit& field() { return static_cast<QLineEdit&>(window->control<TextField>("Field1").widget()); }

    void focusField()
    {
        ASSERT_TRUE(showActive(*window));
        field().setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &field());
    }

    // Routes the item through MenuBarView::choose, as a menu pick does, without triggering its
    // QAction.
    void choose(const char* menu, const char* name) { MenuBarView::choose(*window, item(menu, name)); }

    Ref<MenuBar> menuBar;
    Ref<CountingMenuItem> countingItem = makeItem<CountingMenuItem>("FileCount", "Count");
    std::shared_ptr<TestWindow> window;
    int printCommands = 0;
    int countHandlerRuns = 0;
    bool countHandlerAnswer = true;
    std::vector<std::string> textChanges;
};

TEST_F(MenuTest, BarShowsTheTreeWithMnemonicsShortcutsSeparatorsAndATopLevelCommand)
{
    const QList<QAction*> top = qtMenuBar().actions();
    // The three top-level entries are About, File and Edit, in the order SetUp added them.
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0]->text(), "About ...");
    EXPECT_EQ(top[0]->menu(), nullptr) << "a command right on the bar";
    EXPECT_EQ(top[1]->text(), "&File");
    EXPECT_EQ(top[2]->text(), "&Edit");
    ASSERT_NE(top[2]->menu(), nullptr);

    const QList<QAction*> edit = top[2]->menu()->actions();
    // The seven Edit entries include the separator, which is counted as an action.
    ASSERT_EQ(edit.size(), 7);
    EXPECT_EQ(edit[0]->text(), "&Undo");
    EXPECT_EQ(edit[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_TRUE(edit[1]->isSeparator());
    EXPECT_EQ(edit[2]->text(), "Cu&t");
    EXPECT_EQ(edit[5]->text(), "&Delete");
    EXPECT_TRUE(edit[5]->shortcut().isEmpty());
    EXPECT_EQ(action("FilePrint").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

// Qt would hide a separator that opens a menu; the tables put one there to be seen.
TEST_F(MenuTest, ASeparatorThatOpensAMenuIsShown)
{
    window->Show();
    QMenu& file = qtMenu("FileMenu");
    file.popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&file));
    const QList<QAction*> entries = file.actions();
    ASSERT_GE(entries.size(), 2);
    ASSERT_TRUE(entries[0]->isSeparator());
    const QRect separator = file.actionGeometry(entries[0]);
    EXPECT_GT(separator.height(), 0);
    // The first real item starts at or below the separator's bottom, so the separator takes its
    // own row at the top.
    EXPECT_GE(file.actionGeometry(entries[1]).top(), separator.bottom()) << "the first item comes below it";
    file.hide();
}

TEST_F(MenuTest, ChosenItemReachesTheHandlerItsWindowBoundToTheName)
{
    // Three routes to one handler, each adding one: choose, triggering the QAction, and the Ctrl+P
    // shortcut on the active window.
    choose("FileMenu", "FilePrint");
    EXPECT_EQ(printCommands, 1);

    action("FilePrint").trigger();
    EXPECT_EQ(printCommands, 2);

    ASSERT_TRUE(showActive(*window));
    QTest::keyClick(&window->host(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printCommands, 3) << "the shortcut";

    // A window that bound nothing does not reach this window's handler.
    auto other = TestWindow::open("Test.OtherMenus", menuWindow, {});
    // The other window never set onAddMenuHandlers, so the same item chosen there leaves the count
    // at 3.
    MenuBarView::choose(*other, item("FileMenu", "FilePrint"));
    EXPECT_EQ(printCommands, 3);
}

TEST_F(MenuTest, ItemKindsOwnActionRunsOnlyWhenNoBoundHandlerTookTheCommand)
{
    choose("FileMenu", "FileCount");
    EXPECT_EQ(countHandlerRuns, 1);
    // Answering true takes the command, so ClassAction stays at 0; once the handler answers false,
    // ClassAction runs once.
    EXPECT_EQ(countingItem->actions, 0) << "the handler answered true";

    countHandlerAnswer = false;
    choose("FileMenu", "FileCount");
    EXPECT_EQ(countHandlerRuns, 2);
    EXPECT_EQ(countingItem->actions, 1);
}

TEST_F(MenuTest, EditCommandsWorkOnTheFocusedField)
{
    focusField();

    choose("EditMenu", "EditSelectAll");
    EXPECT_EQ(field().selectedText(), "hello world");

    choose("EditMenu", "EditCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "hello world");

    // Start 5 and length 6 in "hello world" select " world".
    field().setSelection(5, 6); // " world"
    choose("EditMenu", "EditCut");
    EXPECT_EQ(field().text(), "hello");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), " world");

    choose("EditMenu", "EditUndo");
    EXPECT_EQ(field().text(), "hello world");

    // end(false) moves the cursor to the end without selecting, so the paste appends the
    // clipboard's " world".
    field().end(false);
    choose("EditMenu", "EditPaste");
    EXPECT_EQ(field().text(), "hello world world");

    // Start 0 and length 6 select "hello ", which Delete removes without copying.
    field().setSelection(0, 6); // "hello "
    choose("EditMenu", "EditClear");
    EXPECT_EQ(field().text(), "world world");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), " world") << "Delete leaves the clipboard alone";

    // Each edit is a change of the field's text and raises its event.
    EXPECT_EQ(textChanges, (std::vector<std::string>{"hello", "hello world", "hello world world", "world world"}));
}

TEST_F(MenuTest, EditCommandsApplyOnlyToAFocusedFieldWithWhatTheyNeed)
{
    focusField();
    field().deselect();
    // After deselect there is no selection, no edit to undo, and the clipboard was cleared in
    // SetUp, so none of these apply. Select All still applies to the field's non-empty text.
    for (const char* name : {"EditCut", "EditCopy", "EditClear", "EditUndo", "EditPaste"})
        EXPECT_FALSE(MenuBarView::editCommandApplies(name, &field())) << name << " without selection, history or clipboard";
    EXPECT_TRUE(MenuBarView::editCommandApplies("EditSelectAll", &field()));

    field().selectAll();
    QGuiApplication::clipboard()->setText("x");
    for (const char* name : {"EditCut", "EditCopy", "EditClear", "EditPaste", "EditSelectAll"})
        EXPECT_TRUE(MenuBarView::editCommandApplies(name, &field())) << name;

    // A focused widget that is no text field, or no focus at all, makes every edit command
    // inapplicable.
    QWidget& box = window->control<Control>("Check1").widget();
    for (const char* name : {"EditCut", "EditCopy", "EditClear", "EditPaste", "EditSelectAll", "EditUndo"}) {
        EXPECT_FALSE(MenuBarView::editCommandApplies(name, &box)) << name << " on a check box";
        EXPECT_FALSE(MenuBarView::editCommandApplies(name, nullptr)) << name << " without focus";
    }
    // A name outside the Edit commands never counts as applying, even on a field.
    EXPECT_FALSE(MenuBarView::editCommandApplies("FilePrint", &field()));

    // Chosen while a check box has the focus, Select All leaves the field alone.
    box.setFocus();
    field().deselect();
    choose("EditMenu", "EditSelectAll");
    EXPECT_FALSE(field().hasSelectedText());
}

TEST_F(MenuTest, EditItemsAreEnabledWhenTheMenuOpensOnlyIfTheyApply)
{
    focusField();
    field().deselect();
    // Emitting aboutToShow directly runs the enabling done when the menu opens, without putting
    // the menu on screen.
    emit qtMenu("EditMenu").aboutToShow();
    EXPECT_FALSE(action("EditCopy").isEnabled());
    EXPECT_FALSE(action("EditCut").isEnabled());
    EXPECT_TRUE(action("EditSelectAll").isEnabled());
    // The check covers only Edit commands; FilePrint, which has a bound handler, stays enabled.
    EXPECT_TRUE(action("FilePrint").isEnabled()) << "a command with a handler stays enabled";

    field().selectAll();
    emit qtMenu("EditMenu").aboutToShow();
    EXPECT_TRUE(action("EditCopy").isEnabled());
    EXPECT_TRUE(action("EditCut").isEnabled());
}
} // namespace
