// The cells a shape covers, in cell coordinates (column, row): lines without gaps, rectangles,
// ellipses and brush tips. Nothing here knows the drawing: callers keep what falls outside it.
#pragma once

#include "model/tooloptions.h"

#include <vector>

namespace quarnasc {

// Every cell of a straight line from a to b, both ends included, each step to a neighbour
// (8-connected), so that a fast drag leaves no gap.
std::vector<CellPoint> linePoints(CellPoint a, CellPoint b);

// The outline (or the whole) of the rectangle with corners a and b.
std::vector<CellPoint> rectanglePoints(CellPoint a, CellPoint b, bool filled);

// The outline (or the whole) of the ellipse inscribed in the rectangle with corners a and b.
// The outline is closed: each cell of it touches the next.
std::vector<CellPoint> ellipsePoints(CellPoint a, CellPoint b, bool filled);

// The cells of a brush tip of size 1..9 centred on at: a square, or a round tip that leaves out
// the cells whose centres lie outside the circle.
std::vector<CellPoint> brushPoints(CellPoint at, int size, bool round);

// The end point b held to a 45-degree line from a (horizontal, vertical or diagonal), or to a
// square's corner: what Shift does to a drag.
CellPoint constrainedLine(CellPoint a, CellPoint b);
CellPoint constrainedSquare(CellPoint a, CellPoint b);

} // namespace quarnasc
