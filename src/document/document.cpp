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

Change openDrawing(EditorState& state, ChunkSource& source, std::optional<std::string>& error) {
    ChangeRecorder record(state);
    clearDrawing(state, record);
    state.curCol = StartColumn;
    state.curRow = StartRow;
    DrawingReader reader(record, state.maxWidth);
    error = readChunks(source, [&](std::string_view chunk) { return reader.feed(chunk); });
    if (!error) {
        reader.finish();
        state.resetCursorAndColours();
    }
    return finishWhole(record);
}

} // namespace quarnasc
