// New and Open as changes to the editor state: what the window and quarnasc-convert both do to
// the model, with nothing painted.
#pragma once

#include "codetext/ansireader.h"
#include "codetext/readreport.h"
#include "codetext/textencoding.h"
#include "document/chunksource.h"
#include "model/change.h"
#include "model/editorstate.h"

#include <functional>
#include <optional>
#include <string>

namespace quarnasc {

// A new drawing: 80 x 51, every cell blank, the cursor and the current colours at the start.
Change newDrawing(EditorState& state);

// How a drawing's text was read.
struct TextRead {
    TextEncoding encoding = TextEncoding::Windows1252;
    // What the text had that the drawing could not hold as it was.
    ReadReport report;
    // Why reading failed; nothing when it did not.
    std::optional<std::string> error;
    // Whether the reading was stopped before its end (see openDrawing's goOn).
    bool stopped = false;
};

// Replaces the drawing with the one that source holds, sized to it (at least 80 x 51, within the
// largest canvas): its lines from row 0 in the encoding the text has, read until the largest
// canvas is full or the input ends; the
// cursor and colours go to the start. When reading fails, read.error says why, the lines laid
// so far stay, the cursor is at the start and the current colours are kept. goOn, when given, is
// asked after each piece read with the size of the drawing so far; when it says no, reading
// stops there, the drawing stays as it was and read.stopped is set.
Change openDrawing(EditorState& state, ChunkSource& source, TextRead& read,
                   const std::function<bool(CanvasSize)>& goOn = {});

// ANSI art read into a new drawing of its size, replacing the drawing whole as Open does; the
// art's SAUCE record and what reading left out are in art (its grid is moved out).
Change importAnsi(EditorState& state, std::string_view bytes, AnsiDrawing& art);

} // namespace quarnasc
