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
    EncodingDetectingReader reader;
    read.error = readChunks(source, [&](std::string_view chunk) { return reader.feed(chunk); });
    if (!read.error) {
        reader.finish();
    }
    read.encoding = reader.encoding();
    read.report = reader.report();
    // The reading was laid aside; the drawing takes it whole, and the record keeps both grids.
    auto drawn = std::make_shared<const Grid>(reader.drawing());
    const int width = drawn->columns();
    Change change = replaceGrid(state, std::move(drawn), width, {StartColumn, StartRow});
    if (!read.error) {
        state.resetCursorAndColours();
    }
    return change;
}

} // namespace quarnasc
