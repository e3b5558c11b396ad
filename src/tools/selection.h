// What can be done to a rectangle of selected cells: clear it, flip it, turn it half round,
// recolour it, fill it, and lift it to move or duplicate it elsewhere. Each returns a change
// record; nothing is painted.
#pragma once

#include "model/change.h"
#include "model/editorstate.h"
#include "tools/ink.h"
#include "tools/preview.h"
#include "tools/shapes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quarnasc {

// The part of range that lies in the drawing (columns 1..maxWidth, its rows); none when nothing
// does.
std::optional<CellRange> withinDrawing(const EditorState& state, const CellRange& range);
// The rectangle with corners a and b, in either order.
CellRange rangeBetween(CellPoint a, CellPoint b);

// The cells become blank.
Change clearCells(EditorState& state, const CellRange& range);
// Left-right and top-bottom, with each character's mirrored form where it has one; the half turn
// is both.
Change flipHorizontal(EditorState& state, const CellRange& range);
Change flipVertical(EditorState& state, const CellRange& range);
Change rotateHalfTurn(EditorState& state, const CellRange& range);

enum class ColourPart { Foreground, Background, Both };
// Every colour from that the chosen part of a cell holds becomes to.
Change recolour(EditorState& state, const CellRange& range, std::uint8_t from, std::uint8_t to,
                ColourPart part);
// Every cell takes ink through masks.
Change fillCells(EditorState& state, const CellRange& range, const Cell& ink, const Masks& masks);

// A selection lifted off the drawing: it shows on top of the art wherever it is moved, leaving
// blank cells where it was (unless it is a duplicate), until it is put down or put back.
class SelectionMove {
  public:
    SelectionMove(EditorState& state, const CellRange& range, bool duplicate);

    // Moves it to dx columns and dy rows from where it was lifted; returns the cells to paint.
    std::vector<CellChange> moveTo(int dx, int dy);
    std::vector<CellChange> moveBy(int dx, int dy) { return moveTo(dx_ + dx, dy_ + dy); }
    // Puts everything back as before the lift.
    std::vector<CellChange> cancel();
    // Puts it down where it is: the whole move as one record.
    Change finish() { return preview_.finish(); }

    // Where it is now (it may reach past the drawing, which keeps what falls inside).
    CellRange placed() const;
    bool duplicates() const { return duplicate_; }

  private:
    EditorState& state_;
    CellRange range_;
    bool duplicate_;
    std::vector<Cell> lifted_;
    int dx_ = 0;
    int dy_ = 0;
    PreviewWriter preview_;
};

} // namespace quarnasc
