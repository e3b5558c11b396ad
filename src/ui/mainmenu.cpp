// The main menu's table and the bar built from it.
#include "ui/mainmenu.h"
#include "ui/referenceimage.h"

#include "ui/drawingview.h"
#include "ui/mainwindow.h"
#include "ui/windowcommands.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace quarnasc {
namespace {

using Kind = MenuEntry::Kind;
using Keys = QList<QKeySequence>;

// Describes the main menu as one table and builds the bar from it in a single pass. Each row names
// the menu it belongs to, so a menu's row has to come before the rows inside it. While building,
// MainMenu files the actions by name and gathers those that need a selection; isChecked,
// buildDrawingMenu and enableSelectionCommands work on these collections and have something to
// work on only after build. The table lives until the program ends, because the connected actions
// call the functions stored in its rows.
constexpr unsigned NeedsSelection = MenuEntry::NeedsSelection;
constexpr unsigned StartsDisabled = MenuEntry::StartsDisabled;
constexpr unsigned StartsChecked = MenuEntry::StartsChecked;
constexpr unsigned ShowsTips = MenuEntry::ShowsTips;

// Leaves the tip null, so a command shows whatever tip Qt derives from its caption. The values
// below follow the order of MenuEntry's fields: kind, menu, caption, name, run, keys, tip, flags.
MenuEntry command(const char* menu, const char* caption, const char* name,
                  std::function<void(Tform1&)> run, Keys keys = {}, unsigned flags = 0) {
    return {Kind::Command, menu, caption, name, std::move(run), std::move(keys), nullptr, flags};
}

// Has no name, since build does not file separators and nothing can look one up.
MenuEntry separator(const char* menu) {
    return {Kind::Separator, menu, "", "", {}, {}, nullptr, 0};
}

// An empty menu puts the new menu on the bar itself; otherwise it opens from a row of the menu
// named. It carries no function to run, as choosing it just opens it.
MenuEntry submenu(const char* menu, const char* caption, const char* name,
                  const char* tip = nullptr, unsigned flags = 0) {
    return {Kind::Menu, menu, caption, name, {}, {}, tip, flags};
}

// Choices with the same menu exclude each other, so one menu can hold one set of them. The tip has
// no default: a row without one passes nullptr.
MenuEntry choice(const char* menu, const char* caption, const char* name,
                 std::function<void(Tform1&)> run, const char* tip, unsigned flags = 0) {
    return {Kind::Choice, menu, caption, name, std::move(run), {}, tip, flags};
}

// An item's words as the translation has them (the table holds the English, marked for the
// translators' template).
QString menuText(const char* text) {
    // The context has to be the same "MainMenu" that the table's QT_TRANSLATE_NOOP marks use.
    // Under another context the lookup finds nothing and the English text comes back.
    return QCoreApplication::translate("MainMenu", text);
}

QKeySequence ctrl(Qt::Key key) {
    return QKeySequence(Qt::CTRL | key);
}
QKeySequence ctrlShift(Qt::Key key) {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | key);
}

