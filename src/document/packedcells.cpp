// Packing a record's cells into stretches and runs, and back.
#include "document/packedcells.h"

namespace quarnasc {

// Splits a record's cells into positions and two lists of values, and joins them again. Nothing
// but order ties the three together: the constructor adds to each in record order, and unpack lays
// out the positions first, then fills in both sides by index. settle comes after the last add, as
// it may empty the runs that add extends.
void PackedCells::Values::add(const Cell& cell) {
    if (!runs.empty() && runs.back().cell == cell) {
        ++runs.back().count;
    } else {
        runs.push_back({cell, 1});
    }
}

void PackedCells::Values::settle() {
    std::size_t count = 0;
    for (const Run& run : runs) {
        count += run.count;
    }
    // Three differing cells of 8 bytes make three runs of 12, 36 bytes against 24, so the plain
    // cells are kept. A tie stays as runs.
    if (runs.size() * sizeof(Run) > count * sizeof(Cell)) {
        cells.reserve(count);
        for (const Run& run : runs) {
            cells.insert(cells.end(), run.count, run.cell);
        }
        // The swap gives the memory back; clear() would keep the capacity, which bytes() counts.
        std::vector<Run>().swap(runs);
    } else {
        runs.shrink_to_fit();
    }
}

void PackedCells::Values::fill(std::vector<CellChange>& into, Cell CellChange::*side) const {
    if (!cells.empty()) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            into[i].*side = cells[i];
        }
        return;
    }
    std::size_t at = 0;
    for (const Run& run : runs) {
        for (std::uint32_t i = 0; i < run.count; ++i) {
            into[at++].*side = run.cell;
        }
    }
}

PackedCells::PackedCells(const std::vector<CellChange>& cells) {
    for (const CellChange& cell : cells) {
        // Columns 4, 5, 6 and 8 of a row give two stretches, 4 with count 3 and 8 with count 1. A
        // cell out of order or recorded twice also starts a new one.
        if (!stretches_.empty() && stretches_.back().row == cell.row &&
            stretches_.back().col + stretches_.back().count == cell.col) {
            ++stretches_.back().count;
        } else {
            stretches_.push_back({cell.row, cell.col, 1});
        }
        before_.add(cell.before);
        after_.add(cell.after);
    }
    stretches_.shrink_to_fit();
    before_.settle();
    after_.settle();
}

std::vector<CellChange> PackedCells::unpack() const {
    std::size_t total = 0;
    for (const Stretch& stretch : stretches_) {
        total += static_cast<std::size_t>(stretch.count);
    }
    std::vector<CellChange> cells;
    cells.reserve(total);
    for (const Stretch& stretch : stretches_) {
        for (int i = 0; i < stretch.count; ++i) {
            cells.push_back({stretch.col + i, stretch.row, {}, {}});
        }
    }
    before_.fill(cells, &CellChange::before);
    after_.fill(cells, &CellChange::after);
    return cells;
}

std::size_t PackedCells::bytes() const {
    return stretches_.capacity() * sizeof(Stretch) + before_.bytes() + after_.bytes();
}

} // namespace quarnasc
