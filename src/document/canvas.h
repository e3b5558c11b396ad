// The canvas commands: the drawing's size (with an anchor), rows and columns inserted or
// deleted at the cursor, crops. Each is a model operation that returns its change record.
#pragma once

#include "model/change.h"
#include "model/editorstate.h"

#include <optional>

namespace quarnasc {

// Which side keeps its place when the canvas grows or shrinks: the old drawing is laid at the
// left, centre or right, and at the top, middle or bottom, of the new one.
enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// The drawing becomes columns x rows (held within the largest canvas), its cells laid as anchor
// says; what falls outside goes (hidden columns too). The cursor stays on its cell where that
// cell stays, else comes within the drawing.
Change resizeCanvas(EditorState& state, int columns, int rows, Anchor anchor);
// The height control: rows are added or taken away at the bottom.
Change setHeight(EditorState& state, int rows);
// A blank row at the cursor's row, the rows from it down moved one down (the last row goes
// when the canvas is at its largest); the other ones at the cursor's column.
Change insertRow(EditorState& state);
Change deleteRow(EditorState& state);
Change insertColumn(EditorState& state);
Change deleteColumn(EditorState& state);
// The drawing becomes the cells of range; the cursor goes to its top-left cell.
Change cropCanvas(EditorState& state, const CellRange& range);
// The smallest range that holds every cell that shows something (a character, a background
// other than white, an underline); nothing when none does.
std::optional<CellRange> drawnCells(const Drawing& drawing);

} // namespace quarnasc
