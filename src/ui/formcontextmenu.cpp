// The drawing's context menu: Cut, Copy, Paste, Paste Block, Select All and the tools. The right
// button itself marks the selection box, so the menu opens with the Menu key, Shift+F10 and
// Ctrl+right click.
#include "ui/drawingview.h"
#include "ui/mainwindow.h"

#include "ui/paintbox.h"
#include "ui/toolcontrols.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollArea>

namespace quarnasc {

bool Tform1::drawingMenuKey(const QKeyEvent& event) {
    const bool menuKey = event.key() == Qt::Key_Menu && event.modifiers() == Qt::NoModifier;
    const bool shiftF10 = event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier;
    if (!menuKey && !shiftF10) {
        return false;
    }
    // Below the cursor's cell when it shows, else in the middle of the view.
    QWidget* view = pscrollbox->viewport();
    const auto cursor = view_->cursorInView();
    const QPoint at = cursor ? *cursor + QPoint(0, pbox->zoom().toScreen(state_.lineHeight))
                             : view->rect().center();
    showDrawingMenu(view->mapToGlobal(at));
    return true;
}

void Tform1::showDrawingMenu(QPoint global) {
    Edit1Click(); // Cut and Copy follow the selection, as in the Edit menu
    menu_.drawingMenu()->popup(global);
}

} // namespace quarnasc
