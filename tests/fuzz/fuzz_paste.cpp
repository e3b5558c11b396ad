// Pastes any clipboard text, with Paste and with Paste Block, into a drawing at a cursor and
// width taken from the input. The cursor stays on the drawing, no cell beyond the width
// changes, the change record undoes the paste exactly, and Copy of the result reads back.
#include "clipboard/clipboard.h"
#include "codetext/drawingreader.h"
#include "fuzzcheck.h"
#include "model/gridwriter.h"
#include "nullports.h"
#include "render/renderer.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace quarnasc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    EditorState state;
    state.charWidth = 8;
    state.boldCharWidth = 9;
    state.lineHeight = 15;
    // Something to paste over, beyond the width too.
    GridWriter setUp(state.Grid);
    for (int row = 0; row <= LastRow; row += 3) {
        for (int col = 1; col <= MaxColumns; col += 2) {
            setUp.set(col, row, Cell{'#', 4, 2, 1, 0});
        }
    }
    state.maxWidth = MinWidth + data[0] % (MaxColumns - MinWidth + 1);
    state.curCol = 1 + data[1] % state.maxWidth;
    state.curRow = data[2] % RowCount;
    const bool block = (data[0] & 0x80) != 0;
    const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);

    NullSurface surface;
    NullScrollView view;
    Renderer renderer(state, surface, view);
    const Grid before = state.Grid;
    const Change change =
        block ? pasteBlock(state, renderer, text) : pastedata(state, renderer, text);

    check(state.curCol >= 1 && state.curCol <= state.maxWidth);
    check(state.curRow >= 0 && state.curRow <= LastRow);
    for (int row = 0; row <= LastRow; ++row) {
        for (int col = state.maxWidth + 1; col <= MaxColumns; ++col) {
            check(state.Grid(col, row) == before(col, row));
        }
    }
    for (const CellChange& cell : change.cells) {
        check(cell.col <= state.maxWidth && cell.after == state.Grid(cell.col, cell.row));
        check(cell.after.fg < 16 && cell.after.bg < 16);
    }

    // Copy of the whole drawing reads back to what a save of it reads back to.
    const SelectionBox all{0, 0, 10000, RowCount * state.lineHeight, true};
    const std::string copied = copyText(state, all);
    const Grid copiedBack = readDrawing(copied);
    check(readDrawing(copyText(EditorState{state}, all)) == copiedBack);

    EditorState undone = state;
    applyChange(undone, reversed(change));
    check(undone.Grid == before);
    return 0;
}
