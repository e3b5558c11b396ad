// Undo, redo and the merging of consecutive typing.
#include "ui/history.h"

#include "model/gridwriter.h"

#include <algorithm>

namespace quarnasc {
namespace {

// QUndoStack offers a new command to mergeWith() when its id equals that of the command before it
// and is not -1, so changes other than typing are never merged.
constexpr int TypingId = 1;

} // namespace

ChangeCommand::ChangeCommand(const QString& name, Change change, Apply apply, bool typing,
                             bool continuesTyping)
    : QUndoCommand(name), change_(std::move(change)), apply_(std::move(apply)), typing_(typing),
      continuesTyping_(continuesTyping) {}

void ChangeCommand::undo() {
    apply_(reversed(change_));
    done_ = false;
}

void ChangeCommand::redo() {
    if (!done_) {
        apply_(change_);
    }
    done_ = true;
}

int ChangeCommand::id() const {
    return typing_ ? TypingId : -1;
}

bool ChangeCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const ChangeCommand*>(other);
    if (next == nullptr || !next->continuesTyping_ ||
        next->change_.cursorBefore != change_.cursorAfter) {
        return false;
    }
    for (const CellChange& cell : next->change_.cells) {
        auto known =
            std::find_if(change_.cells.begin(), change_.cells.end(), [&](const CellChange& c) {
                return c.col == cell.col && c.row == cell.row;
            });
        // A cell typed over twice keeps its first "before" and takes the last "after": blank to A,
        // then A to B, becomes blank to B, and one undo brings the blank back.
        if (known != change_.cells.end()) {
            known->after = cell.after;
        } else {
            change_.cells.push_back(cell);
        }
    }
    // The "before" side stays this step's own, so undo returns to where the typing began.
    change_.cursorAfter = next->change_.cursorAfter;
    change_.widthAfter = next->change_.widthAfter;
    return true;
}

} // namespace quarnasc
