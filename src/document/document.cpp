// New and Open: the reset and the read, recorded.
#include "document/document.h"

#include "codetext/drawingreader.h"
#include "model/gridwriter.h"

namespace quarnasc {
namespace {

void clearDrawing(EditorState& state, ChangeRecorder& record) {
    state.maxWidth = MaxColumns;
    record.cleargrid(state.maxWidth);
}

Change finishWhole(ChangeRecorder& record) {
    Change change = record.finish();
    change.wholeDrawing = true;
    return change;
}

} // namespace

Change newDrawing(EditorState& state) {
    ChangeRecorder record(state);
    clearDrawing(state, record);
    state.resetCursorAndColours();
    return finishWhole(record);
}

Change openDrawing(EditorState& state, ChunkSource& source, TextRead& read) {
    ChangeRecorder record(state);
    clearDrawing(state, record);
    state.curCol = StartColumn;
    state.curRow = StartRow;
    EncodingDetectingReader reader(state.maxWidth);
    read.error = readChunks(source, [&](std::string_view chunk) { return reader.feed(chunk); });
    if (!read.error) {
        reader.finish();
        state.resetCursorAndColours();
    }
    // The reading was laid aside; the drawing takes its cells through the record.
    for (int row = 0; row <= LastRow; ++row) {
        for (int col = 1; col <= state.maxWidth; ++col) {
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
