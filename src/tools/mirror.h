// Mirroring for symmetric drawing and for flipping a selection: one table of character pairs
// that turn into each other left-right (▌ ▐, / \, ┌ ┐ ...) or top-bottom (▀ ▄, ┌ └ ...), and
// the places a point mirrors to.
#pragma once

#include "tools/shapes.h"

#include <vector>

namespace quarnasc {

// The character seen in a mirror held beside it (left-right) or under it (top-bottom); a
// character with no mirrored form is itself.
char32_t mirroredLeftRight(char32_t ch);
char32_t mirroredTopBottom(char32_t ch);

// Where a stroke at a point is drawn again: the point mirrored about the column axis (left-right)
// and the row axis (top-bottom), each with whether its character flips each way. The axes may
// fall between two cells (axis 40.5 mirrors column 40 onto 41).
struct MirroredPoint {
    CellPoint point;
    bool flipLeftRight = false;
    bool flipTopBottom = false;

    bool operator==(const MirroredPoint&) const = default;
};
std::vector<MirroredPoint> mirroredPoints(CellPoint at, Mirror mirror, double axisCol,
                                          double axisRow);

} // namespace quarnasc
