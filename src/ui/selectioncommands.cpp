// The Edit menu's commands on the selected cells: Select All, Cut, the flips and the half turn,
// Recolour, Fill and Copy as PNG; each is one step of the history and the selection stays.
#include "ui/selectioncommands.h"

#include "clipboard/clipboard.h"
#include "model/gridwriter.h"
#include "picture/drawingpicture.h"
#include "tools/gesture.h"
#include "tools/selection.h"
#include "ui/mainwindow.h"
#include "ui/recolourdialog.h"
#include "ui/toolcontrols.h"
#include "ui/windowselection.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quarnasc {

// The commands that change cells hand run a function that builds a Change for a range; run settles
// the selection, applies the change as a named step and marks the range again. Use as Brush and
// Copy as PNG only read the cells, so they bypass run and repeat its opening steps themselves.
// Columns count from 1 and rows from 0, and both ends of a range are inclusive.
SelectionCommands::SelectionCommands(Tform1& form) : form_(form) {}

void SelectionCommands::run(const QString& name,
                            const std::function<Change(const CellRange&)>& command) {
    // putDown comes before range is read, so the command works on the selection as putDown leaves
    // it.
    form_.selection_->putDown();
    const auto range = form_.selection_->range();
    if (!range) {
        return;
    }
    // The inner function refers to the local range and command, so it must be called before run
    // returns.
    form_.apply(
        name, [&] { return command(*range); }, false, false);
    form_.selection_->mark(*range);
    form_.focusDrawing();
}

void SelectionCommands::SelectAll1Click() {
    form_.selection_->putDown();
    form_.selection_->mark({1, form_.state().maxWidth, 0, form_.state().lastRow()});
}

void SelectionCommands::Cut1Click() {
    // Checked here as well as in run, because the copy below happens before run gets to look.
    if (!form_.selection_->range()) {
        return;
    }
    // The copy must come first: run clears the cells it reads.
    form_.Copy1Click();
    run(tr("Cut"), [this](const CellRange& range) { return clearCells(form_.state(), range); });
}

void SelectionCommands::FlipHorizontal1Click() {
    run(tr("Flip Horizontal"),
        [this](const CellRange& range) { return flipHorizontal(form_.state(), range); });
}

void SelectionCommands::FlipVertical1Click() {
    run(tr("Flip Vertical"),
        [this](const CellRange& range) { return flipVertical(form_.state(), range); });
}

void SelectionCommands::Rotate1801Click() {
    run(tr("Rotate 180\u00B0"),
        [this](const CellRange& range) { return rotateHalfTurn(form_.state(), range); });
}

void SelectionCommands::FillSelection1Click() {
    run(tr("Fill Selection"), [this](const CellRange& range) {
        return fillCells(form_.state(), range, currentInk(form_.state()),
                         form_.tools().options().masks);
    });
}

void SelectionCommands::recolourSelection(std::uint8_t from, std::uint8_t to, ColourPart part) {
    run(tr("Recolour"),
        [&](const CellRange& range) { return recolour(form_.state(), range, from, to, part); });
}

void SelectionCommands::Recolour1Click() {
    form_.selection_->putDown();
    // This range only gives the dialog its first colour; run reads the selection again once the
    // dialog is accepted.
    const auto range = form_.selection_->range();
    if (!range) {
        return;
    }
    RecolourDialog dialog(&form_);
    // The dialog opens with the foreground of the selection's top left cell and the current
    // foreground colour.
    dialog.setColours(form_.state().Grid(range->first, range->top).fg, form_.state().fgIndex);
    if (dialog.exec() == QDialog::Accepted) {
        recolourSelection(dialog.from(), dialog.to(), dialog.part());
    }
    form_.focusDrawing();
}

void SelectionCommands::UseAsBrush1Click() {
    form_.selection_->putDown();
    const auto range = form_.selection_->range();
    if (!range) {
        return;
    }
    auto stamp = std::make_shared<Stamp>();
    // Both ends count: columns 3 to 5 make a stamp 3 cells wide.
    stamp->width = range->last - range->first + 1;
    stamp->height = range->bottom - range->top + 1;
    stamp->cells.reserve(static_cast<std::size_t>(stamp->width) *
                         static_cast<std::size_t>(stamp->height));
    // Cells are stored row by row, so the one at column offset x and row offset y has index y *
    // width + x. In a stamp 3 wide, offsets 2 and 1 give index 5.
    for (int row = range->top; row <= range->bottom; ++row) {
        for (int col = range->first; col <= range->last; ++col) {
            stamp->cells.push_back(form_.state().Grid(col, row));
        }
    }
    form_.state_.toolOptions.stamp = std::move(stamp);
    form_.selection_->hide();
    form_.tools().setTool(Tool::Brush);
    form_.showTool();
    form_.focusDrawing();
}

void SelectionCommands::CopyAsPng1Click() {
    form_.selection_->putDown();
    const auto range = form_.selection_->range();
    if (!range) {
        return;
    }
    // A drawing of just the selected cells, painted as the window paints (theme and colours).
    EditorState part;
    // Assigning through the base class copies just the CellMetrics part of the state, not its grid
    // or its other fields.
    static_cast<CellMetrics&>(part) = form_.state();
    part.theme = form_.state().theme;
    part.colors = form_.state().colors;
    part.maxWidth = range->last - range->first + 1;
    part.Grid = Grid(part.maxWidth, range->bottom - range->top + 1);
    GridWriter writer(part.Grid, GridWriter::Record::Unrecorded);
    for (int row = range->top; row <= range->bottom; ++row) {
        for (int col = range->first; col <= range->last; ++col) {
            // Moves the range's corner to column 1, row 0. With first 3 and top 2, the cell at
            // column 5, row 4 lands at column 3, row 2.
            writer.set(col - range->first + 1, row - range->top, form_.state().Grid(col, row));
        }
    }
    const QImage picture = renderDrawing(part, 1);
    // If nothing could be rendered, the clipboard keeps what it had.
    if (!picture.isNull()) {
        QGuiApplication::clipboard()->setImage(picture);
    }
}

} // namespace quarnasc