std::vector<MenuEntry> table() {
    // Each standard key gives its first binding only: the others (Shift+Insert, Ctrl+Insert)
    // are keys of the drawing. "&File": Alt+F opens it instead of typing an F into the drawing.
    const char* themeTip = QT_TRANSLATE_NOOP("MainMenu", "How the client's default colours show");
    // The order of the rows is the order on screen. The names are the keys for later lookups, so
    // they must differ from each other: a second row with the same name would replace the first in
    // the collection. buildDrawingMenu finds five of them by their literal text, so renaming
    // "Cut1" here means renaming it there. The Switch rows are written out in full because no
    // helper makes them, and they have no function to run. "OpenRecent1" and "Tools1" get no rows
    // in this table, so build leaves these menus empty.
    return {
        submenu("", QT_TRANSLATE_NOOP("MainMenu", "&File"), "File1"),
        command("File1", QT_TRANSLATE_NOOP("MainMenu", "&New"), "New1", &Tform1::newclick,
                {QKeySequence::New}),
        command("File1", QT_TRANSLATE_NOOP("MainMenu", "&Open"), "open1", &Tform1::open1Click,
                {QKeySequence::Open}),
        submenu("File1", QT_TRANSLATE_NOOP("MainMenu", "Open &Recent"), "OpenRecent1"),
        command("File1", QT_TRANSLATE_NOOP("MainMenu", "&Save"), "Save1", &Tform1::Save1Click,
                {QKeySequence::Save}),
        command("File1", QT_TRANSLATE_NOOP("MainMenu", "Save &As..."), "SaveAs1",
                [](Tform1& w) { w.commands().exchange.SaveAs1Click(); }, {ctrlShift(Qt::Key_S)}),
        submenu("File1", QT_TRANSLATE_NOOP("MainMenu", "&Encoding"), "Encoding1",
                QT_TRANSLATE_NOOP(
                    "MainMenu",
                    "Automatic saves Windows-1252 while every character fits it, else UTF-8"),
                ShowsTips),
        choice(
            "Encoding1", QT_TRANSLATE_NOOP("MainMenu", "&Automatic"), "EncodingAutomatic1",
            [](Tform1& w) { w.chooseEncoding(EncodingChoice::Automatic); }, nullptr),
        choice(
            "Encoding1", QT_TRANSLATE_NOOP("MainMenu", "&UTF-8"), "EncodingUtf81",
            [](Tform1& w) { w.chooseEncoding(EncodingChoice::Utf8); }, nullptr),
        choice(
            "Encoding1", QT_TRANSLATE_NOOP("MainMenu", "&Windows-1252"), "EncodingWindows12521",
            [](Tform1& w) { w.chooseEncoding(EncodingChoice::Windows1252); }, nullptr),
        separator("File1"),
        command("File1", QT_TRANSLATE_NOOP("MainMenu", "Save for &IRC..."), "SaveForIrc1",
                [](Tform1& w) { w.commands().exchange.SaveForIrc1Click(); }),
        command("File1", QT_TRANSLATE_NOOP("MainMenu", "Send &to IRC..."), "SendToIrc1",
                [](Tform1& w) { w.commands().exchange.SendToIrc1Click(); }),
        submenu("File1", QT_TRANSLATE_NOOP("MainMenu", "Ex&port"), "Export1"),
        command("Export1", QT_TRANSLATE_NOOP("MainMenu", "&PNG Picture..."), "ExportPng1",
                [](Tform1& w) { w.commands().exchange.ExportPng1Click(); }),
        command("Export1", QT_TRANSLATE_NOOP("MainMenu", "&ANSI Art (.ans)..."), "ExportAnsi1",
                [](Tform1& w) { w.commands().exchange.ExportAnsi1Click(); }),
        command("Export1", QT_TRANSLATE_NOOP("MainMenu", "&Web Page (.html)..."), "ExportHtml1",
                [](Tform1& w) { w.commands().exchange.ExportHtml1Click(); }),
        command("File1", QT_TRANSLATE_NOOP("MainMenu", "I&mport ANSI..."), "ImportAnsi1",
                [](Tform1& w) { w.commands().exchange.ImportAnsi1Click(); }),
        command("File1", QT_TRANSLATE_NOOP("MainMenu", "Import Ima&ge..."), "ImportImage1",
                [](Tform1& w) { w.commands().exchange.ImportImage1Click(); }),
        {Kind::Switch,
         "File1",
         QT_TRANSLATE_NOOP("MainMenu", "IRC: Paint &Default Colours"),
         "IrcExplicit1",
         {},
         {},
         QT_TRANSLATE_NOOP(
             "MainMenu",
             "Write the client's default colours as the current theme shows them and start every "
             "line with both colours, so that the art looks the same on dark and light client "
             "themes"),
         StartsChecked},
        {Kind::Switch,
         "File1",
         QT_TRANSLATE_NOOP("MainMenu", "IRC: &Limit to 16 Colours"),
         "IrcBasicColours1",
         {},
         {},
         QT_TRANSLATE_NOOP(
             "MainMenu",
             "Write the colours 16-98 as the nearest of the 16 that every client shows (for "
             "HexChat and older clients); the drawing and its own file keep them")},
        separator("File1"),
        command("File1", QT_TRANSLATE_NOOP("MainMenu", "E&xit"), "Exit1", &Tform1::Exit1Click,
                {ctrl(Qt::Key_Q)}),

        submenu("", QT_TRANSLATE_NOOP("MainMenu", "&Edit"), "Edit1"),
        command(
            "Edit1", QT_TRANSLATE_NOOP("MainMenu", "&Undo"), "Undo1",
            [](Tform1& w) { w.commands().history.Undo1Click(); }, {QKeySequence::Undo},
            StartsDisabled),
        command(
            "Edit1", QT_TRANSLATE_NOOP("MainMenu", "&Redo"), "Redo1",
            [](Tform1& w) { w.commands().history.Redo1Click(); },
            {ctrlShift(Qt::Key_Z), ctrl(Qt::Key_Y)}, StartsDisabled),
        command("Edit1", QT_TRANSLATE_NOOP("MainMenu", "History &Memory..."), "HistoryMemory1",
                [](Tform1& w) { w.commands().history.HistoryMemory1Click(); }),
        separator("Edit1"),
        command("Edit1", QT_TRANSLATE_NOOP("MainMenu", "&Paste"), "Paste1", &Tform1::pastedata,
                {ctrl(Qt::Key_V)}),
        command(
            "Edit1", QT_TRANSLATE_NOOP("MainMenu", "Cu&t"), "Cut1",
            [](Tform1& w) { w.commands().selection.Cut1Click(); }, {ctrl(Qt::Key_X)},
            NeedsSelection),
        command("Edit1", QT_TRANSLATE_NOOP("MainMenu", "&Copy"), "Copy1", &Tform1::Copy1Click,
                {ctrl(Qt::Key_C)}, NeedsSelection),
        command("Edit1", QT_TRANSLATE_NOOP("MainMenu", "Paste &Block"), "PasteBlock1",
                [](Tform1& w) { w.commands().exchange.PasteBlock1Click(); },
                {ctrlShift(Qt::Key_V)}),
        command("Edit1", QT_TRANSLATE_NOOP("MainMenu", "Paste as &New Drawing"), "PasteNew1",
                [](Tform1& w) { w.commands().exchange.PasteNew1Click(); },
                {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V)}),
        command("Edit1", QT_TRANSLATE_NOOP("MainMenu", "Select &All"), "SelectAll1",
                [](Tform1& w) { w.commands().selection.SelectAll1Click(); }, {ctrl(Qt::Key_A)}),
        separator("Edit1"),
        command("Edit1", QT_TRANSLATE_NOOP("MainMenu", "Favourite Charact&ers..."), "Favourites1",
                &Tform1::Favourites1Click),
        separator("Edit1"),
        command(
            "Edit1", QT_TRANSLATE_NOOP("MainMenu", "Use &Selection as Brush"), "UseAsBrush1",
            [](Tform1& w) { w.commands().selection.UseAsBrush1Click(); }, {}, NeedsSelection),
        command(
            "Edit1", QT_TRANSLATE_NOOP("MainMenu", "Copy as PN&G"), "CopyAsPng1",
            [](Tform1& w) { w.commands().selection.CopyAsPng1Click(); }, {}, NeedsSelection),
        command(
            "Edit1", QT_TRANSLATE_NOOP("MainMenu", "Flip &Horizontal"), "FlipHorizontal1",
            [](Tform1& w) { w.commands().selection.FlipHorizontal1Click(); }, {}, NeedsSelection),
        command(
            "Edit1", QT_TRANSLATE_NOOP("MainMenu", "Flip &Vertical"), "FlipVertical1",
            [](Tform1& w) { w.commands().selection.FlipVertical1Click(); }, {}, NeedsSelection),
        command(
            "Edit1", QT_TRANSLATE_NOOP("MainMenu", "R&otate 180\u00B0"), "Rotate1801",
            [](Tform1& w) { w.commands().selection.Rotate1801Click(); }, {}, NeedsSelection),
        command(
            "Edit1", QT_TRANSLATE_NOOP("MainMenu", "Reco&lour..."), "Recolour1",
            [](Tform1& w) { w.commands().selection.Recolour1Click(); }, {}, NeedsSelection),
        command(
            "Edit1", QT_TRANSLATE_NOOP("MainMenu", "F&ill Selection"), "FillSelection1",
            [](Tform1& w) { w.commands().selection.FillSelection1Click(); }, {}, NeedsSelection),

        submenu("", QT_TRANSLATE_NOOP("MainMenu", "&Canvas"), "Canvas1"),
        command("Canvas1", QT_TRANSLATE_NOOP("MainMenu", "&Size..."), "CanvasSize1",
                [](Tform1& w) { w.commands().canvas.CanvasSize1Click(); }),
        separator("Canvas1"),
        command("Canvas1", QT_TRANSLATE_NOOP("MainMenu", "Insert &Row"), "InsertRow1",
                [](Tform1& w) { w.commands().canvas.InsertRow1Click(); }),
        command("Canvas1", QT_TRANSLATE_NOOP("MainMenu", "&Delete Row"), "DeleteRow1",
                [](Tform1& w) { w.commands().canvas.DeleteRow1Click(); }),
        command("Canvas1", QT_TRANSLATE_NOOP("MainMenu", "Insert &Column"), "InsertColumn1",
                [](Tform1& w) { w.commands().canvas.InsertColumn1Click(); }),
        command("Canvas1", QT_TRANSLATE_NOOP("MainMenu", "D&elete Column"), "DeleteColumn1",
                [](Tform1& w) { w.commands().canvas.DeleteColumn1Click(); }),
        separator("Canvas1"),
        command(
            "Canvas1", QT_TRANSLATE_NOOP("MainMenu", "Crop to Se&lection"), "CropToSelection1",
            [](Tform1& w) { w.commands().canvas.CropToSelection1Click(); }, {}, NeedsSelection),
        command("Canvas1", QT_TRANSLATE_NOOP("MainMenu", "&Trim Blank Margins"), "TrimMargins1",
                [](Tform1& w) { w.commands().canvas.TrimMargins1Click(); }),

        submenu("", QT_TRANSLATE_NOOP("MainMenu", "&Tools"), "Tools1"),

        submenu("", QT_TRANSLATE_NOOP("MainMenu", "&View"), "View1"),
        command("View1", QT_TRANSLATE_NOOP("MainMenu", "Zoom &In"), "ZoomIn1",
                [](Tform1& w) { w.view().zoomIn(); }, {ctrl(Qt::Key_Plus), ctrl(Qt::Key_Equal)}),
        command("View1", QT_TRANSLATE_NOOP("MainMenu", "Zoom &Out"), "ZoomOut1",
                [](Tform1& w) { w.view().zoomOut(); }, {ctrl(Qt::Key_Minus)}),
        command("View1", QT_TRANSLATE_NOOP("MainMenu", "&Actual Size"), "ActualSize1",
                [](Tform1& w) { w.view().actualSize(); }, {ctrl(Qt::Key_0)}),
        command("View1", QT_TRANSLATE_NOOP("MainMenu", "&Fit to Window"), "FitToWindow1",
                [](Tform1& w) { w.view().fitToWindow(); }, {ctrlShift(Qt::Key_J)}),
        separator("View1"),
        command("View1", QT_TRANSLATE_NOOP("MainMenu", "&Extended Colours..."), "ExtendedColours1",
                &Tform1::ExtendedColours1Click, {ctrl(Qt::Key_K)}),
        command("View1", QT_TRANSLATE_NOOP("MainMenu", "&Next Foreground Colour"),
                "NextForeground1", [](Tform1& w) { w.stepColour(Qt::LeftButton, 1); },
                {ctrl(Qt::Key_Period)}),
        command("View1", QT_TRANSLATE_NOOP("MainMenu", "P&revious Foreground Colour"),
                "PreviousForeground1", [](Tform1& w) { w.stepColour(Qt::LeftButton, -1); },
                {ctrl(Qt::Key_Comma)}),
        command("View1", QT_TRANSLATE_NOOP("MainMenu", "Ne&xt Background Colour"),
                "NextBackground1", [](Tform1& w) { w.stepColour(Qt::RightButton, 1); },
                {ctrl(Qt::Key_Apostrophe)}),
        command("View1", QT_TRANSLATE_NOOP("MainMenu", "Pre&vious Background Colour"),
                "PreviousBackground1", [](Tform1& w) { w.stepColour(Qt::RightButton, -1); },
                {ctrl(Qt::Key_Semicolon)}),
        command("View1", QT_TRANSLATE_NOOP("MainMenu", "Reference Ima&ge..."), "ReferenceImage1",
                [](Tform1& w) { w.reference().edit(); }),
        submenu("View1", QT_TRANSLATE_NOOP("MainMenu", "Client &Theme"), "ClientTheme1"),
        choice(
            "ClientTheme1", QT_TRANSLATE_NOOP("MainMenu", "&Light"), "ThemeLight1",
            [](Tform1& w) { w.setTheme(ClientTheme::Light); }, themeTip, StartsChecked),
        choice(
            "ClientTheme1", QT_TRANSLATE_NOOP("MainMenu", "&Dark"), "ThemeDark1",
            [](Tform1& w) { w.setTheme(ClientTheme::Dark); }, themeTip),
        submenu("View1", QT_TRANSLATE_NOOP("MainMenu", "&Palette"), "Palette1", nullptr, ShowsTips),
        choice(
            "Palette1", QT_TRANSLATE_NOOP("MainMenu", "&Classic"), "PaletteClassic1",
            [](Tform1& w) { w.setPalette(PaletteChoice::Classic); },
            QT_TRANSLATE_NOOP("MainMenu", "The editor's own sixteen colours"), StartsChecked),
        choice(
            "Palette1", QT_TRANSLATE_NOOP("MainMenu", "&IRC Clients"), "PaletteIrc1",
            [](Tform1& w) { w.setPalette(PaletteChoice::IrcClients); },
            QT_TRANSLATE_NOOP("MainMenu", "The sixteen colours as IRC clients show them")),

        // F1 stays a favourite character, as in the field's editors: Help has no key of its own.
        submenu("", QT_TRANSLATE_NOOP("MainMenu", "&Help"), "HelpMenu1"),
        command("HelpMenu1", QT_TRANSLATE_NOOP("MainMenu", "&Contents"), "Help1",
                &Tform1::Help1Click),
        command("HelpMenu1", QT_TRANSLATE_NOOP("MainMenu", "&About"), "About1",
                &Tform1::About1Click),
    };
}

} // namespace

