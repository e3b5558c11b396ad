// Actions on selected cells.
#include "tools/selection.h"

#include "tools/mirror.h"

#include <algorithm>

namespace quarnasc {
namespace {

// The cells of range, row by row.
std::vector<Cell> cellsOf(const EditorState& state, const CellRange& range) {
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
    const std::vector<Cell> cells = cellsOf(state, range);
    const int width = range.last - range.first + 1;
    const int height = range.bottom - range.top + 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int fromX = across ? width - 1 - x : x;
            const int fromY = down ? height - 1 - y : y;
            Cell cell = cells[static_cast<std::size_t>(fromY * width + fromX)];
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

SelectionMove::SelectionMove(EditorState& state, const CellRange& range, bool duplicate)
    : state_(state), range_(range), duplicate_(duplicate), lifted_(cellsOf(state, range)),
      preview_(state) {}

std::vector<CellChange> SelectionMove::moveTo(int dx, int dy) {
    dx_ = dx;
    dy_ = dy;
    preview_.restore();
    if (!duplicate_) {
        for (int row = range_.top; row <= range_.bottom; ++row) {
            for (int col = range_.first; col <= range_.last; ++col) {
                preview_.write(col, row, BlankCell);
            }
        }
    }
    std::size_t i = 0;
    for (int row = range_.top; row <= range_.bottom; ++row) {
        for (int col = range_.first; col <= range_.last; ++col, ++i) {
            const int toCol = col + dx;
            if (toCol >= 1 && toCol <= state_.maxWidth) {
                preview_.write(toCol, row + dy, lifted_[i]);
            }
        }
    }
    return preview_.takeStep();
}

std::vector<CellChange> SelectionMove::cancel() {
    preview_.restore();
    dx_ = 0;
    dy_ = 0;
    return preview_.takeStep();
}

CellRange SelectionMove::placed() const {
    return {range_.first + dx_, range_.last + dx_, range_.top + dy_, range_.bottom + dy_};
}

} // namespace quarnasc
