// Cell geometry of the editor state, and its start position and colours.
#include "model/editorstate.h"

namespace quarnasc {

int EditorState::cellWidth(int col, int row) const {
    return Grid(col, row).bold != 0 ? boldCharWidth : charWidth;
}

int EditorState::findx(int col, int row) const {
    int sum = 0;
    for (int i = 1; i < col && i <= maxWidth; ++i) {
        sum += cellWidth(i, row);
    }
    return sum;
}

int EditorState::Getxcoord(int x, int row) const {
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

void EditorState::resetCursorAndColours() {
    curCol = StartColumn;
    curRow = StartRow;
    fgIndex = StartForeground;
    bgIndex = StartBackground;
}

} // namespace quarnasc
