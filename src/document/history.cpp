// Steps pushed, merged, packed, dropped, undone and redone.
#include "document/history.h"

#include "model/gridwriter.h"

#include <algorithm>

namespace quarnasc {
namespace {

// Records of fewer cells are kept as they are: packing them would save next to nothing.
constexpr std::size_t PackedFrom = 64;

std::size_t gridBytes(const std::shared_ptr<const Grid>& grid) {
    return grid ? static_cast<std::size_t>(grid->columns()) *
                      static_cast<std::size_t>(grid->rows()) * sizeof(Cell)
                : 0;
}

} // namespace

void History::store(Step& step, const Change& change) {
    // The header without the cells, then the cells packed or copied: a record of millions of
    // cells is never copied whole on its way in.
    step.change.cursorBefore = change.cursorBefore;
    step.change.cursorAfter = change.cursorAfter;
    step.change.widthBefore = change.widthBefore;
    step.change.widthAfter = change.widthAfter;
    step.change.sizeBefore = change.sizeBefore;
    step.change.sizeAfter = change.sizeAfter;
    step.change.wholeDrawing = change.wholeDrawing;
    step.change.gridBefore = change.gridBefore;
    step.change.gridAfter = change.gridAfter;
    step.change.shifts = change.shifts;
    std::vector<CellChange>().swap(step.change.cells);
    step.packed = {};
    if (change.cells.size() < PackedFrom) {
        step.change.cells = change.cells;
    } else {
        PackedCells packed(change.cells);
        if (packed.bytes() < change.cells.size() * sizeof(CellChange)) {
            step.packed = std::move(packed);
        } else {
            step.change.cells = change.cells;
        }
    }
    step.bytes = stepBytes(step);
}

std::size_t History::stepBytes(const Step& step) {
    const Change& kept = step.change;
    std::size_t bytes = sizeof(Step) + step.name.capacity() + plainBytes(kept.cells) +
                        step.packed.bytes() + gridBytes(kept.gridBefore) +
                        gridBytes(kept.gridAfter);
    for (const Shift& move : kept.shifts) {
        bytes += sizeof(Shift) + move.cells.capacity() * sizeof(Cell);
    }
    return bytes;
}

Change History::unpacked(const Step& step) {
    if (step.packed.empty()) {
        return step.change;
    }
    Change change = step.change;
    change.cells = step.packed.unpack();
    return change;
}

void History::push(const std::string& name, const Change& change, bool typing,
                   bool continuesTyping) {
    while (count() > index_) {
        bytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
    if (clean_ > index_) {
        clean_ = -1; // the state that matched the file can no longer be reached
    }
    if (typing && continuesTyping && index_ > 0 && clean_ != index_ && steps_.back().typing &&
        steps_.back().change.cursorAfter == change.cursorBefore) {
        Step& last = steps_.back();
        if (!last.packed.empty()) {
            last.change = unpacked(last);
            last.packed = {};
        }
        // Merged in place: a long run of typing costs each key its own cells, not a copy of all.
        Change& merged = last.change;
        for (const CellChange& cell : change.cells) {
            auto known =
                std::find_if(merged.cells.begin(), merged.cells.end(), [&](const CellChange& c) {
                    return c.col == cell.col && c.row == cell.row;
                });
            if (known != merged.cells.end()) {
                known->after = cell.after;
            } else {
                merged.cells.push_back(cell);
            }
        }
        merged.cursorAfter = change.cursorAfter;
        merged.widthAfter = change.widthAfter;
        merged.sizeAfter = change.sizeAfter;
        bytes_ -= last.bytes;
        last.bytes = stepBytes(last);
        bytes_ += last.bytes;
        return;
    }
    Step step{name, {}, {}, typing, 0};
    store(step, change);
    bytes_ += step.bytes;
    steps_.push_back(std::move(step));
    ++index_;
    while (count() > HistoryKeptSteps && bytes_ > budget_) {
        dropOldest();
    }
}

void History::dropOldest() {
    bytes_ -= steps_.front().bytes;
    steps_.pop_front();
    --index_;
    clean_ = clean_ > 0 ? clean_ - 1 : -1;
    ++dropped_;
}

void History::setBudget(std::size_t budget) {
    budget_ = budget;
    // Only steps already done may go; redo steps stay until the next push replaces them.
    while (count() > HistoryKeptSteps && bytes_ > budget_ && index_ > 0) {
        dropOldest();
    }
}

std::string History::undoText() const {
    return canUndo() ? steps_[static_cast<std::size_t>(index_ - 1)].name : std::string();
}

std::string History::redoText() const {
    return canRedo() ? steps_[static_cast<std::size_t>(index_)].name : std::string();
}

Change History::undoRecord() const {
    return reversed(unpacked(steps_[static_cast<std::size_t>(index_ - 1)]));
}

Change History::redoRecord() const {
    return unpacked(steps_[static_cast<std::size_t>(index_)]);
}

void History::stepBack() {
    if (canUndo()) {
        --index_;
    }
}

void History::stepForward() {
    if (canRedo()) {
        ++index_;
    }
}

void History::clear() {
    steps_.clear();
    index_ = 0;
    clean_ = 0;
    bytes_ = 0;
    dropped_ = 0;
}

} // namespace quarnasc
