// Cell geometry of the editor state, and its start position and colours.
#include "model/editorstate.h"

#include <algorithm>

namespace quarnasc {

int EditorState::cellWidth(int col, int row) const {
    return Grid(col, row).bold != 0 ? boldCharWidth : charWidth;
}

// With a font whose bold is as wide as its plain style (the drawing font's is), every cell is
// charWidth wide and a column's x is computed directly; otherwise the row is walked.
int EditorState::findx(int col, int row) const {
    if (boldCharWidth == charWidth) {
        return (std::clamp(col, 1, maxWidth + 1) - 1) * charWidth;
    }
    int sum = 0;
    for (int i = 1; i < col && i <= maxWidth; ++i) {
        sum += cellWidth(i, row);
    }
    return sum;
}

int EditorState::Getxcoord(int x, int row) const {
    if (boldCharWidth == charWidth && charWidth > 0) {
        // The column whose right edge is the first at or beyond x.
        const int reached = x <= 0 ? 0 : (x + charWidth - 1) / charWidth;
        return std::clamp(reached, 1, std::max(1, maxWidth));
    }
    int sum = 0;
    int i = 1;
    while (x > sum && i <= maxWidth) {
        sum += cellWidth(i, row);
        ++i;
    }
    return i <= 1 ? 1 : i - 1;
}

int EditorState::getycoord(int y) const {
    return y / lineHeight;
}

void UserState::resetCursorAndColours() {
    curCol = StartColumn;
    curRow = StartRow;
    fgIndex = StartForeground;
    bgIndex = StartBackground;
}

} // namespace quarnasc
