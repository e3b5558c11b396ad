// The drawing font with its measured metrics, and the drawing rendered as a picture by the
// same painting code as the window.
#pragma once

#include "model/editorstate.h"

#include <QFont>
#include <QImage>

namespace quarnasc {

// "DejaVu Sans Mono" at 13 pixels, which measures 8 x 15.
QFont drawingFont();

// Sets charWidth, boldCharWidth and lineHeight of state from the drawing font, measured.
void measureDrawingFont(EditorState& state);

// The drawing as the editor shows it, without the cursor: its cells on a white canvas as wide
// as its widest row and 51 rows high, each pixel made a scale x scale square (scale 1 to 6).
// state needs its metrics measured.
QImage renderDrawing(const EditorState& state, int scale);

} // namespace quarnasc
