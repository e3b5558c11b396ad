// Selection geometry, Copy's row encoding and Paste's line laying.
#include "clipboard/clipboard.h"

#include "codetext/controlcodes.h"
#include "codetext/drawingreader.h"
#include "codetext/encoder.h"

#include <algorithm>
#include <functional>

namespace quarnasc {

// Turns a pixel box into a cell range, cells into UTF-8 text, and text back into cells. Copy runs
// from copyText through selectedCells to copyCells. Both pastes give layInto a lambda that plays
// the text through a DrawingReader into a recorder, and return the Change it collects. They start
// from the cursor in EditorState, which pastedata moves and pasteBlock leaves alone. Columns count
// from 1 and rows from 0.
SelectionBox selectionFromRelease(const EditorState& state, const SelectionBox& before, int x,
                                  int y) {
    SelectionBox box;
    box.left = state.findx(state.curCol, state.curRow);
    box.top = state.curRow * state.lineHeight;
    const int pointerRow = state.getycoord(y);
    box.width = x - box.left;
    box.height = (pointerRow - state.curRow + 1) * state.lineHeight;
    box.shown = (box.width > 0 && box.height > 0) || before.shown;
    return box;
}

std::optional<CellRange> selectedCells(const EditorState& state, const SelectionBox& box) {
    const int firstRow = std::max(state.getycoord(box.top), 0);
    // The - 1 asks for the last pixel inside the box; the one after it belongs to the next row,
    // which would then be selected too.
    const int lastRow = std::min(state.getycoord(box.top + box.height - 1), state.lastRow());
    if (box.width <= 0 || box.height <= 0 || firstRow > state.lastRow()) {
        return std::nullopt;
    }
    // The left edge is measured in the first row and the right edge in the last one. A box too
    // narrow to take in a cell ends with firstCol above lastCol and selects nothing.
    const int firstCol = box.left <= 0 ? 1 : state.Getxcoord(box.left, firstRow) + 1;
    const int lastCol = state.Getxcoord(box.left + box.width, lastRow);
    if (firstCol > lastCol || firstRow > lastRow) {
        return std::nullopt;
    }
    return CellRange{firstCol, lastCol, firstRow, lastRow};
}

std::string copyText(const EditorState& state, const SelectionBox& box) {
    const auto range = selectedCells(state, box);
    return range ? copyCells(state, *range) : std::string();
}

std::string copyCells(const EditorState& state, const CellRange& cells) {
    EncodeOptions options;
    options.encoding = TextEncoding::Utf8;
    std::string text;
    // A blank row writes its line once a row below it writes one.
    int blankRowsAbove = 0;
    for (int row = cells.top; row <= cells.bottom; ++row) {
        const auto line =
            encoderow(state.Grid, state.maxWidth, row, cells.first, cells.last, options);
        if (!line) {
            ++blankRowsAbove;
            continue;
        }
        // Rows blank, art, blank, art give four lines, while art, blank, blank give one: blank
        // rows at the end are counted but no later row writes them.
        for (; blankRowsAbove > 0; --blankRowsAbove) {
            text += lineForClients("");
            text += static_cast<char>(LineFeed);
        }
        text += lineForClients(*line);
        text += static_cast<char>(LineFeed);
    }
    // Paste takes a byte-order mark at the start of the text for no character, as Open does.
    keepLeadingByteOrderMark(text);
    return text;
}

namespace {

// Lays text with lay, which writes through the recorder it is given. With
// transparent blanks, the blank cells it laid are then written back as they were, and the record
// leaves them out: the cost is that of the paste, whatever the drawing's size.
Change layInto(EditorState& state, bool transparentBlanks,
               const std::function<void(GridWriter& writer)>& lay) {
    ChangeRecorder record(state);
    lay(record);
    if (!transparentBlanks) {
        return record.finish();
    }
    // A copy, because the loop writes through the same record that it reads from.
    const std::vector<CellChange> laid = record.cells();
    for (const CellChange& cell : laid) {
        if (isBlankLook(cell.after)) {
            record.set(cell.col, cell.row, cell.before);
        }
    }
    Change change = record.finish();
    // The cells written back are still in the record with equal before and after, and are dropped
    // here so that the change names only what differs.
    std::erase_if(change.cells, [](const CellChange& cell) { return cell.before == cell.after; });
    return change;
}

} // namespace

Change pastedata(EditorState& state, std::string_view text, ReadReport* report,
                 bool transparentBlanks) {
    // Leaves before the reader is made, so the cursor stays and report is not written.
    if (text.empty()) {
        return ChangeRecorder(state).finish();
    }
    return layInto(state, transparentBlanks, [&](GridWriter& writer) {
        DrawingReader reader(writer, state.maxWidth, state.curRow, state.curCol);
        reader.setEncoding(TextEncoding::Utf8);
        // Has to be set before feed, which lays the lines. A line that filled its row has
        // nextColumn past maxWidth, and nothing is added.
        reader.setLineLaid([&](int row, const DecodeResult& end) {
            for (int col = end.nextColumn; col <= state.maxWidth; ++col) {
                writer.putchar(col, row, Space, end.fg, end.bg);
            }
        });
        reader.feed(text);
        reader.finish();
        if (report != nullptr) {
            *report = reader.report();
        }
        // Without this, lastPasted would fall on the row above the cursor.
        if (reader.linesLaid() == 0) {
            return;
        }
        // state.curRow is still the starting row here: three lines from row 5 end on row 7.
        const int lastPasted = state.curRow + reader.linesLaid() - 1;
        int lastCharacter = state.maxWidth;
        // Runs inside lay, before layInto puts back what transparent blanks covered, so it sees
        // the pasted spaces and not the old cells. Spaces at the end of the text are skipped like
        // the filling, and a row of spaces alone puts the cursor in column 1.
        while (lastCharacter >= 1 && state.Grid(lastCharacter, lastPasted).ch == Space) {
            --lastCharacter;
        }
        if (lastCharacter < state.maxWidth) {
            state.curCol = lastCharacter + 1;
            state.curRow = lastPasted;
        } else {
            state.curCol = 1;
            // A full last line sends the cursor to the next row, or keeps it on the last row when
            // there is none below.
            state.curRow = std::min(lastPasted + 1, state.lastRow());
        }
    });
}

Change pasteBlock(EditorState& state, std::string_view text, ReadReport* report,
                  bool transparentBlanks) {
    return layInto(state, transparentBlanks, [&](GridWriter& writer) {
        DrawingReader reader(writer, state.maxWidth, state.curRow, state.curCol);
        reader.setEncoding(TextEncoding::Utf8);
        // Later lines would otherwise start at column 1, as in pastedata. No setLineLaid is given,
        // so cells past a line's end are not filled.
        reader.setLaterLinesColumn(state.curCol);
        reader.feed(text);
        reader.finish();
        if (report != nullptr) {
            *report = reader.report();
        }
    });
}

} // namespace quarnasc
