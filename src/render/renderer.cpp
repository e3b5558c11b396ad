// Cell painting, the whitened strip right of a row, the inverted cursor line and scrolling.
#include "render/renderer.h"

namespace quarnasc {
namespace {

constexpr Rgb White{255, 255, 255};
// The cursor is scrolled into view when it comes this close to the box's right edge.
constexpr int HorizontalMargin = 30;
// Rows from the top of the cursor row that are brought into view below it.
constexpr int RowsLookAhead = 3;

} // namespace

Renderer::Renderer(EditorState& state, Surface& surface, ScrollView& view)
    : state_(state), surface_(surface), view_(view) {}

void Renderer::paintCell(int col, int row, std::uint8_t fg, std::uint8_t bg) {
    const Cell& cell = state_.Grid(col, row);
    surface_.setFontColor(state_.colors[fg]);
    surface_.setBrushColor(state_.colors[bg]);
    surface_.setFontStyle(cell.bold != 0, cell.underline != 0);
    surface_.textOut(state_.findx(col, row), row * state_.lineHeight, cell.ch);
}

void Renderer::putchar(int col, int row, std::uint8_t ch, std::uint8_t fg, std::uint8_t bg) {
    Cell& cell = state_.Grid(col, row);
    cell.ch = ch;
    cell.fg = fg;
    cell.bg = bg;
    paintCell(col, row, fg, bg);
}

void Renderer::repaint(int col, int row) {
    const Cell& cell = state_.Grid(col, row);
    paintCell(col, row, cell.fg, cell.bg);
}

void Renderer::redrawline(int col, int row) {
    for (int i = col; i <= state_.maxWidth; ++i) {
        repaint(i, row);
    }
}

void Renderer::placecursor(int col, int row) {
    repaint(state_.curCol, state_.curRow);

    const int lineHeight = state_.lineHeight;
    const int top = row * lineHeight;
    // The last pixel line of the row is left alone, as the mark below is.
    surface_.setBrushColor(White);
    surface_.fillRect(state_.findx(state_.maxWidth + 1, row), top, surface_.width(),
                      top + lineHeight - 1);

    const int x = state_.findx(col, row);
    surface_.invertVerticalLine(x, top, top + lineHeight - 1);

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
