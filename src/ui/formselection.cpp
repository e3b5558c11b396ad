// The selection in the window: the box of the cells marked (by the Select tool, Shift+arrows,
// Select All) and the keys that act on it (Delete; the commands are in selectioncommands.cpp); a
// selection lifted by the Select tool moves with the arrows until Enter or a click outside puts
// it down or Escape puts it back. The right button's box of the
// mouse works as before; whichever box shows is the selection.
#include "ui/mainwindow.h"
#include "ui/toolhost.h"
#include "ui/drawingview.h"

#include "picture/drawingpicture.h"
#include "ui/paintbox.h"
#include "ui/selectioncommands.h"
#include "ui/shape.h"
#include "ui/toolcontrols.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace quarnasc {

void Tform1::showSelection() {
    const Zoom z = pbox->zoom();
    const QRect cells(selection_.left, selection_.top, std::max(0, selection_.width),
                      std::max(0, selection_.height));
    cutbox->setGeometry(cells.isEmpty() ? QRect(pbox->pos() + z.toScreen(cells.topLeft()), QSize())
                                        : z.toScreen(cells).translated(pbox->pos()));
    cutbox->setVisible(selection_.shown);
    menu_.enableSelectionCommands(selection_.shown);
}

void Tform1::hideSelection() {
    putDownSelection();
    marked_.reset();
    selection_.shown = false;
    cutbox->hide();
    menu_.enableSelectionCommands(false);
}

void Tform1::cutboxMouseDown() {
    hideSelection();
}

std::optional<CellRange> Tform1::selectedRange() const {
    if (marked_) {
        return withinDrawing(state_, *marked_);
    }
    if (selection_.shown) {
        return selectedCells(state_, selection_);
    }
    return std::nullopt;
}

void Tform1::markCells(const CellRange& range) {
    marked_ = range;
    // The box shows the cells that lie in the drawing, in pixels of the picture.
    const auto shown = withinDrawing(state_, range);
    if (!shown) {
        selection_ = {};
    } else {
        const int left = state_.findx(shown->first, shown->top);
        selection_.left = left;
        selection_.top = shown->top * state_.lineHeight;
        selection_.width = state_.findx(shown->last + 1, shown->top) - left;
        selection_.height = (shown->bottom - shown->top + 1) * state_.lineHeight;
        selection_.shown = true;
    }
    showSelection();
}

void Tform1::putDownSelection() {
    if (document_.putDown()) {
        toolHost_->restoreCursorMark();
    }
}

void Tform1::cancelLift() {
    const SelectionMove* lifted = document_.floating();
    if (lifted == nullptr) {
        return;
    }
    const CellRange from = lifted->liftedFrom();
    document_.putBack(); // the document has the places it showed painted again
    toolHost_->restoreCursorMark();
    markCells(from);
}

bool Tform1::selectionKey(const QKeyEvent& event) {
    const int key = event.key();
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
    const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
    if (const SelectionMove* lifted = document_.floating()) {
        if (arrow) {
            const CellRange placed = lifted->placed();
            const CellRange& from = lifted->liftedFrom();
            toolHost_->paintPlaces(
                document_.moveFloating(placed.first - from.first + dx, placed.top - from.top + dy));
            markCells(document_.floating()->placed());
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            putDownSelection();
            return true;
        }
        if (key == Qt::Key_Escape) {
            cancelLift();
            return true;
        }
        // Any other key puts the selection down first, then does what it does.
        putDownSelection();
    }
    if (arrow && event.modifiers().testFlag(Qt::ShiftModifier)) {
        // Grows or shrinks the selection from the corner opposite the cursor.
        const auto range = selectedRange();
        CellPoint anchor{state_.curCol, state_.curRow};
        if (range) {
            anchor = {state_.curCol == range->first ? range->last : range->first,
                      state_.curRow == range->top ? range->bottom : range->top};
        }
        state_.curCol = std::clamp(state_.curCol + dx, 1, state_.maxWidth);
        state_.curRow = std::clamp(state_.curRow + dy, 0, state_.lastRow());
        view_->renderer().placecursor(state_.curCol, state_.curRow);
        markCells(rangeBetween(anchor, {state_.curCol, state_.curRow}));
        showRowLengths();
        return true;
    }
    if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) &&
        event.modifiers() == Qt::NoModifier && selectedRange()) {
        selectionCommands_->run(
            "Delete", [this](const CellRange& range) { return clearCells(state_, range); });
        return true;
    }
    return false;
}


} // namespace quarnasc
