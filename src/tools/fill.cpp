// Which cells a fill takes.
#include "tools/fill.h"

#include <algorithm>

namespace quarnasc {

// Chooses the cells of a fill by how they look: fillArea copies the clicked cell, and fillRuns
// spreads from it over the neighbours that looksAlike matches to that copy.
bool looksAlike(const Cell& a, const Cell& b, bool backgroundOnly) {
    if (backgroundOnly) {
        return a.bg == b.bg;
    }
    return a.ch == b.ch && a.bg == b.bg && (a.bold != 0) == (b.bold != 0) &&
           (a.underline != 0) == (b.underline != 0) &&
           (a.fg == b.fg || (!showsForeground(a) && !showsForeground(b)));
}

std::vector<CellRun> fillArea(const Grid& grid, int maxWidth, int col, int row,
                              bool backgroundOnly) {
    // Capped at the grid's own columns, since the test reads grid(c, r) without checking.
    const int width = std::min(maxWidth, grid.columns());
    if (!grid.contains(col, row)) {
        return {};
    }
    const Cell target = grid(col, row);
    return fillRuns(width, grid.rows(), col, row,
                    [&](int c, int r) { return looksAlike(grid(c, r), target, backgroundOnly); });
}

} // namespace quarnasc
