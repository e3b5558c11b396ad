// A record of one change to a drawing: the cells it wrote with their values before and after,
// and the cursor and drawing width before and after. Painting, undo and redo work from it.
#pragma once

#include "model/cell.h"

#include <vector>

namespace quarnasc {

struct CellChange {
    int col = 1;
    int row = 0;
    Cell before;
    Cell after;

    bool operator==(const CellChange&) const = default;
};

struct CursorPosition {
    int col = 1;
    int row = 0;

    bool operator==(const CursorPosition&) const = default;
};

struct Change {
    // Each cell written, once, in the order of its first write; after is its last value.
    std::vector<CellChange> cells;
    CursorPosition cursorBefore;
    CursorPosition cursorAfter;
    int widthBefore = MaxColumns;
    int widthAfter = MaxColumns;
    // A new drawing replaced the old one: the whole surface is painted afresh.
    bool wholeDrawing = false;

    bool changesDrawing() const { return !cells.empty() || widthBefore != widthAfter; }
};

} // namespace quarnasc
