// The window's canvas commands: the size dialog, rows and columns at the cursor, crops, and the
// height control, each one step of the history.
#include "ui/mainwindow.h"
#include "ui/statusline.h"

#include "document/canvas.h"
#include "ui/canvassizedialog.h"
#include "ui/spinbutton.h"

#include <QLineEdit>

namespace quarnasc {

// The canvas commands meet here: each passes a name and a closure that edits the state, and this
// hides the selection, runs the closure through apply and returns the focus to the drawing.
// Cropping works out its range before coming here, since the selection is hidden first.
void Tform1::canvasCommand(const QString& name, const std::function<Change()>& command) {
    hideSelection();
    apply(name, command);
    focusDrawing();
}

void Tform1::CanvasSize1Click() {
    CanvasSizeDialog dialog(state_.maxWidth, state_.rows(), this);
    if (dialog.exec() == QDialog::Accepted) {
        resizeCanvasTo(dialog.columns(), dialog.rows(), dialog.anchor());
    }
    // Needed for a cancelled dialog, where canvasCommand never ran to give the focus back.
    focusDrawing();
}

void Tform1::resizeCanvasTo(int columns, int rows, Anchor anchor) {
    canvasCommand("Canvas Size", [&] { return resizeCanvas(state_, columns, rows, anchor); });
}

void Tform1::InsertRow1Click() {
    canvasCommand("Insert Row", [this] { return insertRow(state_); });
}

void Tform1::DeleteRow1Click() {
    canvasCommand("Delete Row", [this] { return deleteRow(state_); });
}

void Tform1::InsertColumn1Click() {
    canvasCommand("Insert Column", [this] { return insertColumn(state_); });
}

void Tform1::DeleteColumn1Click() {
    canvasCommand("Delete Column", [this] { return deleteColumn(state_); });
}

void Tform1::CropToSelection1Click() {
    // The selection is put down before its range is read, and without a range nothing is applied.
    putDownSelection();
    if (const auto range = selectedRange()) {
        canvasCommand("Crop", [&] { return cropCanvas(state_, *range); });
    }
}

void Tform1::TrimMargins1Click() {
    // With no drawn cells there is no range, so a blank drawing keeps its size.
    if (const auto range = drawnCells(state_)) {
        canvasCommand("Trim Margins", [&] { return cropCanvas(state_, *range); });
    }
}

void Tform1::SpinButton2DownClick() {
    canvasCommand("Height", [this] { return setHeight(state_, state_.rows() - 1); });
}

void Tform1::SpinButton2UpClick() {
    canvasCommand("Height", [this] { return setHeight(state_, state_.rows() + 1); });
}

void Tform1::showHeight() {
    statusLine_->showRows(state_.rows());
}

} // namespace quarnasc
