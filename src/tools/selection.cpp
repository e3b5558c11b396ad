// Actions on selected cells.
#include "tools/selection.h"

#include "tools/mirror.h"

#include <algorithm>

namespace quarnasc {
namespace {

// The cells of range, row by row.
std::vector<Cell> cellsOf(const EditorState& state, const CellRange& range) {
    // The order is a contract: the cell at (col, row) has index (row - top) * width + (col -
    // first), which mirrored() and SelectionMove count on. Range should already lie in the
    // drawing, as withinDrawing() leaves it.
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(range.last - range.first + 1) *
                  static_cast<std::size_t>(range.bottom - range.top + 1));
    for (int row = range.top; row <= range.bottom; ++row) {
        for (int col = range.first; col <= range.last; ++col) {
            cells.push_back(state.Grid(col, row));
        }
    }
    return cells;
}

// Writes each cell of range as made from the cell at the mirrored place (across, down).
Change mirrored(EditorState& state, const CellRange& range, bool across, bool down) {
    ChangeRecorder record(state);
    // All cells are copied before the first write; read from the grid as it goes, the second half
    // would take cells the first half had already replaced.
    const std::vector<Cell> cells = cellsOf(state, range);
    const int width = range.last - range.first + 1;
    const int height = range.bottom - range.top + 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With width 5, x = 1 takes the cell at 5 - 1 - 1 = 3, and the middle x = 2 takes its
            // own.
            const int fromX = across ? width - 1 - x : x;
            const int fromY = down ? height - 1 - y : y;
            Cell cell = cells[static_cast<std::size_t>(fromY * width + fromX)];
            // The character has to turn as well as move. For a half turn it goes through both
            // tables: ┌ becomes ┐ and then ┘.
            if (across) {
                cell.ch = mirroredLeftRight(cell.ch);
            }
            if (down) {
                cell.ch = mirroredTopBottom(cell.ch);
            }
            if (cell != state.Grid(range.first + x, range.top + y)) {
                record.set(range.first + x, range.top + y, cell);
            }
        }
    }
    return record.finish();
}

// Replaces each cell by what make returns for it. Cells that come out the same are not recorded,
// so an action without effect gives a change with no cells.
template <typename Make> Change eachCell(EditorState& state, const CellRange& range, Make make) {
    ChangeRecorder record(state);
    for (int row = range.top; row <= range.bottom; ++row) {
        for (int col = range.first; col <= range.last; ++col) {
            const Cell& now = state.Grid(col, row);
            const Cell cell = make(now);
            if (cell != now) {
                record.set(col, row, cell);
            }
        }
    }
    return record.finish();
}

} // namespace

// Columns count from 1 and rows from 0. With maxWidth 80, columns 70..90 are cut to 70..80, while
// 85..90 becomes 85..80, an inverted range that means nothing is left.
std::optional<CellRange> withinDrawing(const EditorState& state, const CellRange& range) {
    const CellRange kept{std::max(range.first, 1), std::min(range.last, state.maxWidth),
                         std::max(range.top, 0), std::min(range.bottom, state.lastRow())};
    if (kept.first > kept.last || kept.top > kept.bottom) {
        return std::nullopt;
    }
    return kept;
}

CellRange rangeBetween(CellPoint a, CellPoint b) {
    return {std::min(a.col, b.col), std::max(a.col, b.col), std::min(a.row, b.row),
            std::max(a.row, b.row)};
}

Change clearCells(EditorState& state, const CellRange& range) {
    return eachCell(state, range, [](const Cell&) { return BlankCell; });
}

Change flipHorizontal(EditorState& state, const CellRange& range) {
    return mirrored(state, range, true, false);
}

Change flipVertical(EditorState& state, const CellRange& range) {
    return mirrored(state, range, false, true);
}

Change rotateHalfTurn(EditorState& state, const CellRange& range) {
    return mirrored(state, range, true, true);
}

Change recolour(EditorState& state, const CellRange& range, std::uint8_t from, std::uint8_t to,
                ColourPart part) {
    return eachCell(state, range, [&](const Cell& now) {
        Cell cell = now;
        // Both passes this test and the next one, so a cell with from in both places changes in
        // both. Each test looks at its own colour, so one replacement can't set off the other.
        if (part != ColourPart::Background && cell.fg == from) {
            cell.fg = to;
        }
        if (part != ColourPart::Foreground && cell.bg == from) {
            cell.bg = to;
        }
        return cell;
    });
}

Change fillCells(EditorState& state, const CellRange& range, const Cell& ink, const Masks& masks) {
    return eachCell(state, range, [&](const Cell& now) { return applyInk(now, ink, masks); });
}

// The cells are copied at the lift, so later changes to the drawing do not reach them. The state
// is kept by reference and must outlive the move.
SelectionMove::SelectionMove(const EditorState& state, const CellRange& range, bool duplicate,
                             bool transparentBlanks)
    : state_(state), range_(range), duplicate_(duplicate), transparent_(transparentBlanks),
      lifted_(cellsOf(state, range)) {}

