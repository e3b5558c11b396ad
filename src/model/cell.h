// One character cell of a drawing and the grid that holds them: a canvas of any size within
// the limits.
#pragma once

#include "model/colors.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace quarnasc {

// A new drawing has this many columns and rows.
inline constexpr int DefaultColumns = 80;
inline constexpr int DefaultRows = 51;
inline constexpr int DefaultLastRow = DefaultRows - 1;
// The largest canvas: columns 1..MaxCanvasColumns, rows 0..MaxCanvasRows - 1.
inline constexpr int MaxCanvasColumns = 1000;
inline constexpr int MaxCanvasRows = 10000;

inline constexpr char32_t Space = 0x20;

// A character (a Unicode code point, never a control character), its colours (0 to 98, or
// DefaultColor) and two flags (non-zero = set). Default-constructed it is the blank cell: a
// space in the client's default colours, plain.
struct Cell {
    char32_t ch = Space;
    std::uint8_t fg = DefaultColor;
    std::uint8_t bg = DefaultColor;
    std::uint8_t bold = 0;
    std::uint8_t underline = 0;

    bool operator==(const Cell&) const = default;
};
static_assert(sizeof(Cell) == 8);
static_assert(std::has_unique_object_representations_v<Cell>); // cells compare as bytes

inline constexpr Cell BlankCell{};

// Whether a cell shows nothing of its own: a space on the Default background, not underlined
// (whatever its foreground and bold). Such a cell ends a line of text, and a block laid over
// art with transparent blanks leaves the art under it.
inline bool isBlankLook(const Cell& cell) {
    return cell.ch == Space && cell.bg == DefaultColor && cell.underline == 0;
}

// Whether a cell shows its foreground: a space does only when it is underlined.
inline bool showsForeground(const Cell& cell) {
    return cell.ch != Space || cell.underline != 0;
}

class GridWriter;

// Cells of columns 1..columns() and rows 0..rows() - 1, addressed grid(col, row), in one
// contiguous buffer. The rows are the drawing's rows; the drawing's width (the editor's
// maxWidth) may be narrower than columns(), the cells beyond it kept but hidden. Only a
// GridWriter changes the cells or the size, so that every change is recorded. Copies share
// their cells until one of them is written (a whole drawing kept in the history costs nothing
// while the drawing is that one).
class Grid {
  public:
    Grid() : Grid(DefaultColumns, DefaultRows) {}
    Grid(int columns, int rows)
        : columns_(columns), rows_(rows), cells_(blankCells(size())), capacity_(size()) {}

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int lastRow() const { return rows_ - 1; }
    bool contains(int col, int row) const {
        return col >= 1 && col <= columns_ && row >= 0 && row < rows_;
    }
    const Cell& operator()(int col, int row) const { return cells_[index(col, row)]; }

    // Cells have no padding, so whole grids compare as bytes.
    bool operator==(const Grid& other) const {
        return columns_ == other.columns_ && rows_ == other.rows_ &&
               (cells_ == other.cells_ ||
                std::memcmp(cells_.get(), other.cells_.get(), size() * sizeof(Cell)) == 0);
    }
    // Whether two grids share their cells (neither was written since one was copied).
    bool sharesCellsWith(const Grid& other) const { return cells_ == other.cells_; }

  private:
    friend class GridWriter;
    static std::shared_ptr<Cell[]> blankCells(std::size_t count) {
        return std::make_shared<Cell[]>(count);
    }
    // Room for count cells, none written yet: cells are aggregates of bytes, which storage from
    // operator new holds as it is; every cell within the size is written before it is read.
    static std::shared_ptr<Cell[]> unwrittenCells(std::size_t count) {
        return std::shared_ptr<Cell[]>(static_cast<Cell*>(::operator new(count * sizeof(Cell))),
                                       [](Cell* cells) { ::operator delete(cells); });
    }
    std::size_t size() const {
        return static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    }
    // The cells to write: copied first when another grid shares them.
    Cell* own() {
        if (cells_.use_count() > 1) {
            // Left unset: every cell is copied over at once.
            std::shared_ptr<Cell[]> mine = std::make_shared_for_overwrite<Cell[]>(size());
            std::memcpy(mine.get(), cells_.get(), size() * sizeof(Cell));
            cells_ = std::move(mine);
            capacity_ = size();
        }
        return cells_.get();
    }
    Cell& cell(int col, int row) { return own()[index(col, row)]; }
    // Keeps the cells that still fit where they are; new cells are blank.
    void resize(int columns, int rows);
    // Sets the buffer: a new one of capacity cells, with the kept cells copied in.
    void reallocate(int columns, int rows, std::size_t capacity);
    // Takes cells (exactly columns x rows of them) as the grid's.
    void adopt(std::shared_ptr<Cell[]> cells, int columns, int rows);
    // Lays count rows (or columns) in before at, holding cells row by row (blank when cells is
    // empty), or takes count of them out from at and returns what they held.
    void insertLines(bool columns, int at, int count, const std::vector<Cell>& cells);
    std::vector<Cell> removeLines(bool columns, int at, int count);

    std::size_t index(int col, int row) const {
        assert(contains(col, row));
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(col - 1);
    }

    int columns_;
    int rows_;
    std::shared_ptr<Cell[]> cells_;
    // Cells the buffer holds: rows added at the bottom one at a time (a file read line by line)
    // grow it by doubling, as a vector would.
    std::size_t capacity_;
};

} // namespace quarnasc
