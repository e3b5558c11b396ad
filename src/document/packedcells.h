// A change record's cells as the history keeps them: stretches of neighbouring cells of a row,
// with their values before and after each as runs of equal cells, or as the plain cells where
// runs would not be smaller. A fill of the largest canvas is then a few kilobytes on a blank
// drawing and about 8 bytes a cell on a drawn one, where the plain record takes 24.
#pragma once

#include "model/change.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarnasc {

class PackedCells {
  public:
    PackedCells() = default;
    // Packs cells in their order; unpack() gives them back in the same order.
    explicit PackedCells(const std::vector<CellChange>& cells);

    std::vector<CellChange> unpack() const;
    bool empty() const { return stretches_.empty(); }
    // What it holds, in bytes.
    std::size_t bytes() const;

  private:
    // Columns col..col + count - 1 of row, recorded one after the other.
    struct Stretch {
        std::int32_t row = 0;
        std::int32_t col = 1;
        std::int32_t count = 0;
    };
    // count cells alike, one after the other in the record.
    struct Run {
        Cell cell;
        std::uint32_t count = 0;
    };
    // One side of the cells (before or after): runs, or the cells themselves.
    struct Values {
        std::vector<Run> runs;
        std::vector<Cell> cells;
        void add(const Cell& cell);
        // Keeps whichever form is smaller.
        void settle();
        void fill(std::vector<CellChange>& into, Cell CellChange::*side) const;
        std::size_t bytes() const {
            return runs.capacity() * sizeof(Run) + cells.capacity() * sizeof(Cell);
        }
    };

    std::vector<Stretch> stretches_;
    Values before_;
    Values after_;
};

// The bytes a plain record of cells takes in memory.
inline std::size_t plainBytes(const std::vector<CellChange>& cells) {
    return cells.capacity() * sizeof(CellChange);
}

} // namespace quarnasc
