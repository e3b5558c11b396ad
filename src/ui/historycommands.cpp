// Edit > Undo, Redo and History Memory, and the history as Undo and Redo name it.
#include "ui/historycommands.h"

#include "ui/mainwindow.h"
#include "ui/toolhost.h"
#include "ui/windowselection.h"

#include <QAction>
#include <QInputDialog>
#include <QStatusBar>

namespace quarnasc {

HistoryCommands::HistoryCommands(Tform1& form) : form_(form) {}

void HistoryCommands::show() {
    const History& history = form_.document_.history();
    QAction* Undo1 = form_.menu_.action("Undo1");
    QAction* Redo1 = form_.menu_.action("Redo1");
    Undo1->setEnabled(history.canUndo());
    Undo1->setText(history.canUndo()
                       ? tr("&Undo %1").arg(QString::fromStdString(history.undoText()))
                       : tr("&Undo"));
    Redo1->setEnabled(history.canRedo());
    Redo1->setText(history.canRedo()
                       ? tr("&Redo %1").arg(QString::fromStdString(history.redoText()))
                       : tr("&Redo"));
    const int dropped = history.droppedSteps();
    Undo1->setToolTip(dropped == 0
                          ? QString()
                          : tr("The oldest %1 steps were let go to keep the history within "
                               "%2 MiB (Edit > History Memory...)")
                                .arg(dropped)
                                .arg(history.budget() >> 20));
    // Told when the count has grown, not at each call. droppedShown_ also follows the count down,
    // so if the count starts again from 0, the next loss is told too.
    if (dropped > droppedShown_) {
        form_.statusBar()->showMessage(
            tr("The oldest steps can no longer be undone: the history keeps within %1 MiB")
                .arg(history.budget() >> 20),
            6000);
    }
    droppedShown_ = dropped;
    form_.updateTitle();
}

void HistoryCommands::Undo1Click() {
    // The gesture ends first, then the lifted cells go back, so that undo() does not run on a
    // drawing with a piece taken out of it. Redo keeps the same order.
    form_.toolHost_->active().cancel(*form_.toolHost_);
    form_.selection_->cancelLift();
    form_.selection_->hide();
    form_.document_.undo();
}

void HistoryCommands::Redo1Click() {
    form_.toolHost_->active().cancel(*form_.toolHost_);
    form_.selection_->cancelLift();
    form_.selection_->hide();
    form_.document_.redo();
}

void HistoryCommands::HistoryMemory1Click() {
    bool accepted = false;
    // The budget is in bytes and the field in MiB: 67108864 >> 20 shows as 64. The field runs from
    // 16 to 1048576 in steps of 64.
    const int mebibytes = QInputDialog::getInt(
        &form_, tr("History Memory"),
        tr("The most memory the undo history keeps, in MiB (the last %1 steps are kept "
           "whatever they hold):")
            .arg(HistoryKeptSteps),
        static_cast<int>(form_.document_.history().budget() >> 20), 16, 1 << 20, 64, &accepted);
    if (accepted) {
        // Widened before the shift: the largest choice, 1048576 MiB, is 2 to the power 40 bytes,
        // more than an int holds.
        form_.document_.setHistoryBudget(static_cast<std::size_t>(mebibytes) << 20);
    }
    // Reached after Cancel too, so the keys go back to the drawing either way.
    form_.focusDrawing();
}

} // namespace quarnasc
