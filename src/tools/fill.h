// Flood fill in cell coordinates: the 4-connected area of cells that look like the one clicked,
// found without recursion, so that any canvas fills within bounded stack.
#pragma once

#include "model/cell.h"
#include "tools/shapes.h"

#include <vector>

namespace quarnasc {

// A run of cells of one row, columns first..last.
struct CellRun {
    int row = 0;
    int first = 1;
    int last = 1;

    bool operator==(const CellRun&) const = default;
};

// Whether two cells look alike: the same character, background, bold and underline, and the
// same foreground where it shows (a space that is not underlined shows none). With
// backgroundOnly, the background alone decides.
bool looksAlike(const Cell& a, const Cell& b, bool backgroundOnly);

// The runs of the area that holds (col, row) within columns 1..maxWidth of grid: every cell
// 4-connected to it that looks like it. Each cell is in exactly one run; runs come row by row
// as they are found.
std::vector<CellRun> fillArea(const Grid& grid, int maxWidth, int col, int row,
                              bool backgroundOnly);

} // namespace quarnasc
