// The selection in the window: the box of the cells marked (by the Select tool, Shift+arrows,
// Select All) or drawn with the right button (whichever box shows is the selection), and the keys
// that act on it (Delete; the commands are in selectioncommands.cpp). A selection lifted by the
// Select tool moves with the arrows until Enter or a click outside puts it down or Escape puts it
// back.
#include "ui/windowselection.h"

#include "clipboard/clipboard.h"
#include "render/renderer.h"
#include "tools/selection.h"
#include "ui/drawingfacts.h"
#include "ui/drawingview.h"
#include "ui/mainwindow.h"
#include "ui/paintbox.h"
#include "ui/shape.h"
#include "ui/toolhost.h"
#include "ui/windowcommands.h"

#include <QKeyEvent>

namespace quarnasc {

WindowSelection::WindowSelection(Tform1& form, Shape* box) : form_(form), cutbox(box) {}

void WindowSelection::boxFromRelease(QPoint position) {
    putDown();
    marked_.reset();
    box_ = selectionFromRelease(form_.state_, box_, position.x(), position.y());
    show();
}

void WindowSelection::letPointerThrough(bool through) {
    cutbox->setAttribute(Qt::WA_TransparentForMouseEvents, through);
}

void WindowSelection::show() {
    const Zoom z = form_.pbox->zoom();
    const QRect cells(box_.left, box_.top, std::max(0, box_.width), std::max(0, box_.height));
    cutbox->setGeometry(cells.isEmpty()
                            ? QRect(form_.pbox->pos() + z.toScreen(cells.topLeft()), QSize())
                            : z.toScreen(cells).translated(form_.pbox->pos()));
    cutbox->setVisible(box_.shown);
    form_.menu_.enableSelectionCommands(box_.shown);
}

void WindowSelection::hide() {
    putDown();
    marked_.reset();
    box_.shown = false;
    cutbox->hide();
    form_.menu_.enableSelectionCommands(false);
}

std::optional<CellRange> WindowSelection::range() const {
    if (marked_) {
        return withinDrawing(form_.state_, *marked_);
    }
    if (box_.shown) {
        return selectedCells(form_.state_, box_);
    }
    return std::nullopt;
}

void WindowSelection::mark(const CellRange& range) {
    marked_ = range;
    // The box shows the cells that lie in the drawing, in pixels of the picture.
    const auto shown = withinDrawing(form_.state_, range);
    if (!shown) {
        box_ = {};
    } else {
        const int left = form_.state_.findx(shown->first, shown->top);
        box_.left = left;
        box_.top = shown->top * form_.state_.lineHeight;
        box_.width = form_.state_.findx(shown->last + 1, shown->top) - left;
        box_.height = (shown->bottom - shown->top + 1) * form_.state_.lineHeight;
        box_.shown = true;
    }
    show();
}

void WindowSelection::putDown() {
    if (form_.document_.putDown()) {
        form_.toolHost_->restoreCursorMark();
    }
}

void WindowSelection::cancelLift() {
    const SelectionMove* lifted = form_.document_.floating();
    if (lifted == nullptr) {
        return;
    }
    const CellRange from = lifted->liftedFrom();
    form_.document_.putBack(); // the document has the places it showed painted again
    form_.toolHost_->restoreCursorMark();
    mark(from);
}

bool WindowSelection::key(const QKeyEvent& event) {
    const int key = event.key();
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
    const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
    if (const SelectionMove* lifted = form_.document_.floating()) {
        if (arrow) {
            const CellRange placed = lifted->placed();
            const CellRange& from = lifted->liftedFrom();
            form_.toolHost_->paintPlaces(form_.document_.moveFloating(
                placed.first - from.first + dx, placed.top - from.top + dy));
            mark(form_.document_.floating()->placed());
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            putDown();
            return true;
        }
        if (key == Qt::Key_Escape) {
            cancelLift();
            return true;
        }
        // Any other key puts the selection down first, then does what it does.
        putDown();
    }
    if (arrow && event.modifiers().testFlag(Qt::ShiftModifier)) {
        // Grows or shrinks the selection from the corner opposite the cursor.
        const auto selected = range();
        CellPoint anchor{form_.state_.curCol, form_.state_.curRow};
        if (selected) {
            anchor = {form_.state_.curCol == selected->first ? selected->last : selected->first,
                      form_.state_.curRow == selected->top ? selected->bottom : selected->top};
        }
        form_.state_.curCol = std::clamp(form_.state_.curCol + dx, 1, form_.state_.maxWidth);
        form_.state_.curRow = std::clamp(form_.state_.curRow + dy, 0, form_.state_.lastRow());
        form_.view_->renderer().placecursor(form_.state_.curCol, form_.state_.curRow);
        mark(rangeBetween(anchor, {form_.state_.curCol, form_.state_.curRow}));
        form_.facts_->showRowLengths();
        return true;
    }
    if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) &&
        event.modifiers() == Qt::NoModifier && range()) {
        form_.commands_->selection.run(tr("Delete"), [this](const CellRange& range) {
            return clearCells(form_.state_, range);
        });
        return true;
    }
    return false;
}

} // namespace quarnasc
