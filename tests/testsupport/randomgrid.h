// Random drawings that the text format can carry back exactly.
#pragma once

#include "cellwrites.h"
#include "codetext/controlcodes.h"
#include "codetext/encoder.h"
#include "model/cell.h"

#include <array>
#include <random>

namespace quarnasc {

// A character that reads back as itself: not a code, not a line or text end. Digits, commas
// and spaces come often, as they are the bytes that meet colour codes.
inline std::uint8_t randomCharacter(std::mt19937& rng) {
    static constexpr std::array<std::uint8_t, 5> Tricky = {'0', '5', '9', ',', Space};
    std::uniform_int_distribution<int> pick(0, 9);
    if (pick(rng) < 5) {
        return Tricky[static_cast<std::size_t>(pick(rng) % 5)];
    }
    std::uniform_int_distribution<int> byte(0, 255);
    for (;;) {
        const auto b = static_cast<std::uint8_t>(byte(rng));
        if (b != BoldCode && b != ColourCode && b != UnderlineCode && !isLineBreak(b)) {
            return b;
        }
    }
}

// Every row of columns 1..width holds a non-blank cell, and the cells after a row's last
// non-blank one are blank cells, as a file gives them back.
inline Grid randomReadableGrid(std::mt19937& rng, int width) {
    std::uniform_int_distribution<int> colour(0, 15);
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> column(1, width);
    Grid grid;
    for (int row = 0; row <= LastRow; ++row) {
        const int lastColumn = column(rng);
        for (int col = 1; col <= lastColumn; ++col) {
            Cell cell;
            cell.ch = randomCharacter(rng);
            cell.fg = static_cast<std::uint8_t>(colour(rng));
            cell.bg = coin(rng) != 0 ? 0 : static_cast<std::uint8_t>(colour(rng));
            cell.bold = static_cast<std::uint8_t>(coin(rng) & coin(rng));
            cell.underline = static_cast<std::uint8_t>(coin(rng) & coin(rng));
            place(grid, col, row, cell);
        }
        if (isBlankForText(grid(lastColumn, row))) {
            update(grid, lastColumn, row, &Cell::ch, 'x');
        }
    }
    return grid;
}

} // namespace quarnasc
