// The one writer of a drawing's cells: every write to a grid goes through a GridWriter, which
// records each cell it writes; a ChangeRecorder adds the cursor and width of the editor state.
#pragma once

#include "model/change.h"
#include "model/editorstate.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quarnasc {

class GridWriter {
  public:
    // Keeps a record of every cell written, unless Unrecorded: a scratch grid whose record
    // nobody reads. A Growing scratch grid takes more columns, up to the largest canvas, when a
    // cell is written beyond its last one.
    enum class Record { Kept, Unrecorded, Growing };
    explicit GridWriter(Grid& grid, Record record = Record::Kept)
        : grid_(grid), recorded_(record == Record::Kept), growing_(record == Record::Growing) {}
    GridWriter(const GridWriter&) = delete;
    GridWriter& operator=(const GridWriter&) = delete;

    const Grid& grid() const { return grid_; }
    const Cell& operator()(int col, int row) const { return grid_(col, row); }

    // Stores cell at (col, row).
    void set(int col, int row, const Cell& cell);
    // Stores a character and its colours, keeping the cell's bold and underline flags.
    void putchar(int col, int row, char32_t ch, std::uint8_t fg, std::uint8_t bg);
    // Blanks columns 1..maxWidth of every row.
    void cleargrid(int maxWidth);
    // Copies columns 1..columns of rows 0..rows - 1 of source (as far as it has them) into the
    // same places, unrecorded: for scratch grids.
    void copyFrom(const Grid& source, int columns, int rows);
    // Replaces every cell and the size at once, unrecorded: the caller keeps both grids.
    void replaceAll(const Grid& grid) { grid_ = grid; }
    // Gives the grid a new size (within the canvas limits), keeping the cells that still fit
    // where they are. Cells that go and are not blank are recorded as blanked first, so that
    // undo brings them back.
    void resize(int columns, int rows);
    // Applies a shift (rows or columns laid in or taken out whole), unrecorded: the shift is its
    // own record. Returns it with the cells of what was taken out.
    Shift shift(Shift move);

    // The cells written so far, each once, in the order of its first write.
    const std::vector<CellChange>& cells() const { return cells_; }
    // Makes room in the record for cells more cells, when a caller knows how many it writes.
    void reserve(std::size_t cells) { cells_.reserve(cells_.size() + cells); }

  protected:
    std::vector<CellChange> takeCells();
    // Writes back the value before of every cell written so far, newest first, unrecorded.
    void restoreWritten() noexcept;

  private:
    CellChange& entryFor(int col, int row);
    int& slot(int col, int row);

    Grid& grid_;
    bool recorded_;
    bool growing_;
    std::vector<CellChange> cells_;
    // Index into cells_ of each cell written (-1: not written), per row and made for a row on
    // its first write once the record grows past a few cells, so that long records stay
    // linear and the index grows with the rows written, not with the canvas.
    std::vector<std::vector<int>> slots_;
    bool indexed_ = false;
};

// Records one change to the editor state: construct it before the change, write every cell
// through it, and take the record when the change is done. A change left by an exception (an
// allocation that failed part-way) is taken back: the cells written since the last finish(),
// the size, the width and the cursor are as they were.
class ChangeRecorder : public GridWriter {
  public:
    explicit ChangeRecorder(EditorState& state);
    ChangeRecorder(const ChangeRecorder&) = delete;
    ChangeRecorder& operator=(const ChangeRecorder&) = delete;
    ~ChangeRecorder();

    EditorState& state() { return state_; }
    // The finished record, with the cursor and width as they are now; the recorder starts
    // afresh from the present state.
    Change finish();

  private:
    void takeBack() noexcept;

    EditorState& state_;
    Change change_;
    int exceptions_;
};

// Replaces the whole drawing of state with grid, its width and cursor with width and cursor; the
// record keeps the old grid and the new one instead of their cells.
Change replaceGrid(EditorState& state, std::shared_ptr<const Grid> grid, int width,
                   CursorPosition cursor);

// Lays count blank rows in before row at (columns when columns is set), after taking out the
// last ones when the canvas would pass its limit, as one record of shifts; the cursor goes to
// cursor.
Change insertLines(EditorState& state, bool columns, int at, int count, CursorPosition cursor);
// Takes count rows (or columns) out from at as one record of shifts; the cursor goes to cursor.
Change removeLines(EditorState& state, bool columns, int at, int count, CursorPosition cursor);

// The same change run backwards, which is what undo applies.
Change reversed(const Change& change);

// Writes the "after" side of a change into state: its grid size, its cells (or its whole grid),
// its width and its cursor, whatever they are now. Returns the record of those writes.
Change applyChange(EditorState& state, const Change& change);

} // namespace quarnasc
