// The one path every change takes in the window: shown (cells, the view's size, the cursor),
// recorded in the history, and followed by what is derived from the drawing (the encoding Save
// picks, the row lengths and their marks); undo and redo come back the same way.
#include "ui/mainwindow.h"

#include "ui/history.h"
#include "ui/paintbox.h"

#include <QLabel>

namespace quarnasc {

void Tform1::apply(const QString& name, Change change, bool typing, bool placeCursor) {
    showChange(change, placeCursor);
    remember(name, std::move(change), typing);
}

void Tform1::showChange(const Change& change, bool placeCursor) {
    renderer_->paint(change, true);
    // The view takes a new size before the cursor is scrolled into it.
    fitViewToChange(change);
    showWidth();
    if (placeCursor) {
        renderer_->placecursor(state_.curCol, state_.curRow);
    }
}

void Tform1::applyFromHistory(const Change& change) {
    // A gesture or a lifted selection under way is put back first: its record starts from the
    // drawing before it.
    cancelGesture();
    cancelLift();
    typingOpen_ = false;
    hideSelection();
    const Change written = applyChange(state_, change);
    showChange(written, true);
    followChange(written);
}

void Tform1::followChange(const Change& change) {
    encodingTracker_.update(state_.Grid, state_.maxWidth, change);
    rowLengths_.update(state_, change, saveEncoding());
    fitViewToChange(change);
    showRowLengths();
    showEncoding();
}

void Tform1::followWholeDrawing() {
    encodingTracker_.updateAll(state_.Grid, state_.maxWidth);
    rowLengths_.updateAll(state_, saveEncoding());
    showEncoding();
    showRowLengths();
}

void Tform1::remember(const QString& name, Change change, bool typing) {
    const bool continuesTyping = typing && typingOpen_;
    const bool changed = change.changesDrawing();
    typingOpen_ = typing && changed;
    followChange(change);
    if (!changed) {
        return;
    }
    history_.push(new ChangeCommand(
        name, std::move(change), [this](const Change& step) { applyFromHistory(step); }, typing,
        continuesTyping));
}

void Tform1::setLineBudget(std::size_t budget) {
    lineBudget_ = budget;
    showRowLengths();
}

void Tform1::showRowLengths() {
    const std::size_t bytes = rowLengths_.bytes(state_.curRow);
    // The cursor's place, rows counted from 1 on screen as columns are, and its row's length.
    QString text =
        QString("Col %1, Row %2: %3 bytes").arg(state_.curCol).arg(state_.curRow + 1).arg(bytes);
    if (bytes > lineBudget_) {
        text += QString(", over %1").arg(lineBudget_);
    }
    rowBytesLabel_->setText(text);
    rowMarks_->setGeometry(0, PboxTop, PboxLeft - 1, pbox->height());
    rowMarks_->showLengths(rowLengths_, lineBudget_, state_.lineHeight, pbox->zoom());
}

} // namespace quarnasc
