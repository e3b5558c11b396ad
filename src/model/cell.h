// One character cell of a drawing and the fixed grid that holds all of them.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace quarnasc {

// Highest row index: the grid has rows 0 to LastRow.
inline constexpr int LastRow = 50;
// Columns 1 to MaxColumns always exist; the drawing width can be narrower.
inline constexpr int MaxColumns = 80;
inline constexpr int RowCount = LastRow + 1;

inline constexpr char32_t Space = 0x20;

// A character (a Unicode code point, never a control character), its colours (0 to 15) and two
// flags (non-zero = set). Default-constructed it is the blank cell: a space, black on white,
// plain.
struct Cell {
    char32_t ch = Space;
    std::uint8_t fg = 1;
    std::uint8_t bg = 0;
    std::uint8_t bold = 0;
    std::uint8_t underline = 0;

    bool operator==(const Cell&) const = default;
};
static_assert(sizeof(Cell) == 8);

inline constexpr Cell BlankCell{};

class GridWriter;

// Cells of columns 1..MaxColumns and rows 0..LastRow, addressed grid(col, row). Only a
// GridWriter changes them, so that every write is recorded.
class Grid {
  public:
    const Cell& operator()(int col, int row) const { return cells_[index(col, row)]; }

    bool operator==(const Grid&) const = default;

  private:
    friend class GridWriter;
    Cell& cell(int col, int row) { return cells_[index(col, row)]; }

    static std::size_t index(int col, int row) {
        assert(col >= 1 && col <= MaxColumns && row >= 0 && row <= LastRow);
        return static_cast<std::size_t>(row) * MaxColumns + static_cast<std::size_t>(col - 1);
    }

    std::array<Cell, static_cast<std::size_t>(MaxColumns) * RowCount> cells_{};
};

} // namespace quarnasc