const std::vector<MenuEntry>& mainMenuEntries() {
    // Made on the first call and kept until the program ends. build connects actions to functions
    // inside these entries, so the vector must stay where it is and must not be changed or
    // returned as a copy.
    static const std::vector<MenuEntry> entries = table();
    return entries;
}

// Takes the rows in table order, and each becomes a separator, a menu or an action. It is meant to
// run once for a window, since a second run would add every menu to the bar again.
void MainMenu::build(Tform1& window, QMenuBar& bar) {
    bar.setObjectName("MainMenu1");
    // One group for each menu that holds choices, found by the menu's name. The map is needed
    // during the build only; the groups themselves live on as children of their menus.
    QHash<QString, QActionGroup*> groups;
    for (const MenuEntry& entry : mainMenuEntries()) {
        // Gives null for a name not filed yet. That is how the empty name leads to the bar, and
        // also why a menu's row must precede its contents: a command placed too early would land
        // on the bar.
        QMenu* parent = menus_.value(entry.menu);
        // Translated here and not in the table, so the translator has to be installed before the
        // build. One installed later does not change captions already set.
        const QString caption = menuText(entry.caption);
        const auto add = [&](const QString& text) {
            return parent != nullptr ? parent->addAction(text) : bar.addAction(text);
        };
        if (entry.kind == MenuEntry::Kind::Separator) {
            // Uses parent without a test, so a separator must name a menu that already stands
            // above it in the table.
            parent->addSeparator();
            continue;
        }
        if (entry.kind == MenuEntry::Kind::Menu) {
            // Ownership goes to the parent menu or the bar, whichever creates the menu, so menus_
            // holds plain pointers that need no deleting.
            QMenu* menu = parent != nullptr ? parent->addMenu(caption) : bar.addMenu(caption);
            menu->setObjectName(entry.name);
            // A menu and the action that opens it are two objects. For a menu on the bar the
            // action gets a name of its own, so "File1" has "File1Action"; submenus' actions stay
            // unnamed.
            if (parent == nullptr) {
                menu->menuAction()->setObjectName(QString(entry.name) + "Action");
            }
            // The tip goes on the action, because that is the menu's row in its parent.
            if (entry.tip != nullptr) {
                menu->menuAction()->setToolTip(menuText(entry.tip));
            }
            // QMenu does not show its rows' tips unless told to. The flag speaks for the rows
            // inside this menu, not for its own row in the parent: "Palette1" carries it so that
            // the tips of its two choices show.
            menu->setToolTipsVisible((entry.flags & ShowsTips) != 0);
            // From here on, later rows can name this menu as theirs. Menus are not filed in
            // actions_, so looking up a menu's name among the actions does not find it.
            menus_.insert(entry.name, menu);
            continue;
        }
        QAction* action = add(caption);
        action->setObjectName(entry.name);
        // The first sequence is the one shown beside the caption, and the others work as well:
        // Redo shows Ctrl+Shift+Z and also answers to Ctrl+Y. An empty list leaves the item
        // without a shortcut.
        action->setShortcuts(entry.keys);
        if (entry.tip != nullptr) {
            action->setToolTip(menuText(entry.tip));
        }
        if (entry.kind == MenuEntry::Kind::Choice || entry.kind == MenuEntry::Kind::Switch) {
            action->setCheckable(true);
            // Setting the tick does not emit triggered, so the row's function is not run for it. A
            // row marked StartsChecked must therefore match the state the window starts with.
            action->setChecked((entry.flags & StartsChecked) != 0);
        }
        if (entry.kind == MenuEntry::Kind::Choice) {
            // A reference into the map: the first choice of a menu finds null there, and the group
            // made for it is stored through the reference. "EncodingAutomatic1" creates the group
            // in this way, and the other two encodings join it. A Switch gets no group, so it
            // turns on and off by itself.
            QActionGroup*& group = groups[entry.menu];
            if (group == nullptr) {
                // An action group is exclusive by default, so ticking one choice unticks the one
                // before. As the menu's child it is deleted with the menu.
                group = new QActionGroup(parent);
            }
            group->addAction(action);
        }
        // The Switch rows have no function, and calling an empty std::function would throw. Qt
        // still turns their tick on and off, and isChecked can read it when it is wanted.
        if (entry.run) {
            // Refers to the function in the static table, not to a copy. The action may be
            // triggered long after this loop has ended, which works because the table outlives the
            // window.
            const std::function<void(Tform1&)>& run = entry.run;
            // With the window as the context object, Qt drops the connection when the window is
            // destroyed, so the captured reference to it is not used afterwards.
            QObject::connect(action, &QAction::triggered, &window,
                             [&window, &run] { run(window); });
        }
        // Both flags grey the item at first, but just NeedsSelection puts it on the list below.
        // Undo starts disabled and is left alone by enableSelectionCommands, while Cut is switched
        // by it.
        if ((entry.flags & (StartsDisabled | NeedsSelection)) != 0) {
            action->setEnabled(false);
        }
        if ((entry.flags & NeedsSelection) != 0) {
            selectionCommands_.push_back(action);
        }
        actions_.insert(entry.name, action);
    }
}

