// Cell writes with their before and after values, and the record of a whole change.
#include "model/gridwriter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <exception>
#include <utility>

namespace quarnasc {
namespace {

// Records up to this size are searched; longer ones get an index by row.
constexpr std::size_t SearchedRecord = 16;

} // namespace

// Takes one of two ways. With the column count unchanged, the block held by no other owner and
// room enough in capacity_, rows come or go in place; anything else goes through reallocate().
// Columns can't change in place, because each row starts at a multiple of the column count.
void Grid::resize(int columns, int rows) {
    if (columns == columns_ && rows == rows_) {
        return;
    }
    const std::size_t wanted = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    // The use count matters because the fill writes into the block itself, which would show in
    // another holder of the same cells.
    if (columns == columns_ && cells_.use_count() == 1 && wanted <= capacity_) {
        // Rows at the bottom: the kept cells stay where they are; new ones are made blank.
        std::fill(cells_.get() + std::min(size(), wanted), cells_.get() + wanted, Cell{});
        rows_ = rows;
        return;
    }
    // Adding rows one at a time would copy the drawing each time, so the room at least doubles.
    // From 80 by 25 (2000 cells, no spare room), a 26th row needs 2080 and gets 4000, and the rows
    // up to the 50th then fit in place. A change of columns gets exactly what it needs.
    const bool growingRows = columns == columns_ && rows > rows_;
    reallocate(columns, rows, growingRows ? std::max(wanted, 2 * capacity_) : wanted);
}

// Builds the new block beside the old one and swaps it in at the end, so an allocation that throws
// leaves the grid as it was.
void Grid::reallocate(int columns, int rows, std::size_t capacity) {
    // Each cell of the new size written once: the kept ones copied, the others blank. Room
    // beyond the size is written when a resize takes it in.
    std::shared_ptr<Cell[]> cells = unwrittenCells(capacity);
    const auto width = static_cast<std::size_t>(columns);
    const auto keptColumns = static_cast<std::size_t>(std::min(columns, columns_));
    const int keptRows = std::min(rows, rows_);
    Cell* out = cells.get();
    if (columns == columns_) {
        // The rows lie as they did: one copy.
        std::memcpy(out, cells_.get(), static_cast<std::size_t>(keptRows) * width * sizeof(Cell));
    } else {
        for (int row = 0; row < keptRows; ++row) {
            Cell* line = out + static_cast<std::size_t>(row) * width;
            std::copy_n(&cells_[index(1, row)], keptColumns, line);
            std::fill(line + keptColumns, line + width, Cell{});
        }
    }
    std::fill(out + static_cast<std::size_t>(keptRows) * width,
              out + static_cast<std::size_t>(rows) * width, Cell{});
    // adopt() sets capacity_ to the bare size, so the larger room has to be stored after it.
    adopt(std::move(cells), columns, rows);
    capacity_ = capacity;
}

// The capacity is read from size() last, once both new dimensions are in place.
void Grid::adopt(std::shared_ptr<Cell[]> cells, int columns, int rows) {
    cells_ = std::move(cells);
    columns_ = columns;
    rows_ = rows;
    capacity_ = size();
}

// Lays the grid into a new block with a gap of count lines before at, which counts from 0 for rows
// and from 1 for columns. An empty cells leaves the gap blank; otherwise it must hold the whole
// gap row by row, as removeLines() returns it.
void Grid::insertLines(bool columns, int at, int count, const std::vector<Cell>& cells) {
    const int newColumns = columns ? columns_ + count : columns_;
    const int newRows = columns ? rows_ : rows_ + count;
    std::shared_ptr<Cell[]> next = blankCells(static_cast<std::size_t>(newColumns) * newRows);
    Cell* out = next.get();
    const Cell* in = cells_.get();
    if (!columns) {
        // In a grid 80 wide, 3 rows laid in at row 2 copy 160 cells, skip or fill 240, then copy
        // the rest. With at equal to rows_ the rest is empty and the rows go at the bottom.
        const auto before = static_cast<std::size_t>(at) * columns_;
        const auto laid = static_cast<std::size_t>(count) * columns_;
        out = std::copy_n(in, before, out);
        if (!cells.empty()) {
            std::copy_n(cells.begin(), laid, out);
        }
        out += laid;
        std::copy_n(in + before, size() - before, out);
    } else {
        for (int row = 0; row < rows_; ++row) {
            const Cell* line = in + static_cast<std::size_t>(row) * columns_;
            // Column at is at offset at - 1: for at = 5 and count = 2, four cells are copied, two
            // are left for the gap, and copying resumes at the old column 5.
            out = std::copy_n(line, at - 1, out);
            if (!cells.empty()) {
                std::copy_n(cells.begin() + static_cast<std::ptrdiff_t>(row) * count, count, out);
            }
            out += count;
            out = std::copy_n(line + (at - 1), columns_ - (at - 1), out);
        }
    }
    adopt(std::move(next), newColumns, newRows);
}

// The inverse of insertLines(): closes the gap and returns the cells taken out, row by row, so
// that passing them back with the same at and count restores the grid. The lines from at on must
// include count lines.
std::vector<Cell> Grid::removeLines(bool columns, int at, int count) {
    std::vector<Cell> gone;
    const int newColumns = columns ? columns_ - count : columns_;
    const int newRows = columns ? rows_ : rows_ - count;
    std::shared_ptr<Cell[]> next = blankCells(static_cast<std::size_t>(newColumns) * newRows);
    Cell* out = next.get();
    const Cell* in = cells_.get();
    if (!columns) {
        const auto before = static_cast<std::size_t>(at) * columns_;
        const auto taken = static_cast<std::size_t>(count) * columns_;
        gone.assign(in + before, in + before + taken);
        out = std::copy_n(in, before, out);
        std::copy_n(in + before + taken, size() - before - taken, out);
    } else {
        gone.reserve(static_cast<std::size_t>(count) * rows_);
        for (int row = 0; row < rows_; ++row) {
            const Cell* line = in + static_cast<std::size_t>(row) * columns_;
            // Taking 2 columns at 4 from a row of 10 copies offsets 0 to 2, saves 3 and 4, and
            // copies the five from offset 5 on.
            out = std::copy_n(line, at - 1, out);
            gone.insert(gone.end(), line + (at - 1), line + (at - 1 + count));
            out = std::copy_n(line + (at - 1 + count), columns_ - (at - 1 + count), out);
        }
    }
    adopt(std::move(next), newColumns, newRows);
    return gone;
}

// Finds the record of a cell or starts one. Later writes to a cell get the same entry, so its
// before value stays the one from the first write. The reference holds only until another entry is
// added, since the vector may move.
CellChange& GridWriter::entryFor(int col, int row) {
    if (!indexed_) {
        for (CellChange& entry : cells_) {
            if (entry.col == col && entry.row == row) {
                return entry;
            }
        }
        // Reached only when the search found nothing, so the index is built from the entries so
        // far and the new cell is added to it below.
        if (cells_.size() >= SearchedRecord) {
            indexed_ = true;
            for (std::size_t i = 0; i < cells_.size(); ++i) {
                slot(cells_[i].col, cells_[i].row) = static_cast<int>(i);
            }
        }
    } else if (const int found = slot(col, row); found >= 0) {
        return cells_[static_cast<std::size_t>(found)];
    }
    if (indexed_) {
        // The present size is the position the push_back below gives the new entry.
        slot(col, row) = static_cast<int>(cells_.size());
    }
    const Cell& now = grid_(col, row);
    cells_.push_back(CellChange{col, row, now, now});
    return cells_.back();
}

// Gives the index place of a cell, making its row on demand, even for a mere lookup. A row is as
// long as the widest canvas, so a grid that gains columns needs no new index.
int& GridWriter::slot(int col, int row) {
    const auto r = static_cast<std::size_t>(row);
    if (r >= slots_.size()) {
        slots_.resize(r + 1);
    }
    std::vector<int>& line = slots_[r];
    if (line.empty()) {
        line.assign(MaxCanvasColumns, -1);
    }
    return line[static_cast<std::size_t>(col - 1)];
}

void GridWriter::set(int col, int row, const Cell& cell) {
    // A write at column 81 of an 80-column scratch grid widens it to 160, or to the canvas limit
    // if that is less.
    if (growing_ && col > grid_.columns()) {
        // Doubling keeps a long line's growth linear.
        grid_.resize(std::min(MaxCanvasColumns, std::max(col, 2 * grid_.columns())), grid_.rows());
    }
    // The entry has to come before the write, because entryFor() reads the before value from the
    // grid.
    if (recorded_) {
        entryFor(col, row).after = cell;
    }
    grid_.cell(col, row) = cell;
}

void GridWriter::putchar(int col, int row, char32_t ch, std::uint8_t fg, std::uint8_t bg) {
    Cell cell = grid_(col, row);
    cell.ch = ch;
    cell.fg = fg;
    cell.bg = bg;
    set(col, row, cell);
}

void GridWriter::cleargrid(int maxWidth) {
    // Columns hidden beyond maxWidth keep their cells.
    const int columns = std::min(maxWidth, grid_.columns());
    for (int row = 0; row < grid_.rows(); ++row) {
        for (int col = 1; col <= columns; ++col) {
            // A cell that is blank already needs no write, nor a place in the record.
            if (grid_(col, row) != BlankCell) {
                set(col, row, BlankCell);
            }
        }
    }
}

void GridWriter::copyFrom(const Grid& source, int columns, int rows) {
    const int width = std::min({columns, source.columns(), grid_.columns()});
    const int height = std::min({rows, source.rows(), grid_.rows()});
    // The test of width keeps column 1 from being addressed when there is nothing to copy.
    for (int row = 0; row < height && width > 0; ++row) {
        std::copy_n(&source(1, row), width, &grid_.cell(1, row));
    }
}

void GridWriter::resize(int columns, int rows) {
    columns = std::clamp(columns, 1, MaxCanvasColumns);
    rows = std::clamp(rows, 1, MaxCanvasRows);
    // The blanking must precede the grid's own resize, after which the lost cells can no longer be
    // read.
    const bool shrinks = columns < grid_.columns() || rows < grid_.rows();
    for (int row = 0; shrinks && row < grid_.rows(); ++row) {
        // Kept rows lose only the columns past the new width, dropped rows lose all of theirs.
        // From 80 by 25 to 60 by 20, rows 0 to 19 blank columns 61 to 80, and rows 20 to 24 blank
        // columns 1 to 80.
        const int firstGone = row < rows ? columns + 1 : 1;
        for (int col = firstGone; col <= grid_.columns(); ++col) {
            if (grid_(col, row) != BlankCell) {
                set(col, row, BlankCell);
            }
        }
    }
    grid_.resize(columns, rows);
}

// The sign of count chooses: positive lays lines in, negative takes them out, zero does nothing.
// Storing the removed cells in the shift is what lets the same shift with its count negated put
// them back.
Shift GridWriter::shift(Shift move) {
    if (move.count > 0) {
        grid_.insertLines(move.columns, move.at, move.count, move.cells);
    } else if (move.count < 0) {
        move.cells = grid_.removeLines(move.columns, move.at, -move.count);
    }
    return move;
}

std::vector<CellChange> GridWriter::takeCells() {
    // The index points into the list being handed over, so both must be reset together.
    slots_.clear();
    indexed_ = false;
    return std::exchange(cells_, {});
}

// Writes to the grid directly instead of through set(), which would add to the record being
// walked. Entries outside the present size are passed over, and the emptied record makes a second
// call harmless.
void GridWriter::restoreWritten() noexcept {
    for (auto cell = cells_.rbegin(); cell != cells_.rend(); ++cell) {
        if (grid_.contains(cell->col, cell->row)) {
            grid_.cell(cell->col, cell->row) = cell->before;
        }
    }
    cells_.clear();
    slots_.clear();
    indexed_ = false;
}

// The count of exceptions in flight is a baseline: a recorder made while another exception is
// unwinding must not take that one for its own failure.
ChangeRecorder::ChangeRecorder(EditorState& state)
    : GridWriter(state.Grid), state_(state), exceptions_(std::uncaught_exceptions()) {
    change_.cursorBefore = {state.curCol, state.curRow};
    change_.widthBefore = state.maxWidth;
    change_.sizeBefore = {state.Grid.columns(), state.Grid.rows()};
}

ChangeRecorder::~ChangeRecorder() {
    // Leaving the scope normally without finish() keeps the writes; only an exception begun since
    // construction undoes them.
    if (std::uncaught_exceptions() > exceptions_) {
        takeBack();
    }
}

void ChangeRecorder::takeBack() noexcept {
    try {
        // Cells beyond the size the grid had are written back first at the larger size, then
        // the size returns: what a shrink blanked was recorded before it went.
        Grid& grid = state_.Grid;
        const CanvasSize before = change_.sizeBefore;
        // A separate writer, so that these resizes add nothing to the record about to be played
        // back.
        GridWriter unrecorded(grid, Record::Unrecorded);
        // After a shrink from 25 rows to 20 this returns to 25 before the cells are written; after
        // growth from 25 to 30 it stays at 30 until the last resize.
        unrecorded.resize(std::max(grid.columns(), before.columns),
                          std::max(grid.rows(), before.rows));
        restoreWritten();
        unrecorded.resize(before.columns, before.rows);
    } catch (...) {
        // Memory ran out again while putting it back: the cells that could be are.
        restoreWritten();
    }
    state_.maxWidth = change_.widthBefore;
    state_.curCol = change_.cursorBefore.col;
    state_.curRow = change_.cursorBefore.row;
}

Change ChangeRecorder::finish() {
    change_.cells = takeCells();
    change_.cursorAfter = {state_.curCol, state_.curRow};
    change_.widthAfter = state_.maxWidth;
    change_.sizeAfter = {state_.Grid.columns(), state_.Grid.rows()};
    // The after side of this record becomes the before side of the next, so successive records
    // join without a gap.
    Change done = std::exchange(change_, {});
    change_.cursorBefore = done.cursorAfter;
    change_.widthBefore = done.widthAfter;
    change_.sizeBefore = done.sizeAfter;
    return done;
}

namespace {

// Starts the record of a shift with the before side filled in, so it must be called before the
// grid is touched. The shifts stand in for single cells.
Change shiftRecord(EditorState& state) {
    Change change;
    change.wholeDrawing = true;
    change.cursorBefore = {state.curCol, state.curRow};
    change.widthBefore = state.maxWidth;
    change.sizeBefore = {state.Grid.columns(), state.Grid.rows()};
    return change;
}

// Completes the record once the grid has its new size; at least one shift must be in it. The width
// is set first because the cursor is clamped to it.
void finishShifts(EditorState& state, Change& change, CursorPosition cursor) {
    // Rows leave the width as it was; columns make it the grid's (which has no hidden ones).
    const bool columns = change.shifts.front().columns;
    state.maxWidth = columns ? state.Grid.columns() : change.widthBefore;
    state.curCol = std::clamp(cursor.col, 1, state.maxWidth);
    state.curRow = std::clamp(cursor.row, 0, state.lastRow());
    change.cursorAfter = {state.curCol, state.curRow};
    change.widthAfter = state.maxWidth;
    change.sizeAfter = {state.Grid.columns(), state.Grid.rows()};
}

} // namespace

Change insertLines(EditorState& state, bool columns, int at, int count, CursorPosition cursor) {
    Change change = shiftRecord(state);
    GridWriter writer(state.Grid, GridWriter::Record::Unrecorded);
    const int limit = columns ? MaxCanvasColumns : MaxCanvasRows;
    const int have = columns ? state.Grid.columns() : state.Grid.rows();
    // Were the limit 1000, 5 rows added to 998 would be 3 over, so rows 995 to 997 go first;
    // columns count from 1, hence the added 1. The insertion point must still be within the
    // shortened grid or just past its end.
    const int over = have + count - limit;
    if (over > 0) {
        // The last ones go first, their cells kept for undo.
        change.shifts.push_back(
            writer.shift({columns, have - over + (columns ? 1 : 0), -over, {}}));
    }
    change.shifts.push_back(writer.shift({columns, at, count, {}}));
    finishShifts(state, change, cursor);
    return change;
}

Change removeLines(EditorState& state, bool columns, int at, int count, CursorPosition cursor) {
    Change change = shiftRecord(state);
    GridWriter writer(state.Grid, GridWriter::Record::Unrecorded);
    // At least one row or column must remain, since the cursor is then clamped to what is left.
    change.shifts.push_back(writer.shift({columns, at, -count, {}}));
    finishShifts(state, change, cursor);
    return change;
}

Change reversed(const Change& change) {
    Change back = change;
    back.shifts.clear();
    // Each shift's position assumes the ones before it are done, so they are undone last to first.
    // An insertion that first took 3 rows off the end reverses to taking out the new rows, then
    // laying the 3 back with their cells.
    for (auto move = change.shifts.rbegin(); move != change.shifts.rend(); ++move) {
        back.shifts.push_back({move->columns, move->at, -move->count, move->cells});
    }
    // A cell has one entry in a record, so the order of the entries can stay.
    for (CellChange& cell : back.cells) {
        std::swap(cell.before, cell.after);
    }
    std::swap(back.cursorBefore, back.cursorAfter);
    std::swap(back.widthBefore, back.widthAfter);
    std::swap(back.sizeBefore, back.sizeAfter);
    std::swap(back.gridBefore, back.gridAfter);
    return back;
}

// Neither width nor cursor is clamped here, so both must already suit the new grid.
Change replaceGrid(EditorState& state, std::shared_ptr<const Grid> grid, int width,
                   CursorPosition cursor) {
    Change change;
    change.wholeDrawing = true;
    change.cursorBefore = {state.curCol, state.curRow};
    change.widthBefore = state.maxWidth;
    change.sizeBefore = {state.Grid.columns(), state.Grid.rows()};
    // Taken before replaceAll(), as the old drawing is what undo puts back.
    change.gridBefore = std::make_shared<const Grid>(state.Grid);
    GridWriter(state.Grid, GridWriter::Record::Unrecorded).replaceAll(*grid);
    state.maxWidth = width;
    state.curCol = cursor.col;
    state.curRow = cursor.row;
    change.gridAfter = std::move(grid);
    change.cursorAfter = cursor;
    change.widthAfter = width;
    change.sizeAfter = {state.Grid.columns(), state.Grid.rows()};
    return change;
}

// A change comes in one of three forms, tried in turn: a whole grid, shifts, or single cells. The
// before side of the returned record is read from the present state, not copied from the change.
Change applyChange(EditorState& state, const Change& change) {
    if (change.gridAfter) {
        return replaceGrid(state, change.gridAfter, change.widthAfter, change.cursorAfter);
    }
    if (!change.shifts.empty()) {
        Change done = change;
        done.cursorBefore = {state.curCol, state.curRow};
        done.widthBefore = state.maxWidth;
        done.sizeBefore = {state.Grid.columns(), state.Grid.rows()};
        GridWriter writer(state.Grid, GridWriter::Record::Unrecorded);
        for (Shift& move : done.shifts) {
            // Each shift is replaced by the one returned, so lines taken out carry the cells they
            // held just now.
            move = writer.shift(move);
        }
        state.maxWidth = change.widthAfter;
        state.curCol = change.cursorAfter.col;
        state.curRow = change.cursorAfter.row;
        done.cursorAfter = change.cursorAfter;
        done.sizeAfter = {state.Grid.columns(), state.Grid.rows()};
        return done;
    }
    ChangeRecorder record(state);
    // Large enough for both sizes while the cells are written; cells beyond the final size are
    // blank after the change, so the final resize drops nothing that the record does not hold.
    record.resize(
        std::max({state.Grid.columns(), change.sizeBefore.columns, change.sizeAfter.columns}),
        std::max({state.Grid.rows(), change.sizeBefore.rows, change.sizeAfter.rows}));
    for (const CellChange& cell : change.cells) {
        record.set(cell.col, cell.row, cell.after);
    }
    record.resize(change.sizeAfter.columns, change.sizeAfter.rows);
    state.maxWidth = change.widthAfter;
    state.curCol = change.cursorAfter.col;
    state.curRow = change.cursorAfter.row;
    // finish() reads the size, width and cursor from the state, so it has to come after they are
    // set.
    return record.finish();
}

} // namespace quarnasc
