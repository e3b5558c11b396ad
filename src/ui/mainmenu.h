// The menu bar as data: every item of the File, Edit, Canvas, View menus and of the bar itself,
// with its caption, object name, keys and what it runs. The window builds the bar from the table
// and finds by name the items whose state changes (Undo's text, the checked encoding).
#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace quarnasc {

class Tform1;

struct MenuEntry {
    enum class Kind {
        Command,   // runs when chosen
        Separator, // a line between groups
        Menu,      // a menu or submenu: name is its object name, menu the one it opens in
        Choice,    // one of the exclusive, checkable items of its menu
        Switch,    // a checkable item read where it matters
    };
    // Marks of an item.
    enum Flag : unsigned {
        NeedsSelection = 1, // enabled only while cells are selected
        StartsDisabled = 2, // until the window enables it
        StartsChecked = 4,
        ShowsTips = 8, // a menu that shows its items' tips
    };

    Kind kind;
    const char* menu; // the object name of the menu the item is in; empty for the bar
    const char* caption;
    const char* name; // the item's object name
    std::function<void(Tform1&)> run;
    QList<QKeySequence> keys;
    const char* tip = nullptr;
    unsigned flags = 0;
};

// The main menu in its order. The Tools menu is an empty menu here: the tools fill it.
const std::vector<MenuEntry>& mainMenuEntries();

// The menu bar built from the table, and its items by name.
class MainMenu {
  public:
    void build(Tform1& window, QMenuBar& bar);
    QAction* action(const QString& name) const { return actions_.value(name); }
    QMenu* menu(const QString& name) const { return menus_.value(name); }
    bool isChecked(const QString& name) const;
    // Enables the items that need a selection, or disables them.
    void enableSelectionCommands(bool enabled) const;
    // The drawing's context menu (popup1): Cut, Copy, Paste, Paste Block, Select All and the
    // tools, the very actions of the menus, so that their state and shortcuts are the same.
    void buildDrawingMenu(QWidget& window, const QList<QAction*>& tools);
    QMenu* drawingMenu() const { return drawingMenu_; }

  private:
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    std::vector<QAction*> selectionCommands_;
    QMenu* drawingMenu_ = nullptr;
};

} // namespace quarnasc
