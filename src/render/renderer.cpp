// Cell painting from change records, the whitened strip right of a row, the inverted cursor
// line and scrolling.
#include "render/renderer.h"

#include <algorithm>
#include <utility>

namespace quarnasc {
namespace {

constexpr Rgb White{255, 255, 255};
// The cursor is scrolled into view when it comes this close to the box's right edge.
constexpr int HorizontalMargin = 30;
// Rows from the top of the cursor row that are brought into view below it.
constexpr int RowsLookAhead = 3;
// The mark is this many inverted pixel columns from the cell's left edge, so that it shows on
// every colour; a cell is always wider.
constexpr int CursorMarkWidth = 2;

} // namespace

Renderer::Renderer(EditorState& state, Surface& surface, ScrollView& view)
    : state_(state), surface_(surface), view_(view) {}

void Renderer::covering(int left, int top, int right, int bottom) {
    if (!mark_ || bottom <= mark_->top || top >= mark_->bottom) {
        return;
    }
    const bool wholeHeight = top <= mark_->top && bottom >= mark_->bottom;
    for (int dx = 0; dx < CursorMarkWidth; ++dx) {
        const int x = mark_->x + dx;
        if (x >= left && x < right && mark_->shown[static_cast<std::size_t>(dx)]) {
            mark_->shown[static_cast<std::size_t>(dx)] = false;
            mark_->unknown = mark_->unknown || !wholeHeight;
        }
    }
}

void Renderer::fill(int left, int top, int right, int bottom) {
    covering(left, top, right, bottom);
    surface_.fillRect(left, top, right, bottom);
}

void Renderer::eraseMark() {
    if (!mark_) {
        return;
    }
    if (mark_->unknown) {
        // Part of a column was painted over: only painting its cell again is sure.
        const Mark gone = *mark_;
        mark_.reset();
        repaint(gone.col, gone.row);
        return;
    }
    for (int dx = 0; dx < CursorMarkWidth; ++dx) {
        if (mark_->shown[static_cast<std::size_t>(dx)]) {
            surface_.invertVerticalLine(mark_->x + dx, mark_->top, mark_->bottom);
        }
    }
    mark_.reset();
}

std::pair<int, int> Renderer::shownRows() const {
    const PixelRect area = surface_.area();
    const int lineHeight = state_.lineHeight;
    const int first = std::max(0, area.top / lineHeight);
    const int last = std::min(state_.lastRow(), (area.bottom - 1) / lineHeight);
    return {first, last};
}

bool Renderer::rowShown(int row) const {
    const auto [first, last] = shownRows();
    return row >= first && row <= last;
}

void Renderer::paintCellAt(int col, int row, int x) {
    const Cell& cell = shownCell(col, row);
    const int width = state_.cellWidth(col, row);
    covering(x, row * state_.lineHeight, x + width, (row + 1) * state_.lineHeight);
    surface_.setFontColor(state_.colors[shownForeground(cell.fg, state_.theme)]);
    surface_.setBrushColor(state_.colors[shownBackground(cell.bg, state_.theme)]);
    surface_.setFontStyle(cell.bold != 0, cell.underline != 0);
    surface_.textOut(x, row * state_.lineHeight, width, cell.ch);
}

void Renderer::repaint(int col, int row) {
    if (!rowShown(row) || col > state_.Grid.columns()) {
        return;
    }
    paintCellAt(col, row, state_.findx(col, row));
}

void Renderer::paintCellsIn(int first, int last, int left, int right) {
    // A blank cell paints nothing but white, which the surface already is, while Default shows
    // white.
    const bool blankIsWhite = state_.colors[shownBackground(DefaultColor, state_.theme)] == White;
    for (int row = first; row <= last; ++row) {
        int x = 0;
        for (int col = 1; col <= state_.maxWidth && x < right; ++col) {
            const int width = state_.cellWidth(col, row);
            if (x + width > left && (!blankIsWhite || shownCell(col, row) != BlankCell)) {
                paintCellAt(col, row, x);
            }
            x += width;
        }
    }
}

void Renderer::paintArea(bool withCursor) {
    paintAreaInBands(MaxCanvasRows, [](int, int) {});
    if (withCursor && rowShown(state_.curRow)) {
        drawMark(state_.curCol, state_.curRow);
    }
}

void Renderer::paintAreaInBands(int bandRows,
                                const std::function<void(int rowsDone, int rows)>& rowsDone) {
    mark_.reset();
    surface_.clear();
    const PixelRect area = surface_.area();
    const auto [first, last] = shownRows();
    const int rows = last - first + 1;
    for (int band = first; band <= last; band += std::max(1, bandRows)) {
        const int bandLast = std::min(last, band + std::max(1, bandRows) - 1);
        paintCellsIn(band, bandLast, area.left, area.right);
        rowsDone(bandLast - first + 1, rows);
    }
}

void Renderer::paintRect(const PixelRect& rect) {
    const auto [shownFirst, shownLast] = shownRows();
    const int first = std::max(shownFirst, rect.top / state_.lineHeight);
    const int last = std::min(shownLast, (rect.bottom - 1) / state_.lineHeight);
    // The mark's pixels there are gone with the rest.
    covering(rect.left, rect.top, rect.right, rect.bottom);
    paintCellsIn(first, last, rect.left, rect.right);
    if (state_.curRow >= first && state_.curRow <= last) {
        // Painted whole and marked afresh: whatever the cell showed of an old mark goes.
        mark_.reset();
        repaint(state_.curCol, state_.curRow);
        drawMark(state_.curCol, state_.curRow);
    }
}

void Renderer::show(const Change& change, bool placeCursor) {
    paint(change, true);
    if (placeCursor) {
        placecursor(state_.curCol, state_.curRow);
    }
}

void Renderer::paint(const Change& change, bool followWidths) {
    if (change.wholeDrawing || change.sizeBefore != change.sizeAfter) {
        paintArea();
        return;
    }
    if (followWidths) {
        // The first column of each row whose bold flag changed: the cells after it move.
        std::vector<std::pair<int, int>> moved;
        for (const CellChange& cell : change.cells) {
            if ((cell.before.bold != 0) != (cell.after.bold != 0)) {
                moved.emplace_back(cell.row, cell.col);
            }
        }
        std::sort(moved.begin(), moved.end());
        for (std::size_t i = 0; i < moved.size(); ++i) {
            if (i == 0 || moved[i].first != moved[i - 1].first) {
                redrawline(moved[i].second, moved[i].first);
            }
        }
    }
    paintCells(change.cells);
    if (change.widthAfter > change.widthBefore) {
        const auto [first, last] = shownRows();
        for (int row = first; row <= last; ++row) {
            for (int col = change.widthBefore + 1; col <= change.widthAfter; ++col) {
                repaint(col, row);
            }
        }
    }
    if (change.widthBefore != change.widthAfter) {
        whitenBeyondWidth();
    }
}

void Renderer::paintCells(const std::vector<CellChange>& cells) {
    // In reading order, as the cells were laid: a glyph that spills over its box is
    // covered by its right neighbour the same way whatever wrote them.
    const auto [first, last] = shownRows();
    std::vector<std::pair<int, int>> places;
    places.reserve(cells.size());
    for (const CellChange& cell : cells) {
        if (cell.col <= state_.maxWidth && cell.row >= first && cell.row <= last) {
            places.emplace_back(cell.row, cell.col);
        }
    }
    std::sort(places.begin(), places.end());
    for (const auto& [row, col] : places) {
        repaint(col, row);
    }
}

void Renderer::whitenBeyondWidth() {
    surface_.setBrushColor(White);
    const auto [first, last] = shownRows();
    for (int row = first; row <= last; ++row) {
        fill(state_.findx(state_.maxWidth + 1, row), row * state_.lineHeight, surface_.width(),
             (row + 1) * state_.lineHeight);
    }
}

void Renderer::redrawline(int col, int row) {
    for (int i = col; i <= state_.maxWidth; ++i) {
        repaint(i, row);
    }
}

int Renderer::drawMark(int col, int row) {
    const int top = row * state_.lineHeight;
    const int bottom = top + state_.lineHeight - 1;
    const int x = state_.findx(col, row);
    for (int dx = 0; dx < CursorMarkWidth; ++dx) {
        surface_.invertVerticalLine(x + dx, top, bottom);
    }
    mark_ = Mark{col, row, x, top, bottom, {true, true}, false};
    return x;
}

void Renderer::placecursor(int col, int row) {
    eraseMark();

    const int lineHeight = state_.lineHeight;
    const int top = row * lineHeight;
    // The last pixel line of the row is left alone, as the mark below is.
    surface_.setBrushColor(White);
    fill(state_.findx(state_.maxWidth + 1, row), top, surface_.width(), top + lineHeight - 1);

    const int x = drawMark(col, row);

    state_.curCol = col;
    state_.curRow = row;

    if (view_.verticalPosition() + view_.outerHeight() < (row + RowsLookAhead) * lineHeight) {
        view_.setVerticalPosition((row + RowsLookAhead) * lineHeight - view_.outerHeight());
    }
    if (top < view_.verticalPosition()) {
        view_.setVerticalPosition(top);
    }
    // Compared with the box width alone: a cursor far right of the drawing's left end always
    // brings its cell to the view's left edge.
    if (x > view_.outerWidth() - HorizontalMargin) {
        view_.setHorizontalPosition(x);
    }
    if (x < view_.horizontalPosition()) {
        view_.setHorizontalPosition(x);
    }
}

} // namespace quarnasc
