// Pastes any clipboard text, with Paste and with Paste Block, into a drawing at a cursor and
// width taken from the input. The cursor stays on the drawing, no cell beyond the width
// changes, the change record undoes the paste exactly, Copy of the result reads back, and
// neither Copy nor the terminal preview lets a control character out except the codes the
// text format writes. The drawing is as large as the paste can reach (at most a new drawing's
// 80 x 51), and the preview is made only when the first byte asks, so that a run costs what its
// input does.
#include "cli/ansipreview.h"
#include "clipboard/clipboard.h"
#include "codetext/controlcodes.h"
#include "codetext/drawingreader.h"
#include "codetext/encoder.h"
#include "fuzzcheck.h"
#include "model/gridwriter.h"
#include "nullports.h"
#include "render/renderer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace quarnasc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const bool block = (data[0] & 0x80) != 0;
    const bool previewed = (data[0] & 0x40) != 0;
    const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
    EditorState state;
    state.charWidth = 8;
    state.boldCharWidth = 9;
    state.lineHeight = 15;
    state.maxWidth = MinWidth + data[0] % (DefaultColumns - MinWidth + 1);
    state.curCol = 1 + data[1] % state.maxWidth;
    state.curRow = data[2] % DefaultRows;
    // Rows down to the paste's last line, or half as many below the cursor now and then so that
    // the bottom edge cuts it; a few columns beyond the width.
    auto below = static_cast<int>(
        std::min<std::ptrdiff_t>(std::count(text.begin(), text.end(), '\n'), DefaultRows));
    if ((data[2] & 0x80) != 0) {
        below /= 2;
    }
    const int columns = std::min(DefaultColumns, state.maxWidth + 4);
    const int rows = std::min(DefaultRows, state.curRow + 1 + below);
    state.Grid = Grid(columns, rows);
    // Something to paste over, beyond the width too.
    GridWriter setUp(state.Grid);
    for (int row = 0; row < rows; row += 3) {
        for (int col = 1; col <= columns; col += 2) {
            setUp.set(col, row, Cell{'#', 4, 2, 1, 0});
        }
    }

    NullSurface surface;
    NullScrollView view;
    Renderer renderer(state, surface, view);
    const Grid before = state.Grid;
    const Change change = block ? pasteBlock(state, text) : pastedata(state, text);
    renderer.show(change);

    check(state.curCol >= 1 && state.curCol <= state.maxWidth);
    check(state.curRow >= 0 && state.curRow < rows);
    for (int row = 0; row < rows; ++row) {
        for (int col = state.maxWidth + 1; col <= columns; ++col) {
            check(state.Grid(col, row) == before(col, row));
        }
    }
    for (const CellChange& cell : change.cells) {
        check(cell.col <= state.maxWidth && cell.after == state.Grid(cell.col, cell.row));
        check(isCellColor(cell.after.fg) && isCellColor(cell.after.bg));
    }

    // Copy of the whole drawing within its width reads back to the same cells.
    const SelectionBox all{0, 0, 10000, rows * state.lineHeight, true};
    const std::string copied = copyText(state, all);
    EditorState pastedBack;
    pastedBack.charWidth = state.charWidth;
    pastedBack.boldCharWidth = state.boldCharWidth;
    pastedBack.lineHeight = state.lineHeight;
    pastedBack.maxWidth = state.maxWidth;
    pastedBack.Grid = Grid(columns, rows);
    pasteBlock(pastedBack, copied);
    for (int row = 0; row < rows; ++row) {
        for (int col = 1; col <= state.maxWidth; ++col) {
            const Cell& a = state.Grid(col, row);
            const Cell& b = pastedBack.Grid(col, row);
            // A blank cell's look is not copied; everything else is.
            check(a == b || (isBlankForText(a) && b == BlankCell));
        }
    }

    for (std::size_t i = 0; i < copied.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(copied[i]);
        check(b >= 0x20
                  ? b != 0x7F
                  : b == BoldCode || b == ColourCode || b == UnderlineCode || b == ResetCode ||
                        b == ReverseCode || b == CarriageReturn || b == LineFeed);
        // Pasted text is UTF-8, where a C1 control is a control: none comes back out.
        check(!(b == 0xC2 && i + 1 < copied.size() &&
                static_cast<std::uint8_t>(copied[i + 1]) <= 0x9F));
    }
    // The preview's own sequences are CSI ... m; nothing else may reach the terminal.
    const std::string preview = previewed ? ansiPreview(state.Grid) : std::string();
    for (std::size_t i = 0; i < preview.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(preview[i]);
        if (b == 0x1B) {
            check(i + 1 < preview.size() && preview[i + 1] == '[');
            i = preview.find('m', i);
            check(i != std::string::npos);
            continue;
        }
        check(b == '\n' || (b >= 0x20 && b != 0x7F));
        // No C1 control in UTF-8 either (0xC2 0x80..0x9F).
        check(!(b == 0xC2 && i + 1 < preview.size() &&
                static_cast<std::uint8_t>(preview[i + 1]) <= 0x9F));
    }

    EditorState undone = state;
    applyChange(undone, reversed(change));
    check(undone.Grid == before);
    return 0;
}
