// How the window follows the document: every change, whoever made it (the user, undo and redo,
// someone elsewhere), is painted from its record and brings the view's size, the encoding Save
// picks, the row lengths and their marks up to date; the history's changes show in Edit > Undo
// and Redo and in the title. The window's commands make their changes through apply().
#include "ui/mainwindow.h"
#include "ui/drawingfacts.h"
#include "ui/windowselection.h"
#include "ui/toolhost.h"
#include "ui/drawingview.h"
#include "ui/statusline.h"

#include "ui/paintbox.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>

namespace quarnasc {

void Tform1::followDocument() {
    view_->renderer().setOverlay(&document_);
    document_.follow([this](const Change& change, Origin origin) {
        view_->renderer().paint(change, true);
        // The view takes a new size before the cursor is scrolled into it.
        view_->fitToChange(change);
        showWidth();
        facts_->follow(change);
        if (origin == Origin::History) {
            view_->renderer().placecursor(state_.curCol, state_.curRow);
        } else if (origin == Origin::Elsewhere) {
            toolHost_->restoreCursorMark();
        }
    });
    document_.followHistory([this] { showHistory(); });
    document_.onRefusal([this](const std::string& reason) {
        QMessageBox::warning(this, "Not Enough Memory", QString::fromStdString(reason));
    });
}

bool Tform1::apply(const QString& name, const std::function<Change()>& edit, bool typing,
                   bool placeCursor) {
    document_.apply({name.toStdString(), [&](EditorState&) { return edit(); }, typing});
    if (placeCursor) {
        view_->renderer().placecursor(state_.curCol, state_.curRow);
    }
    return !document_.refused();
}

void Tform1::showHistory() {
    const History& history = document_.history();
    QAction* Undo1 = menu_.action("Undo1");
    QAction* Redo1 = menu_.action("Redo1");
    Undo1->setEnabled(history.canUndo());
    Undo1->setText(history.canUndo()
                       ? QString("&Undo %1").arg(QString::fromStdString(history.undoText()))
                       : QString("&Undo"));
    Redo1->setEnabled(history.canRedo());
    Redo1->setText(history.canRedo()
                       ? QString("&Redo %1").arg(QString::fromStdString(history.redoText()))
                       : QString("&Redo"));
    const int dropped = history.droppedSteps();
    Undo1->setToolTip(dropped == 0
                          ? QString()
                          : QString("The oldest %1 steps were let go to keep the history within "
                                    "%2 MiB (Edit > History Memory...)")
                                .arg(dropped)
                                .arg(history.budget() >> 20));
    if (dropped > droppedShown_) {
        statusBar()->showMessage(
            QString("The oldest steps can no longer be undone: the history keeps within %1 MiB")
                .arg(history.budget() >> 20),
            6000);
    }
    droppedShown_ = dropped;
    updateTitle();
}

void Tform1::Undo1Click() {
    toolHost_->active().cancel(*toolHost_);
    selection_->cancelLift();
    selection_->hide();
    document_.undo();
}

void Tform1::Redo1Click() {
    toolHost_->active().cancel(*toolHost_);
    selection_->cancelLift();
    selection_->hide();
    document_.redo();
}

void Tform1::HistoryMemory1Click() {
    bool accepted = false;
    const int mebibytes = QInputDialog::getInt(
        this, "History Memory",
        QString("The most memory the undo history keeps, in MiB (the last %1 steps are kept "
                "whatever they hold):")
            .arg(HistoryKeptSteps),
        static_cast<int>(document_.history().budget() >> 20), 16, 1 << 20, 64, &accepted);
    if (accepted) {
        document_.setHistoryBudget(static_cast<std::size_t>(mebibytes) << 20);
    }
    focusDrawing();
}

} // namespace quarnasc
