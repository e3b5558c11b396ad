// The Canvas menu's commands and the height arrows: the size dialog, rows and columns at the
// cursor, crops; each one step of the history, the selection box taken away.
#include "ui/canvascommands.h"

#include "document/canvas.h"
#include "ui/canvassizedialog.h"
#include "ui/mainwindow.h"
#include "ui/windowselection.h"

namespace quarnasc {

// Turns the Canvas menu's commands and the height controls into edits of the form's state. A
// handler wraps its edit in a callable that returns a Change and gives it to run, which hides the
// selection, has the form apply the callable under the name given, and puts the focus back on the
// drawing. The crop handlers work out their range first and do nothing without one.
CanvasCommands::CanvasCommands(Tform1& form) : form_(form) {}

// The selection is hidden before command runs, so whatever a command needs from it must be read
// earlier, as CropToSelection1Click does with its range.
void CanvasCommands::run(const QString& name, const std::function<Change()>& command) {
    form_.selection_->hide();
    form_.apply(name, command);
    form_.focusDrawing();
}

void CanvasCommands::CanvasSize1Click() {
    CanvasSizeDialog dialog(form_.state().maxWidth, form_.state().rows(), &form_);
    if (dialog.exec() == QDialog::Accepted) {
        resizeCanvasTo(dialog.columns(), dialog.rows(), dialog.anchor());
    }
    // Needed after Cancel, which never reaches run and its own focus call.
    form_.focusDrawing();
}

void CanvasCommands::resizeCanvasTo(int columns, int rows, Anchor anchor) {
    run(tr("Canvas Size"), [&] { return resizeCanvas(form_.state(), columns, rows, anchor); });
}

void CanvasCommands::InsertRow1Click() {
    run(tr("Insert Row"), [this] { return insertRow(form_.state()); });
}

void CanvasCommands::DeleteRow1Click() {
    run(tr("Delete Row"), [this] { return deleteRow(form_.state()); });
}

void CanvasCommands::InsertColumn1Click() {
    run(tr("Insert Column"), [this] { return insertColumn(form_.state()); });
}

void CanvasCommands::DeleteColumn1Click() {
    run(tr("Delete Column"), [this] { return deleteColumn(form_.state()); });
}

void CanvasCommands::CropToSelection1Click() {
    // Must come before range is read, so that the crop uses the range as it stands after putDown.
    form_.selection_->putDown();
    if (const auto range = form_.selection_->range()) {
        run(tr("Crop"), [&] { return cropCanvas(form_.state(), *range); });
    }
}

void CanvasCommands::TrimMargins1Click() {
    if (const auto range = drawnCells(form_.state())) {
        run(tr("Trim Margins"), [&] { return cropCanvas(form_.state(), *range); });
    }
}

void CanvasCommands::SpinButton2DownClick() {
    run(tr("Height"), [this] { return setHeight(form_.state(), form_.state().rows() - 1); });
}

void CanvasCommands::SpinButton2UpClick() {
    run(tr("Height"), [this] { return setHeight(form_.state(), form_.state().rows() + 1); });
}

void CanvasCommands::heighteditDone(int rows) {
    // Entering the height the drawing already has adds no step to the history.
    if (rows != form_.state().rows()) {
        run(tr("Height"), [this, rows] { return setHeight(form_.state(), rows); });
    }
}

} // namespace quarnasc
