// Test set-up writes to a grid, through the recording writer like every other write.
#pragma once

#include "model/gridwriter.h"

#include <type_traits>

namespace quarnasc {

inline void place(Grid& grid, int col, int row, const Cell& cell) {
    GridWriter(grid).set(col, row, cell);
}

// Sets one field of a cell, e.g. update(grid, 3, 1, &Cell::fg, 4).
template <typename Field>
void update(Grid& grid, int col, int row, Field Cell::*field, std::type_identity_t<Field> value) {
    Cell cell = grid(col, row);
    cell.*field = value;
    place(grid, col, row, cell);
}

} // namespace quarnasc
