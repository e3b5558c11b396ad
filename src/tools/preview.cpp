// Previews held above the drawing, and direct writes through one recorder.
#include "tools/preview.h"

#include <algorithm>

namespace quarnasc {

// The other methods tell the modes apart by whether direct_ is set, so the recorder has to be made
// here, before the first write.
PreviewWriter::PreviewWriter(EditorState& state, Mode mode) : state_(state), mode_(mode) {
    if (mode_ == Mode::Direct) {
        direct_ = std::make_unique<ChangeRecorder>(state_);
    }
}

// Null means the drawing's own cell shows. A direct writer holds nothing, so it has no overlay at
// all.
const Cell* PreviewWriter::shownAt(int col, int row) const {
    if (held_.empty()) {
        return nullptr;
    }
    const auto found = held_.find(key(col, row));
    return found == held_.end() ? nullptr : &found->second;
}

const Cell& PreviewWriter::cellAt(int col, int row) const {
    const Cell* held = shownAt(col, row);
    return held != nullptr ? *held : state_.Grid(col, row);
}

void PreviewWriter::write(int col, int row, const Cell& cell) {
    if (!state_.Grid.contains(col, row)) {
        return;
    }
    if (direct_) {
        if (state_.Grid(col, row) != cell) {
            direct_->set(col, row, cell);
        }
        return;
    }
    // Compared with what shows, not with the drawing: a second write to a place is a step of its
    // own, from the first written cell to the second. Writing the drawing's own value back leaves
    // an entry in held_, which finish() drops.
    const Cell now = cellAt(col, row);
    if (now == cell) {
        return;
    }
    step_.push_back({col, row, now, cell});
    held_[key(col, row)] = cell;
}

void PreviewWriter::restore() {
    if (direct_) {
        // Entries are only updated here, never added, so the record may be walked while
        // written.
        const std::vector<CellChange>& written = direct_->cells();
        for (std::size_t i = 0; i < written.size(); ++i) {
            const CellChange change = written[i];
            direct_->set(change.col, change.row, change.before);
        }
        return;
    }
    // The taken back cells become a step from the held cell to the drawing's, so the next
    // takeStep() also names the places where the preview has to disappear.
    for (const auto& [place, cell] : held_) {
        // Undoes key(): the column is the low 32 bits and the row the high 32.
        const int col = static_cast<int>(place & 0xFFFFFFFFu);
        const int row = static_cast<int>(place >> 32);
        step_.push_back({col, row, cell, state_.Grid(col, row)});
    }
    held_.clear();
}

std::vector<CellPoint> PreviewWriter::heldPlaces() const {
    std::vector<CellPoint> places;
    places.reserve(held_.size());
    for (const auto& held : held_) {
        places.push_back(
            {static_cast<int>(held.first & 0xFFFFFFFFu), static_cast<int>(held.first >> 32)});
    }
    return places;
}

void PreviewWriter::reserve(std::size_t cells) {
    if (direct_) {
        direct_->reserve(cells);
    } else {
        held_.reserve(cells);
    }
}

std::vector<CellChange> PreviewWriter::takeStep() {
    std::vector<CellChange> step;
    step.swap(step_);
    return step;
}

Change PreviewWriter::finish() {
    Change change;
    if (direct_) {
        change = direct_->finish();
    } else {
        // Written in reading order, so that the record packs into stretches of rows.
        std::vector<std::uint64_t> places;
        places.reserve(held_.size());
        for (const auto& held : held_) {
            places.push_back(held.first);
        }
        // The row is the high half of the key, so plain number order is row by row: column 5 of
        // row 2 comes before column 1 of row 3.
        std::sort(places.begin(), places.end());
        ChangeRecorder record(state_);
        record.reserve(places.size());
        for (const std::uint64_t place : places) {
            const int col = static_cast<int>(place & 0xFFFFFFFFu);
            const int row = static_cast<int>(place >> 32);
            if (state_.Grid.contains(col, row)) {
                record.set(col, row, held_[place]);
            }
        }
        // Emptied once recorded, so that the overlay stops covering the drawing and a later
        // finish() does not write the same cells again.
        held_.clear();
        step_.clear();
        change = record.finish();
    }
    // Drops places that ended as they began, such as those a direct writer wrote and then
    // restored.
    std::erase_if(change.cells, [](const CellChange& cell) { return cell.before == cell.after; });
    return change;
}

} // namespace quarnasc
