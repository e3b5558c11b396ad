// New and Open as changes to the editor state: what the window and quarnasc-convert both do to
// the model, with nothing painted.
#pragma once

#include "document/chunksource.h"
#include "model/change.h"
#include "model/editorstate.h"

#include <optional>
#include <string>

namespace quarnasc {

// A new drawing: width 80, every cell blank, the cursor and the current colours at the start.
Change newDrawing(EditorState& state);

// Replaces the drawing with the one that source holds: width 80, a blank grid, then its lines
// from row 0, read until the grid is full or the input ends; the cursor and colours go to the
// start. When reading fails, error says why, the lines laid so far stay, the cursor is at the
// start and the current colours are kept.
Change openDrawing(EditorState& state, ChunkSource& source, std::optional<std::string>& error);

} // namespace quarnasc
