// Canvas commands as one rebuild of the cells: each cell of the new drawing is taken from a cell
// of the old one or is blank; the record holds the cells that differ, or both grids when most
// of them do.
#include "document/canvas.h"

#include "codetext/encoder.h"

#include "model/gridwriter.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace quarnasc {
namespace {

// Gives the drawing a size and, for each of its cells, the cell of the old drawing it takes
// (source returns false for a blank one); the cursor goes to cursor, held within the drawing.
// The old drawing is columns 1..maxWidth; its hidden columns go.
Change rebuild(EditorState& state, int columns, int rows,
               const std::function<bool(int col, int row, int& fromCol, int& fromRow)>& source,
               CursorPosition cursor) {
    columns = std::clamp(columns, 1, MaxCanvasColumns);
    rows = std::clamp(rows, 1, MaxCanvasRows);
    const Grid& old = state.Grid;
    const int oldWidth = state.maxWidth;
    auto next = std::make_shared<Grid>(columns, rows);
    std::size_t differing = 0;
    {
        GridWriter writer(*next, GridWriter::Record::Unrecorded);
        for (int row = 0; row < rows; ++row) {
            for (int col = 1; col <= columns; ++col) {
                int fromCol = 0;
                int fromRow = 0;
                const bool taken = source(col, row, fromCol, fromRow) && fromCol >= 1 &&
                                   fromCol <= oldWidth && fromRow >= 0 && fromRow < old.rows();
                const Cell& cell = taken ? old(fromCol, fromRow) : BlankCell;
                writer.set(col, row, cell);
                const Cell& was = old.contains(col, row) ? old(col, row) : BlankCell;
                differing += was != cell ? 1 : 0;
            }
        }
    }
    // A shift of most of the drawing is kept as the two grids (8 bytes a cell each) rather than
    // as a record of every cell (24 bytes and more): whichever is smaller.
    const std::size_t gridCells = static_cast<std::size_t>(old.columns()) * old.rows() +
                                  static_cast<std::size_t>(columns) * rows;
    const CursorPosition placed{std::clamp(cursor.col, 1, columns),
                                std::clamp(cursor.row, 0, rows - 1)};
    if (differing * 3 > gridCells) {
        return replaceGrid(state, std::move(next), columns, placed);
    }
    ChangeRecorder record(state);
    record.resize(std::max(columns, old.columns()), std::max(rows, old.rows()));
    for (int row = 0; row < rows; ++row) {
        for (int col = 1; col <= columns; ++col) {
            if (state.Grid(col, row) != (*next)(col, row)) {
                record.set(col, row, (*next)(col, row));
            }
        }
    }
    // Cells beyond the new size are recorded as they go.
    record.resize(columns, rows);
    state.maxWidth = columns;
    state.curCol = placed.col;
    state.curRow = placed.row;
    return record.finish();
}

// Where the old drawing's first cell lands along one side: 0 for the start, half the growth
// for the middle, all of it for the end.
int offsetFor(int grown, int where) {
    return where == 0 ? 0 : where == 1 ? grown / 2 : grown;
}

} // namespace

Change resizeCanvas(EditorState& state, int columns, int rows, Anchor anchor) {
    columns = std::clamp(columns, 1, MaxCanvasColumns);
    rows = std::clamp(rows, 1, MaxCanvasRows);
    const int index = static_cast<int>(anchor);
    const int dx = offsetFor(columns - state.maxWidth, index % 3);
    const int dy = offsetFor(rows - state.rows(), index / 3);
    return rebuild(state, columns, rows,
                   [&](int col, int row, int& fromCol, int& fromRow) {
                       fromCol = col - dx;
                       fromRow = row - dy;
                       return true;
                   },
                   {state.curCol + dx, state.curRow + dy});
}

Change setHeight(EditorState& state, int rows) {
    if (std::clamp(rows, 1, MaxCanvasRows) == state.rows()) {
        return ChangeRecorder(state).finish();
    }
    // Only the rows change: hidden columns keep their cells.
    ChangeRecorder record(state);
    record.resize(state.Grid.columns(), rows);
    state.curRow = std::min(state.curRow, state.lastRow());
    return record.finish();
}

namespace {

// Whether the drawing shows every column its grid holds: then rows and columns are laid in and
// taken out as shifts, which keep only the lines taken out. Hidden columns go with a rebuild.
bool shiftable(const EditorState& state) {
    return state.Grid.columns() == state.maxWidth;
}

} // namespace

Change insertRow(EditorState& state) {
    const int at = state.curRow;
    if (shiftable(state)) {
        return insertLines(state, false, at, 1, {state.curCol, at});
    }
    const int rows = std::min(state.rows() + 1, MaxCanvasRows);
    return rebuild(state, state.maxWidth, rows,
                   [at](int col, int row, int& fromCol, int& fromRow) {
                       fromCol = col;
                       fromRow = row < at ? row : row - 1;
                       return row != at;
                   },
                   {state.curCol, at});
}

Change deleteRow(EditorState& state) {
    if (state.rows() == 1) {
        return ChangeRecorder(state).finish();
    }
    const int at = state.curRow;
    if (shiftable(state)) {
        return removeLines(state, false, at, 1, {state.curCol, at});
    }
    return rebuild(state, state.maxWidth, state.rows() - 1,
                   [at](int col, int row, int& fromCol, int& fromRow) {
                       fromCol = col;
                       fromRow = row < at ? row : row + 1;
                       return true;
                   },
                   {state.curCol, at});
}

Change insertColumn(EditorState& state) {
    const int at = state.curCol;
    if (shiftable(state)) {
        return insertLines(state, true, at, 1, {at, state.curRow});
    }
    return rebuild(state, std::min(state.maxWidth + 1, MaxCanvasColumns), state.rows(),
                   [at](int col, int row, int& fromCol, int& fromRow) {
                       fromCol = col < at ? col : col - 1;
                       fromRow = row;
                       return col != at;
                   },
                   {at, state.curRow});
}

Change deleteColumn(EditorState& state) {
    if (state.maxWidth == 1) {
        return ChangeRecorder(state).finish();
    }
    const int at = state.curCol;
    if (shiftable(state)) {
        return removeLines(state, true, at, 1, {at, state.curRow});
    }
    return rebuild(state, state.maxWidth - 1, state.rows(),
                   [at](int col, int row, int& fromCol, int& fromRow) {
                       fromCol = col < at ? col : col + 1;
                       fromRow = row;
                       return true;
                   },
                   {at, state.curRow});
}

Change cropCanvas(EditorState& state, const CellRange& range) {
    return rebuild(state, range.last - range.first + 1, range.bottom - range.top + 1,
                   [&range](int col, int row, int& fromCol, int& fromRow) {
                       fromCol = col + range.first - 1;
                       fromRow = row + range.top;
                       return true;
                   },
                   {1, 0});
}

std::optional<CellRange> drawnCells(const Drawing& drawing) {
    std::optional<CellRange> range;
    for (int row = 0; row < drawing.rows(); ++row) {
        for (int col = 1; col <= drawing.maxWidth; ++col) {
            const Cell& cell = drawing.Grid(col, row);
            if (isBlankForText(cell)) {
                continue;
            }
            if (!range) {
                range = CellRange{col, col, row, row};
            }
            range->first = std::min(range->first, col);
            range->last = std::max(range->last, col);
            range->bottom = row;
        }
    }
    return range;
}

} // namespace quarnasc
