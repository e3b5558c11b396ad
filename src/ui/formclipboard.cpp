// The window's Edit commands on the clipboard: Copy of the selection box, Paste and Paste Block
// from the clipboard's text, and the status line that says what a read could not keep.
#include "ui/mainwindow.h"
#include "ui/windowselection.h"

#include "document/drawingfiles.h"

#include <QAction>
#include <QStatusBar>

namespace quarnasc {

void Tform1::Edit1Click() {
    menu_.action("Copy1")->setEnabled(selection_->box().shown);
}

// Ctrl+C runs it too: without a selection the clipboard is left alone.
void Tform1::Copy1Click() {
    selection_->putDown();
    if (const auto range = selection_->range()) {
        clipboard_.setText(copyCells(state_, *range));
    }
}

void Tform1::pasteAtSelection() {
    // With a selection showing, the paste goes to its top-left cell.
    selection_->putDown();
    if (const auto range = selection_->range()) {
        state_.curCol = range->first;
        state_.curRow = range->top;
    }
}

void Tform1::pastedata() {
    document_.breakTyping();
    pasteAtSelection();
    apply("Paste", [this] { return pasteFromClipboard(); });
}

void Tform1::PasteBlock1Click() {
    pasteAtSelection();
    ReadReport report;
    bool pasted = false;
    apply("Paste Block", [&] {
        Change change = ChangeRecorder(state_).finish();
        pasted = clipboard_.withText(
            [&](std::string_view text) { change = quarnasc::pasteBlock(state_, text, &report); });
        return change;
    });
    if (pasted) {
        showReadReport(report);
    }
}

Change Tform1::pasteFromClipboard() {
    ReadReport report;
    Change change;
    if (clipboard_.withText(
            [&](std::string_view text) { change = quarnasc::pastedata(state_, text, &report); })) {
        showReadReport(report);
        return change;
    }
    return ChangeRecorder(state_).finish();
}

void Tform1::showReadReport(const ReadReport& report) {
    // The line can be longer than the status bar leaves it; the tip shows all of it.
    const QString message = QString::fromStdString(report.summary());
    statusBar()->showMessage(message);
    statusBar()->setToolTip(message);
}

} // namespace quarnasc