// A null item counts as not checked, so a mistyped name reads like a switch that is off. A plain
// command gives false too, because it is not checkable.
bool MainMenu::isChecked(const QString& name) const {
    const QAction* item = action(name);
    return item != nullptr && item->isChecked();
}

// Puts the main menu's own actions into the context menu instead of making new ones, so text,
// shortcut, tick and enabled state stay the same in both places. It looks the actions up by name
// and so has to run after build.
void MainMenu::buildDrawingMenu(QWidget& window, const QList<QAction*>& tools) {
    drawingMenu_ = new QMenu(&window);
    drawingMenu_->setObjectName("popup1");
    // The names must match rows of the table exactly, and their order here is the order in the
    // context menu.
    for (const char* name : {"Cut1", "Copy1", "Paste1", "PasteBlock1", "SelectAll1"}) {
        drawingMenu_->addAction(action(name));
    }
    drawingMenu_->addSeparator();
    // A menu does not take ownership of actions added to it, so the tool actions stay with whoever
    // made them and have to stay alive while this menu is in use.
    drawingMenu_->addActions(tools);
}

// Greys or frees the gathered actions in the main menu and the context menu at once, as both show
// the same objects. A disabled action's shortcut is off as well, so Ctrl+X does not reach Cut
// while there is no selection. It can be const because it changes the actions pointed to, not the
// list.
void MainMenu::enableSelectionCommands(bool enabled) const {
    for (QAction* item : selectionCommands_) {
        item->setEnabled(enabled);
    }
}

} // namespace quarnasc
