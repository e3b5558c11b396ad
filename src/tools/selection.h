// What can be done to a rectangle of selected cells: clear it, flip it, turn it half round,
// recolour it, fill it, and lift it to move or duplicate it elsewhere. Each returns a change
// record; nothing is painted.
#pragma once

#include "model/change.h"
#include "model/editorstate.h"
#include "model/overlay.h"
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

// A selection lifted off the drawing: it shows above the art wherever it is moved, with blank
// cells where it was (unless it is a duplicate), until it is put down or put back. While it
// floats the drawing's cells do not change: it is an overlay that the picture paints.
class SelectionMove : public Overlay {
  public:
    // With transparentBlanks its blank cells show, and leave, what lies under them.
    SelectionMove(const EditorState& state, const CellRange& range, bool duplicate,
                  bool transparentBlanks = false);

    // Moves it to dx columns and dy rows from where it was lifted; returns the places whose
    // look changed, to be painted.
    std::vector<CellPoint> moveTo(int dx, int dy);
    std::vector<CellPoint> moveBy(int dx, int dy) { return moveTo(dx_ + dx, dy_ + dy); }
    // Every place it shows something other than the drawing's own cell: to be painted when it
    // goes.
    std::vector<CellPoint> shownPlaces() const;
    // Puts it down where it is, in columns 1..maxWidth: the whole move as one change of state.
    Change finish(EditorState& state) const;
    // Its cells that are not blank and lie outside the drawing where it is: put down, they are
    // left out.
    std::size_t cellsOutside() const;

    const Cell* shownAt(int col, int row) const override;
    // Where it is now (it may reach past the drawing, which keeps what falls inside).
    CellRange placed() const;
    const CellRange& liftedFrom() const { return range_; }
    bool duplicates() const { return duplicate_; }

  private:
    const EditorState& state_;
    CellRange range_;
    bool duplicate_;
    bool transparent_;
    std::vector<Cell> lifted_;
    int dx_ = 0;
    int dy_ = 0;
};

} // namespace quarnasc
