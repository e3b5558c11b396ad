// Rows described by the cells placed in them, for table-driven tests.
#pragma once

#include "cellwrites.h"
#include "model/cell.h"

#include <QMetaType>

#include <vector>

namespace quarnasc {

struct PlacedCell {
    int col;
    Cell cell;
};

using PlacedCells = std::vector<PlacedCell>;

inline Grid gridWithRow(const PlacedCells& cells, int row = 0) {
    Grid grid;
    for (const PlacedCell& placed : cells) {
        place(grid, placed.col, row, placed.cell);
    }
    return grid;
}

// A plain character in the given colours.
inline Cell ink(char32_t ch, std::uint8_t fg = DefaultColor, std::uint8_t bg = DefaultColor) {
    return Cell{ch, fg, bg, 0, 0};
}

inline Cell bold(Cell cell) {
    cell.bold = 1;
    return cell;
}

inline Cell underlined(Cell cell) {
    cell.underline = 1;
    return cell;
}

} // namespace quarnasc

Q_DECLARE_METATYPE(quarnasc::PlacedCells)
