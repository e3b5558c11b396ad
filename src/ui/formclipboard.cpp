// The Edit menu as it opens, Copy and Paste (their work is in exchangecommands.cpp), and the
// status line that says what a read could not keep.
#include "ui/mainwindow.h"
#include "ui/windowcommands.h"
#include "ui/windowselection.h"

#include <QAction>
#include <QStatusBar>

namespace quarnasc {

void Tform1::Edit1Click() {
    menu_.action("Copy1")->setEnabled(selection_->box().shown);
}

// Ctrl+C runs it too: without a selection the clipboard is left alone.
void Tform1::Copy1Click() {
    commands_->exchange.copy();
}

void Tform1::pastedata() {
    commands_->exchange.paste();
}

void Tform1::showReadReport(const ReadReport& report) {
    // The line can be longer than the status bar leaves it; the tip shows all of it.
    const QString message = QString::fromStdString(report.summary());
    statusBar()->showMessage(message);
    statusBar()->setToolTip(message);
}

} // namespace quarnasc
