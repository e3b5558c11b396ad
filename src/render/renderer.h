// Painting the drawing cell by cell, and the cursor mark with its scrolling.
#pragma once

#include "model/editorstate.h"
#include "render/ports.h"

#include <cstdint>

namespace quarnasc {

// The surface is never redrawn whole: each change paints the cells it changed.
class Renderer {
  public:
    Renderer(EditorState& state, Surface& surface, ScrollView& view);

    // Stores ch, fg and bg in cell (col, row) and paints it with the cell's own bold and
    // underline flags.
    void putchar(int col, int row, std::uint8_t ch, std::uint8_t fg, std::uint8_t bg);
    // Repaints one cell from its own values.
    void repaint(int col, int row);
    // Repaints columns col..maxWidth of row from the grid.
    void redrawline(int col, int row);
    // Repaints the cell under the old mark (curCol, curRow), whitens the row beyond the
    // drawing's right end, draws the mark at (col, row), records the position and scrolls it
    // into view.
    void placecursor(int col, int row);

  private:
    void paintCell(int col, int row, std::uint8_t fg, std::uint8_t bg);

    EditorState& state_;
    Surface& surface_;
    ScrollView& view_;
};

} // namespace quarnasc
