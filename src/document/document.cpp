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
    Change change;
    change.wholeDrawing = true;
    change.cursorBefore = {state.curCol, state.curRow};
    change.widthBefore = state.maxWidth;
    change.sizeBefore = {state.Grid.columns(), state.Grid.rows()};
    change.gridBefore = std::make_shared<const Grid>(state.Grid);

    EncodingDetectingReader reader;
    read.error = readChunks(source, [&](std::string_view chunk) { return reader.feed(chunk); });
    if (!read.error) {
        reader.finish();
    }
    // The reading was laid aside; the drawing takes it whole, and the record keeps both grids.
    auto drawn = std::make_shared<const Grid>(reader.drawing());
    GridWriter(state.Grid, GridWriter::Record::Unrecorded).replaceAll(*drawn);
    state.maxWidth = drawn->columns();
    state.curCol = StartColumn;
    state.curRow = StartRow;
    if (!read.error) {
        state.resetCursorAndColours();
    }
    read.encoding = reader.encoding();
    read.report = reader.report();

    change.gridAfter = std::move(drawn);
    change.cursorAfter = {state.curCol, state.curRow};
    change.widthAfter = state.maxWidth;
    change.sizeAfter = {state.Grid.columns(), state.Grid.rows()};
    return change;
}

} // namespace quarnasc
