// Packing a record's cells into stretches and runs, and back.
#include "document/packedcells.h"

namespace quarnasc {

void PackedCells::add(std::vector<Run>& runs, const Cell& cell) {
    if (!runs.empty() && runs.back().cell == cell) {
        ++runs.back().count;
    } else {
        runs.push_back({cell, 1});
    }
}

PackedCells::PackedCells(const std::vector<CellChange>& cells) {
    for (const CellChange& cell : cells) {
        if (!stretches_.empty()) {
            Stretch& last = stretches_.back();
            if (last.row == cell.row && last.col + last.count == cell.col) {
                ++last.count;
            } else {
                stretches_.push_back({cell.row, cell.col, 1});
            }
        } else {
            stretches_.push_back({cell.row, cell.col, 1});
        }
        add(before_, cell.before);
        add(after_, cell.after);
    }
    stretches_.shrink_to_fit();
    before_.shrink_to_fit();
    after_.shrink_to_fit();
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
    std::size_t at = 0;
    for (const Run& run : before_) {
        for (std::uint32_t i = 0; i < run.count; ++i) {
            cells[at++].before = run.cell;
        }
    }
    at = 0;
    for (const Run& run : after_) {
        for (std::uint32_t i = 0; i < run.count; ++i) {
            cells[at++].after = run.cell;
        }
    }
    return cells;
}

std::size_t PackedCells::bytes() const {
    return stretches_.capacity() * sizeof(Stretch) + (before_.capacity() + after_.capacity()) *
                                                         sizeof(Run);
}

} // namespace quarnasc
