// Per-row encoding facts and their tally.
#include "codetext/encodingtracker.h"

namespace quarnasc {

void EncodingTracker::updateAll(const Grid& grid, int maxWidth) {
    maxWidth_ = maxWidth;
    tally_ = {};
    rows_.assign(static_cast<std::size_t>(grid.rows()), EncodingFacts{});
    for (int row = 0; row < grid.rows(); ++row) {
        const EncodingFacts facts = rowEncodingFacts(grid, maxWidth, row);
        rows_[static_cast<std::size_t>(row)] = facts;
        tally_.add(facts, 1);
    }
}

void EncodingTracker::reread(const Grid& grid, int row) {
    EncodingFacts& kept = rows_[static_cast<std::size_t>(row)];
    tally_.add(kept, -1);
    kept = rowEncodingFacts(grid, maxWidth_, row);
    tally_.add(kept, 1);
}

void EncodingTracker::update(const Grid& grid, int maxWidth, const Change& change) {
    if (change.wholeDrawing || maxWidth != maxWidth_ || change.sizeBefore != change.sizeAfter ||
        static_cast<int>(rows_.size()) != grid.rows()) {
        updateAll(grid, maxWidth);
        return;
    }
    int lastRead = -1;
    for (const CellChange& cell : change.cells) {
        // A change mostly writes row by row: a row is re-read once per run of its cells.
        if (cell.row != lastRead && cell.row < grid.rows()) {
            reread(grid, cell.row);
            lastRead = cell.row;
        }
    }
}

} // namespace quarnasc
