// New and Open: the reset and the read, recorded.
#include "document/document.h"

#include "codetext/drawingreader.h"
#include "model/gridwriter.h"

#include <algorithm>

namespace quarnasc {
namespace {

// Blanks the drawing and gives it a size: every cell that was not blank is recorded, hidden
// columns too, so that undo brings the old drawing back whole.
void clearDrawing(EditorState& state, ChangeRecorder& record, CanvasSize size) {
    record.cleargrid(state.Grid.columns());
    record.resize(size.columns, size.rows);
    state.maxWidth = size.columns;
}

Change finishWhole(ChangeRecorder& record) {
    Change change = record.finish();
    change.wholeDrawing = true;
    return change;
}

} // namespace

Change newDrawing(EditorState& state) {
    ChangeRecorder record(state);
    clearDrawing(state, record, CanvasSize{});
    state.resetCursorAndColours();
    return finishWhole(record);
}

Change openDrawing(EditorState& state, ChunkSource& source, TextRead& read) {
    ChangeRecorder record(state);
    EncodingDetectingReader reader;
    read.error = readChunks(source, [&](std::string_view chunk) { return reader.feed(chunk); });
    if (!read.error) {
        reader.finish();
    }
    clearDrawing(state, record, drawingSizeFor(reader.size()));
    state.curCol = StartColumn;
    state.curRow = StartRow;
    if (!read.error) {
        state.resetCursorAndColours();
    }
    // The reading was laid aside; the drawing takes its cells through the record.
    const int rows = std::min(state.rows(), reader.grid().rows());
    const int columns = std::min(state.maxWidth, reader.grid().columns());
    for (int row = 0; row < rows; ++row) {
        for (int col = 1; col <= columns; ++col) {
            if (reader.grid()(col, row) != BlankCell) {
                record.set(col, row, reader.grid()(col, row));
            }
        }
    }
    read.encoding = reader.encoding();
    read.report = reader.report();
    return finishWhole(record);
}

} // namespace quarnasc
