// New and Open: the drawing replaced whole, recorded as both grids.
#include "document/drawingfiles.h"

#include "codetext/drawingreader.h"
#include "model/gridwriter.h"

#include <memory>

namespace quarnasc {

// Builds each new drawing complete before the editor state sees it, then swaps it in through
// replaceGrid and returns that call's record. Opening feeds the source piece by piece to a reader
// that finds the encoding, and a refusal from goOn leaves before the swap.
Change newDrawing(EditorState& state) {
    Change change =
        replaceGrid(state, std::make_shared<const Grid>(), DefaultColumns, {StartColumn, StartRow});
    state.resetCursorAndColours();
    return change;
}

Change openDrawing(EditorState& state, ChunkSource& source, TextRead& read,
                   const std::function<bool(CanvasSize)>& goOn) {
    EncodingDetectingReader reader;
    read.error = readChunks(source, [&](std::string_view chunk) {
        const bool more = reader.feed(chunk);
        // goOn is asked even after the piece that fills the drawing, and its refusal wins over
        // everything read so far.
        read.stopped = goOn && !goOn(drawingSizeFor(reader.size()));
        return more && !read.stopped;
    });
    if (read.stopped) {
        return {};
    }
    if (!read.error) {
        reader.finish();
    }
    read.encoding = reader.encoding();
    read.report = reader.report();
    // The reading was laid aside; the drawing takes it whole, and the record keeps both grids.
    auto drawn = std::make_shared<const Grid>(reader.takeDrawing());
    // Taken before the call below: once drawn is moved from, it no longer points to a grid to ask.
    const int width = drawn->columns();
    Change change = replaceGrid(state, std::move(drawn), width, {StartColumn, StartRow});
    if (!read.error) {
        state.resetCursorAndColours();
    }
    return change;
}

Change importAnsi(EditorState& state, std::string_view bytes, AnsiDrawing& art) {
    art = readAnsi(bytes);
    auto drawn = std::make_shared<const Grid>(std::move(art.grid));
    // art.grid was moved out above, so the width comes from art.width.
    Change change = replaceGrid(state, std::move(drawn), art.width, {StartColumn, StartRow});
    state.resetCursorAndColours();
    return change;
}

} // namespace quarnasc
