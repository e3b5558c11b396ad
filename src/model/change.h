// A record of one change to a drawing: the cells it wrote with their values before and after,
// the cursor and drawing width before and after, and the grid's size before and after.
// Painting, undo and redo work from it.
#pragma once

#include "model/cell.h"

#include <memory>
#include <vector>

namespace quarnasc {

struct CellChange {
    int col = 1;
    int row = 0;
    Cell before;
    Cell after;

    bool operator==(const CellChange&) const = default;
};

struct CursorPosition {
    int col = 1;
    int row = 0;

    bool operator==(const CursorPosition&) const = default;
};

// Columns first..last and rows top..bottom, inclusive.
struct CellRange {
    int first = 1;
    int last = 1;
    int top = 0;
    int bottom = 0;

    bool operator==(const CellRange&) const = default;
};

// A canvas size: columns by rows.
struct CanvasSize {
    int columns = DefaultColumns;
    int rows = DefaultRows;

    bool operator==(const CanvasSize&) const = default;
};

// Rows (or columns) laid in or taken out whole, the ones after them moving on or back: count
// rows laid in before row at (count > 0) or rows at..at - count - 1 taken out (count < 0). cells
// holds, row by row, what the rows laid in hold (none: blank) or what the rows taken out held,
// so that the move runs backwards. Columns count from 1, as cells do.
struct Shift {
    bool columns = false;
    int at = 0;
    int count = 0;
    std::vector<Cell> cells;

    bool operator==(const Shift&) const = default;
};

struct Change {
    // Each cell written, once, in the order of its first write; after is its last value.
    std::vector<CellChange> cells;
    CursorPosition cursorBefore;
    CursorPosition cursorAfter;
    int widthBefore = DefaultColumns;
    int widthAfter = DefaultColumns;
    // The grid's size before and after: rows that go are recorded as blanked first.
    CanvasSize sizeBefore;
    CanvasSize sizeAfter;
    // A new drawing replaced the old one: the whole surface is painted afresh.
    bool wholeDrawing = false;
    // A drawing replaced whole (Open) may keep both grids instead of its cells: two copies of
    // the grid, 8 bytes a cell each, where a record of every cell would take 24 and its index
    // more. Then cells is empty.
    std::shared_ptr<const Grid> gridBefore;
    std::shared_ptr<const Grid> gridAfter;
    // A change that moves rows or columns whole (an insert or delete at the cursor) is kept as
    // the moves, applied in order, rather than as every cell moved; then cells is empty and
    // wholeDrawing is set, as every row may have moved.
    std::vector<Shift> shifts;

    bool changesDrawing() const {
        return !cells.empty() || widthBefore != widthAfter || sizeBefore != sizeAfter ||
               gridAfter != nullptr || !shifts.empty();
    }
};

} // namespace quarnasc
