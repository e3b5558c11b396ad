// The drawing, one person's state beside it (UserState) and the view's font metrics, which
// together are the editor's state, and the geometry that maps cells to surface pixels.
#pragma once

#include "model/cell.h"
#include "model/colors.h"
#include "model/tooloptions.h"

#include <cstdint>

namespace quarnasc {

// The width control's range; Open and the canvas commands may make a drawing narrower.
inline constexpr int MinWidth = 10;
inline constexpr int MaxWidth = MaxCanvasColumns;

// Where a new or opened drawing starts: the cursor in column 1 of row 0, in the client's default
// colours.
inline constexpr int StartColumn = 1;
inline constexpr int StartRow = 0;
inline constexpr std::uint8_t StartForeground = DefaultColor;
inline constexpr std::uint8_t StartBackground = DefaultColor;
inline constexpr char32_t FullBlock = 0x2588; // the drawing tools' character at start

// The view's font metrics: a bold cell is boldCharWidth wide, any other charWidth, and every
// row lineHeight high, in pixels of the drawing surface.
struct CellMetrics {
    int charWidth = 0;
    int boldCharWidth = 0;
    int lineHeight = 0;
};

// The drawing: its cells, and its width in columns (at most Grid.columns(); columns beyond it
// are kept hidden). Its height is Grid.rows().
struct Drawing {
    int maxWidth = DefaultColumns;
    quarnasc::Grid Grid;

    int rows() const { return Grid.rows(); }
    int lastRow() const { return Grid.lastRow(); }
};

// One person's state beside the drawing: what their typing and painting use (the current
// colours and switches, the tools' character, the tool and its options) and their cursor.
struct UserState {
    std::uint8_t fgIndex = StartForeground;
    std::uint8_t bgIndex = StartBackground;
    int curCol = StartColumn;
    int curRow = StartRow;
    std::uint8_t boldOn = 0;
    std::uint8_t underlineOn = 0;
    std::uint8_t overwriteOn = 1;
    // The character the drawing tools paint with: the last one chosen from the character list
    // or picked from the drawing.
    char32_t brushChar = FullBlock;
    // The tool a press goes to, and how the tools draw: the tool bar sets them.
    Tool tool = Tool::Run;
    ToolOptions toolOptions;

    // Puts the cursor and the current colours where a new drawing starts.
    void resetCursorAndColours();
};

// The editor's state: the three together with the palette and the client theme, and the
// geometry that maps the drawing's cells to
// surface pixels at the metrics. Pixel positions are those of the drawing surface: x = 0 is the
// left edge of column 1, y = 0 the top of row 0. Nothing is cached, so a change of a cell's bold
// flag shows in the next query. While bold and plain cells are as wide, positions take constant
// time; otherwise they walk the row.
struct EditorState : CellMetrics, Drawing, UserState {
    // The colours the numbers show as (data: the window's swatches show it, pictures read it),
    // and how Default colours show in the window and in pictures.
    ColorTable colors = PaletteColors;
    ClientTheme theme = ClientTheme::Light;

    // Width in pixels of cell (col, row).
    int cellWidth(int col, int row) const;
    // x of the left edge of cell (col, row); every col above maxWidth + 1 gives the row's
    // full width, every col up to 1 gives 0. row must be a row of the grid.
    int findx(int col, int row) const;
    // The column 1..maxWidth of row that holds pixel x; a pixel on the left edge of column
    // c + 1 belongs to column c. row must be a row of the grid.
    int Getxcoord(int x, int row) const;
    // The row that holds pixel y, truncated toward zero and not clamped to the grid.
    int getycoord(int y) const;
};

} // namespace quarnasc
