// The one path of every change: made on the state with its record, recorded when it is the
// user's, told to the followers; taken back whole when memory runs out.
#include "document/document.h"

#include "model/gridwriter.h"

#include <algorithm>
#include <new>

namespace quarnasc {

// Ids count up and are not given out twice, so unfollowing an id already gone removes nothing.
int Document::follow(Follower follower) {
    followers_.emplace_back(nextFollower_, std::move(follower));
    return nextFollower_++;
}

void Document::unfollow(int id) {
    std::erase_if(followers_, [id](const auto& follower) { return follower.first == id; });
}

// The list is walked in place, so a follower must not call follow or unfollow while it is being
// told.
void Document::tell(const Change& change, Origin origin) {
    for (const auto& follower : followers_) {
        follower.second(change, origin);
    }
}

void Document::historyChanged() {
    if (historyFollower_) {
        historyFollower_();
    }
}

void Document::refuse(const std::string& what) {
    refused_ = true;
    if (refusal_) {
        refusal_("There is not enough memory to " + what +
                 ". The drawing is as it was; saving it, or closing other programs, frees "
                 "memory.");
    }
}

// The order is edit, history, followers: a user's change is on the history before any follower
// hears of it, so one that asks what undo offers gets the new step. A refused edit returns an
// empty record.
Change Document::run(const Edit& edit, Origin origin) {
    refused_ = false;
    Change change;
    try {
        // A change left part-way by an exception is taken back by its recorder.
        change = edit.run(state_);
    } catch (const std::bad_alloc&) {
        refuse(edit.name.empty() ? std::string("make that change") : "do \"" + edit.name + "\"");
        return {};
    }
    // A record that only moves the cursor passes this test: the followers are told of it, but it
    // makes no history step.
    if (!change.changesDrawing() && change.cursorBefore == change.cursorAfter) {
        return change; // nothing happened
    }
    if (origin == Origin::User) {
        // Read before typingOpen_ is overwritten below. Typing "a" and then "b" gives false, then
        // true, so "b" continues the step of "a"; a user's edit of another kind, or one that only
        // moves the cursor, closes the step in between.
        const bool continuesTyping = edit.typing && typingOpen_;
        const bool changed = change.changesDrawing();
        typingOpen_ = edit.typing && changed;
        if (changed) {
            try {
                history_.push(edit.name, change, edit.typing, continuesTyping);
            } catch (const std::bad_alloc&) {
                // A change that cannot be undone is not made.
                try {
                    // The followers have not heard of the change yet; they are told of its
                    // reversal, as history, so that it is not taken for a step of the user's.
                    const Change back = applyChange(state_, reversed(change));
                    tell(back, Origin::History);
                } catch (const std::bad_alloc&) {
                    tell(change, origin);
                }
                typingOpen_ = false;
                refuse("keep \"" + edit.name + "\" in the history");
                return {};
            }
        }
    }
    tell(change, origin);
    // Only the first change from elsewhere since the last save or new history alters the mark, so
    // later ones skip the call.
    if (origin == Origin::Elsewhere && change.changesDrawing() && !changedElsewhere_) {
        changedElsewhere_ = true;
        historyChanged(); // the title's mark
    }
    if (origin == Origin::User && change.changesDrawing()) {
        historyChanged();
    }
    return change;
}

Change Document::apply(const Edit& edit, Origin origin) {
    if (origin == Origin::User) {
        // putDown goes through run and not apply, so it cannot call itself, and the move becomes a
        // step before the edit's own.
        putDown();
    }
    return run(edit, origin);
}

Change Document::apply(const Change& record, Origin origin) {
    if (origin == Origin::User) {
        putDown();
    }
    // Kept before the record is written, since applyChange may move the cursor to where the
    // record's maker had it.
    const CursorPosition cursor{state_.curCol, state_.curRow};
    return run({"",
                [&](EditorState& state) {
                    Change written = applyChange(state, record);
                    if (origin == Origin::Elsewhere) {
                        // Another person's cursor is theirs.
                        state.curCol = std::min(cursor.col, std::max(1, state.maxWidth));
                        state.curRow = std::min(cursor.row, state.lastRow());
                        written.cursorBefore = cursor;
                        written.cursorAfter = {state.curCol, state.curRow};
                    }
                    return written;
                }},
               origin);
}

bool Document::undo() {
    return travel(true);
}

bool Document::redo() {
    return travel(false);
}

bool Document::travel(bool back) {
    if (back ? !history_.canUndo() : !history_.canRedo()) {
        return false;
    }
    typingOpen_ = false;
    // Comes before the record is fetched and applied, so that the step is written on the drawing
    // without the lifted selection.
    putBack();
    Change written;
    try {
        const Change record = back ? history_.undoRecord() : history_.redoRecord();
        written = applyChange(state_, record);
    } catch (const std::bad_alloc&) {
        refuse(back ? "undo \"" + history_.undoText() + "\""
                    : "redo \"" + history_.redoText() + "\"");
        return false;
    }
    // The history steps only once the record is written: when memory runs out above, it still
    // stands at the same step and the user can try again.
    back ? history_.stepBack() : history_.stepForward();
    tell(written, Origin::History);
    historyChanged();
    return true;
}

// A lifted selection is dropped without painting its places, unlike in putBack, because the whole
// drawing was replaced.
void Document::startHistory(bool clean) {
    floating_.reset();
    typingOpen_ = false;
    changedElsewhere_ = false;
    history_.clear();
    if (!clean) {
        history_.resetClean();
    }
    historyChanged();
}

void Document::setClean() {
    history_.setClean();
    changedElsewhere_ = false;
    historyChanged();
}

void Document::setHistoryBudget(std::size_t bytes) {
    history_.setBudget(bytes);
    historyChanged();
}

// Null means that nothing lies above the cell, so the drawing's own shows.
const Cell* Document::shownAt(int col, int row) const {
    if (floating_) {
        if (const Cell* lifted = floating_->shownAt(col, row)) {
            return lifted;
        }
    }
    return preview_ != nullptr ? preview_->shownAt(col, row) : nullptr;
}

std::vector<CellPoint> Document::lift(const CellRange& range, bool duplicate,
                                      bool transparentBlanks) {
    putDown();
    // putDown closes a typing step only when something was floating, so it is closed here for the
    // other case.
    typingOpen_ = false;
    floating_ = std::make_unique<SelectionMove>(state_, range, duplicate, transparentBlanks);
    historyChanged();
    return floating_->shownPlaces();
}

std::vector<CellPoint> Document::moveFloating(int dx, int dy) {
    return floating_ ? floating_->moveTo(dx, dy) : std::vector<CellPoint>{};
}

bool Document::putDown() {
    if (!floating_) {
        return false;
    }
    // Taken off first: the edit that puts it down is a user's edit like any other.
    const std::unique_ptr<SelectionMove> lifted = std::move(floating_);
    // Taken before finish runs, while the selection still has its places.
    const std::vector<CellPoint> shown = lifted->shownPlaces();
    const std::string name = lifted->duplicates() ? "Duplicate" : "Move";
    // Whether or not it changed anything, the places it showed are painted from the drawing.
    Change change =
        run({name, [&](EditorState& state) { return lifted->finish(state); }}, Origin::User);
    // Put down where it was lifted, or refused for lack of memory, the selection leaves no changed
    // cells in the record, so the places it covered would stay painted with it.
    if (!change.changesDrawing()) {
        repaint(shown);
        historyChanged();
    }
    if (const std::size_t outside = lifted->cellsOutside(); outside > 0 && notice_) {
        notice_(std::to_string(outside) + (outside == 1 ? " cell" : " cells") +
                " outside the drawing left out");
    }
    return true;
}

bool Document::putBack() {
    if (!floating_) {
        return false;
    }
    const std::vector<CellPoint> shown = floating_->shownPlaces();
    floating_.reset();
    repaint(shown);
    historyChanged();
    return true;
}

// Each cell is recorded with the same value before and after, so followers that paint a record's
// cells read them afresh. It goes straight to tell and so never reaches the history.
void Document::repaint(const std::vector<CellPoint>& places) {
    Change record;
    record.cursorBefore = record.cursorAfter = {state_.curCol, state_.curRow};
    record.widthBefore = record.widthAfter = state_.maxWidth;
    record.sizeBefore = record.sizeAfter = {state_.Grid.columns(), state_.Grid.rows()};
    record.cells.reserve(places.size());
    for (const CellPoint place : places) {
        // A floating selection can hang over the drawing's edge, where there is no cell to read.
        if (state_.Grid.contains(place.col, place.row)) {
            const Cell& cell = state_.Grid(place.col, place.row);
            record.cells.push_back({place.col, place.row, cell, cell});
        }
    }
    tell(record, Origin::User);
}

} // namespace quarnasc
