// The editor's state beside the drawing, and the geometry that maps cells to surface pixels.
#pragma once

#include "model/cell.h"
#include "model/colors.h"

#include <cstdint>

namespace quarnasc {

inline constexpr int MinWidth = 10;

// Where a new or opened drawing starts: the cursor in column 1 of row 0, black on white.
inline constexpr int StartColumn = 1;
inline constexpr int StartRow = 0;
inline constexpr std::uint8_t StartForeground = 1;
inline constexpr std::uint8_t StartBackground = 0;

// Pixel positions are those of the drawing surface: x = 0 is the left edge of column 1,
// y = 0 the top of row 0. A bold cell is boldCharWidth wide, any other charWidth; nothing
// is cached, so a change of a cell's bold flag shows in the next query.
struct EditorState {
    int charWidth = 0;
    int boldCharWidth = 0;
    int lineHeight = 0;
    std::uint8_t fgIndex = StartForeground;
    std::uint8_t bgIndex = StartBackground;
    int maxWidth = MaxColumns;
    quarnasc::Grid Grid;
    ColorTable colors = PaletteColors;
    int curCol = StartColumn;
    int curRow = StartRow;
    std::uint8_t boldOn = 0;
    std::uint8_t underlineOn = 0;
    std::uint8_t overwriteOn = 1;

    // Width in pixels of cell (col, row).
    int cellWidth(int col, int row) const;
    // x of the left edge of cell (col, row); every col above maxWidth + 1 gives the row's
    // full width, every col up to 1 gives 0. row must be 0..LastRow.
    int findx(int col, int row) const;
    // The column 1..maxWidth of row that holds pixel x; a pixel on the left edge of column
    // c + 1 belongs to column c. row must be 0..LastRow.
    int Getxcoord(int x, int row) const;
    // The row that holds pixel y, truncated toward zero and not clamped to the grid.
    int getycoord(int y) const;
    // Puts the cursor and the current colours where a new drawing starts.
    void resetCursorAndColours();
};

} // namespace quarnasc