// The lifted cells are asked first and the place they left second, so where the two overlap the
// moved cell shows. A transparent blank over that place still shows blank, not the art that was
// lifted from it.
const Cell* SelectionMove::shownAt(int col, int row) const {
    const CellRange at = placed();
    if (col >= at.first && col <= at.last && row >= at.top && row <= at.bottom) {
        const auto width = static_cast<std::size_t>(range_.last - range_.first + 1);
        const Cell& lifted = lifted_[static_cast<std::size_t>(row - at.top) * width +
                                     static_cast<std::size_t>(col - at.first)];
        if (!transparent_ || !isBlankLook(lifted)) {
            return &lifted;
        }
    }
    if (!duplicate_ && col >= range_.first && col <= range_.last && row >= range_.top &&
        row <= range_.bottom) {
        return &BlankCell;
    }
    return nullptr;
}

namespace {

// The places of range within the drawing's grid and columns 1..maxWidth.
void addPlaces(const EditorState& state, const CellRange& range, std::vector<CellPoint>& places) {
    // A range wholly outside leaves first above last or top above bottom, so the loops add
    // nothing.
    const int first = std::max(range.first, 1);
    const int last = std::min(range.last, state.maxWidth);
    const int top = std::max(range.top, 0);
    const int bottom = std::min(range.bottom, state.lastRow());
    for (int row = top; row <= bottom; ++row) {
        for (int col = first; col <= last; ++col) {
            places.push_back({col, row});
        }
    }
}

} // namespace

// Where the selection still overlaps the place it left, a cell is listed twice.
std::vector<CellPoint> SelectionMove::shownPlaces() const {
    std::vector<CellPoint> places;
    addPlaces(state_, placed(), places);
    if (!duplicate_) {
        addPlaces(state_, range_, places);
    }
    return places;
}

// The offsets count from the lift, not from the last move. The places before and after are enough:
// a cell of the place it left changes its look only when the selection covers or uncovers it, and
// is then in one of the two lists.
std::vector<CellPoint> SelectionMove::moveTo(int dx, int dy) {
    std::vector<CellPoint> places;
    if (dx == dx_ && dy == dy_) {
        return places;
    }
    addPlaces(state_, placed(), places);
    dx_ = dx;
    dy_ = dy;
    addPlaces(state_, placed(), places);
    return places;
}

Change SelectionMove::finish(EditorState& state) const {
    ChangeRecorder record(state);
    // Blanking comes before placing. Moved one column right, columns 3..5 land on 4..6; done the
    // other way round, blanking would wipe the cells just put into 4 and 5.
    if (!duplicate_) {
        for (int row = range_.top; row <= range_.bottom; ++row) {
            for (int col = range_.first; col <= range_.last; ++col) {
                if (state.Grid.contains(col, row) && state.Grid(col, row) != BlankCell) {
                    record.set(col, row, BlankCell);
                }
            }
        }
    }
    const CellRange at = placed();
    std::size_t i = 0;
    for (int row = at.top; row <= at.bottom; ++row) {
        // The index steps with every column, also past cells that are left out, or the rest would
        // be taken from the wrong lifted cells.
        for (int col = at.first; col <= at.last; ++col, ++i) {
            // Compared with the grid as it is after the blanking, so an overlapped cell is written
            // again even when it ends as it was.
            if (col >= 1 && col <= state.maxWidth && state.Grid.contains(col, row) &&
                state.Grid(col, row) != lifted_[i] && (!transparent_ || !isBlankLook(lifted_[i]))) {
                record.set(col, row, lifted_[i]);
            }
        }
    }
    Change change = record.finish();
    // A cell blanked and then written back as it was is no change.
    std::erase_if(change.cells, [](const CellChange& cell) { return cell.before == cell.after; });
    return change;
}

std::size_t SelectionMove::cellsOutside() const {
    const CellRange at = placed();
    std::size_t outside = 0;
    std::size_t i = 0;
    for (int row = at.top; row <= at.bottom; ++row) {
        for (int col = at.first; col <= at.last; ++col, ++i) {
            // Clipping is by cell, so a selection half over the edge counts just its cells beyond
            // it.
            const bool inside =
                col >= 1 && col <= state_.maxWidth && row >= 0 && row <= state_.lastRow();
            if (!inside && !isBlankLook(lifted_[i])) {
                ++outside;
            }
        }
    }
    return outside;
}

// Both edges shift by the same offset, so the size stays that of lifted_: columns 5..8 moved by 3
// are 8..11. Nothing is clipped here; callers do that.
CellRange SelectionMove::placed() const {
    return {range_.first + dx_, range_.last + dx_, range_.top + dy_, range_.bottom + dy_};
}

} // namespace quarnasc
