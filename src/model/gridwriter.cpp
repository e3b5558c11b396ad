// Cell writes with their before and after values, and the record of a whole change.
#include "model/gridwriter.h"

#include <cstddef>
#include <utility>

namespace quarnasc {
namespace {

// Records up to this size are searched; longer ones get a slot per grid cell.
constexpr std::size_t SearchedRecord = 16;
constexpr std::size_t GridCells = static_cast<std::size_t>(MaxColumns) * RowCount;

std::size_t slotOf(int col, int row) {
    return static_cast<std::size_t>(row) * MaxColumns + static_cast<std::size_t>(col - 1);
}

} // namespace

CellChange& GridWriter::entryFor(int col, int row) {
    if (slots_.empty()) {
        for (CellChange& entry : cells_) {
            if (entry.col == col && entry.row == row) {
                return entry;
            }
        }
        if (cells_.size() >= SearchedRecord) {
            slots_.assign(GridCells, -1);
            for (std::size_t i = 0; i < cells_.size(); ++i) {
                slots_[slotOf(cells_[i].col, cells_[i].row)] = static_cast<int>(i);
            }
        }
    } else if (const int slot = slots_[slotOf(col, row)]; slot >= 0) {
        return cells_[static_cast<std::size_t>(slot)];
    }
    if (!slots_.empty()) {
        slots_[slotOf(col, row)] = static_cast<int>(cells_.size());
    }
    const Cell& now = grid_(col, row);
    cells_.push_back(CellChange{col, row, now, now});
    return cells_.back();
}

void GridWriter::set(int col, int row, const Cell& cell) {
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
    for (int col = 1; col <= maxWidth; ++col) {
        for (int row = 0; row <= LastRow; ++row) {
            set(col, row, BlankCell);
        }
    }
}

std::vector<CellChange> GridWriter::takeCells() {
    slots_.clear();
    return std::exchange(cells_, {});
}

ChangeRecorder::ChangeRecorder(EditorState& state) : GridWriter(state.Grid), state_(state) {
    change_.cursorBefore = {state.curCol, state.curRow};
    change_.widthBefore = state.maxWidth;
}

Change ChangeRecorder::finish() {
    change_.cells = takeCells();
    change_.cursorAfter = {state_.curCol, state_.curRow};
    change_.widthAfter = state_.maxWidth;
    Change done = std::exchange(change_, {});
    change_.cursorBefore = done.cursorAfter;
    change_.widthBefore = done.widthAfter;
    return done;
}

Change reversed(const Change& change) {
    Change back = change;
    for (CellChange& cell : back.cells) {
        std::swap(cell.before, cell.after);
    }
    std::swap(back.cursorBefore, back.cursorAfter);
    std::swap(back.widthBefore, back.widthAfter);
    return back;
}

Change applyChange(EditorState& state, const Change& change) {
    ChangeRecorder record(state);
    for (const CellChange& cell : change.cells) {
        record.set(cell.col, cell.row, cell.after);
    }
    state.maxWidth = change.widthAfter;
    state.curCol = change.cursorAfter.col;
    state.curRow = change.cursorAfter.row;
    return record.finish();
}

} // namespace quarnasc
