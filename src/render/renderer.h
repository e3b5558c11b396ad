// Painting the drawing cell by cell, and the cursor mark with its scrolling.
#pragma once

#include "model/change.h"
#include "model/editorstate.h"
#include "model/overlay.h"
#include "render/ports.h"

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace quarnasc {

// The surface is painted afresh only for a new drawing, a new size, or a part of a large drawing
// that comes into view: each change paints the cells it changed, from the grid, as its record
// lists them. Painting outside the part the surface holds costs nothing.
class Renderer {
  public:
    Renderer(EditorState& state, Surface& surface, ScrollView& view);
    // What shows above the cells (a lifted selection, a tool's preview), painted in their place.
    void setOverlay(const Overlay* overlay) { overlay_ = overlay; }

    // Shows a change on the surface: the cells it wrote (and the rest of a row whose widths
    // moved), then, with placeCursor, the cursor where the change left it, scrolled into view.
    // (The window does the same with its view fitted to the drawing in between.)
    void show(const Change& change, bool placeCursor = true);
    // Paints what a change did: a whole drawing or a new size paints the held part afresh; every
    // recorded cell within the drawing width is painted; columns that a wider drawing takes in
    // again are painted, and each row is whitened right of the drawing. With followWidths, a
    // cell whose bold flag changed repaints the rest of its row too, since the cells after it
    // move.
    void paint(const Change& change, bool followWidths = false);
    // Paints afresh the part of the drawing that the surface holds: its cells, white right of
    // the drawing and below it, and (with withCursor) the cursor mark when the cursor is there.
    void paintArea(bool withCursor = true);
    // The same without the cursor, a band of rows at a time, telling rowsDone after each band
    // how many of the rows shown are painted (a long picture's progress).
    void paintAreaInBands(int bandRows, const std::function<void(int rowsDone, int rows)>& rowsDone);
    // Paints the cells of a part of the surface that is white (it just came into view), and
    // the cursor mark when its cell is there.
    void paintRect(const PixelRect& rect);
    // Paints the recorded cells within the drawing width, row by row, left to right.
    void paintCells(const std::vector<CellChange>& cells);
    // Repaints one cell from its own values.
    void repaint(int col, int row);
    // Repaints columns col..maxWidth of row from the grid.
    void redrawline(int col, int row);
    // Erases the old mark, whitens the row beyond the drawing's right end, draws the mark at
    // (col, row), records the position and scrolls it into view.
    void placecursor(int col, int row);

  private:
    // The inverted pixel columns of the cursor mark, and which of them still show: whatever is
    // painted over a column erases it there. Erasing the mark inverts what still shows again,
    // which gives back the pixels under it without painting its cell.
    struct Mark {
        int col = 1;
        int row = 0;
        int x = 0;
        int top = 0;
        int bottom = 0;
        std::array<bool, 2> shown{};
        // Something covered only part of a column's height: its pixels are not known.
        bool unknown = false;
    };

    // Whitens every row right of the drawing, over the full row height.
    void whitenBeyondWidth();
    // The rows first..last (inclusive) that the surface holds, within the grid; empty when
    // first > last.
    std::pair<int, int> shownRows() const;
    bool rowShown(int row) const;
    // Tells the mark that the rectangle is about to be painted over.
    void covering(int left, int top, int right, int bottom);
    void fill(int left, int top, int right, int bottom);
    // Paints the cells that are not blank in rows first..last and pixels left..right (right
    // excluded), on a surface that is white there.
    void paintCellsIn(int first, int last, int left, int right);
    // The cell that shows at (col, row): the overlay's, else the drawing's.
    const Cell& shownCell(int col, int row) const {
        if (overlay_ != nullptr) {
            if (const Cell* above = overlay_->shownAt(col, row)) {
                return *above;
            }
        }
        return state_.Grid(col, row);
    }
    // Paints cell (col, row) with its left edge at x.
    void paintCellAt(int col, int row, int x);
    // Draws the cursor mark on cell (col, row) and remembers it; returns the cell's x.
    int drawMark(int col, int row);
    void eraseMark();

    EditorState& state_;
    Surface& surface_;
    ScrollView& view_;
    std::optional<Mark> mark_;
    const Overlay* overlay_ = nullptr;
};

} // namespace quarnasc
