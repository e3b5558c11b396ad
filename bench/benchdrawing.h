// The drawing the benchmarks measure with: every cell changes both colours against the cell
// before it (so every cell carries a colour code), bold every fifth column.
#pragma once

#include "model/gridwriter.h"

namespace quarnasc {

inline Grid fullyCodedGrid(int columns = DefaultColumns, int rows = DefaultRows) {
    Grid grid(columns, rows);
    GridWriter writer(grid, GridWriter::Record::Unrecorded);
    for (int row = 0; row < rows; ++row) {
        for (int col = 1; col <= columns; ++col) {
            writer.set(col, row,
                       Cell{static_cast<char32_t>('A' + (col + row) % 26),
                            static_cast<std::uint8_t>((col + row) % 16),
                            static_cast<std::uint8_t>((col * 3 + row + 1) % 16),
                            static_cast<std::uint8_t>(col % 5 == 0), 0});
        }
    }
    return grid;
}

} // namespace quarnasc
