// Random drawings that the text format can carry back exactly.
#pragma once

#include "cellwrites.h"
#include "codetext/controlcodes.h"
#include "codetext/encoder.h"
#include "model/cell.h"
#include "model/unicode.h"
#include "model/windows1252.h"

#include <algorithm>
#include <array>
#include <random>

namespace quarnasc {

// A character a cell can hold: any of Windows-1252 but its control characters (C0, DEL and the
// five bytes it leaves undefined, which hold C1 controls and do not survive UTF-8), and now and
// then one beyond it (block, box-drawing, CJK, emoji). Digits, commas and spaces come often, as
// they are the characters that meet colour codes.
inline char32_t randomCharacter(std::mt19937& rng) {
    static constexpr std::array<char32_t, 5> Tricky = {'0', '5', '9', ',', Space};
    static constexpr std::array<char32_t, 6> Beyond = {0x2580, 0x2593, 0x2502,
                                                       0x253C, 0x6F22, 0x1F600};
    std::uniform_int_distribution<int> pick(0, 19);
    const int kind = pick(rng);
    if (kind < 10) {
        return Tricky[static_cast<std::size_t>(pick(rng) % 5)];
    }
    if (kind == 19) {
        return Beyond[static_cast<std::size_t>(pick(rng) % 6)];
    }
    std::uniform_int_distribution<int> byte(0, 255);
    for (;;) {
        const char32_t c = characterOf(static_cast<std::uint8_t>(byte(rng)));
        if (!isControlCharacter(c) && !isC1Control(c)) {
            return c;
        }
    }
}

// How Save writes grid: in the encoding that holds it.
inline EncodeOptions savedAs(const Grid& grid, int width, EncodeOptions options = {}) {
    options.encoding = saveEncoding(grid, width, EncodingChoice::Automatic);
    return options;
}

// Every row of columns 1..width holds a non-blank cell, and the cells after a row's last
// non-blank one are blank cells, as a file gives them back. The grid has rows rows; wider than
// 80, its first row reaches the width, so that the file it saves as opens at that size.
inline Grid randomReadableGrid(std::mt19937& rng, int width, int rows = DefaultRows) {
    // Mostly one of the sixteen, now and then an extended colour or the client's default.
    std::uniform_int_distribution<int> palette(0, 19);
    std::uniform_int_distribution<int> extended(BasicColorCount, PaletteSize - 1);
    const auto colour = [&palette, &extended](std::mt19937& r) {
        const int c = palette(r);
        return c < BasicColorCount ? c : c < 18 ? extended(r) : int{DefaultColor};
    };
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> column(1, width);
    Grid grid(std::max(width, DefaultColumns), rows);
    for (int row = 0; row < rows; ++row) {
        const int lastColumn = row == 0 && width > DefaultColumns ? width : column(rng);
        for (int col = 1; col <= lastColumn; ++col) {
            Cell cell;
            cell.ch = randomCharacter(rng);
            cell.fg = static_cast<std::uint8_t>(colour(rng));
            cell.bg = coin(rng) != 0 ? DefaultColor : static_cast<std::uint8_t>(colour(rng));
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
