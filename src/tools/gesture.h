// The drawing tools as gestures in cell coordinates: a press, moves and a release draw a preview
// above the drawing, each step reporting the cells it changed so that the window paints them,
// and finish() writes the whole gesture into the drawing as one change record. A fill has no
// preview: it writes the drawing at its press, made whole inside one edit.
#pragma once

#include "model/change.h"
#include "model/editorstate.h"
#include "tools/ink.h"
#include "tools/mirror.h"
#include "tools/preview.h"
#include "tools/shapes.h"

#include <optional>
#include <vector>

namespace quarnasc {

// Where the pointer is for a tool: a cell (which may lie outside the drawing while a drag goes
// past its edge) and whether the pointer is in the cell's lower half.
struct ToolPoint {
    CellPoint cell;
    bool lowerHalf = false;

    bool operator==(const ToolPoint&) const = default;
};

// The tool point under pixel (x, y) of the drawing surface; beyond the drawing the cells go on
// at the plain cell width and the line height.
ToolPoint toolPointAt(const EditorState& state, int x, int y);

// The cell the current character, colours and attributes make.
Cell currentInk(const EditorState& state);

// Takes the cell's character, colours, bold and underline into the current ones. False when
// (col, row) is not a cell of the drawing.
bool pickColours(EditorState& state, int col, int row);

// The two colours a cell shows in its upper and lower half, as half-block drawing reads it:
// ▀ and ▄ show their foreground in one half and their background in the other, █ its
// foreground in both, any other character its background in both.
struct HalfColours {
    std::uint8_t upper = DefaultColor;
    std::uint8_t lower = DefaultColor;
};
HalfColours halfColoursOf(const Cell& cell);
// The cell that shows the two colours: a blank when both are Default, █ when they are one
// colour, else ▀ with the upper colour in front (▄ when the upper half is Default, so that
// Default stays a background). Bold and underline are off.
Cell halfBlockCell(HalfColours colours);

// One gesture of a drawing tool, from the press to the release. Construct it at the press and
// keep it until the release or Escape.
class ToolGesture {
  public:
    // secondary: the right button, which paints with the background colour.
    ToolGesture(EditorState& state, Tool tool, const ToolOptions& options, bool secondary);

    // Each step returns the cells whose look it changed, to be painted, but a fill's: it writes
    // the whole area into the drawing at the press, and finish() gives its record. constrain is
    // Shift: 45-degree lines, squares and circles.
    std::vector<CellChange> press(ToolPoint at, bool constrain);
    std::vector<CellChange> move(ToolPoint at, bool constrain);
    // The last step; finish() then writes the gesture.
    std::vector<CellChange> release(ToolPoint at, bool constrain);
    // Takes back the whole preview; finish() then changes nothing.
    std::vector<CellChange> cancel();
    // Writes the gesture into the drawing; returns its record, cells written and put back left
    // out.
    Change finish();
    // What the preview shows above the drawing.
    const Overlay& preview() const { return preview_; }
    std::vector<CellPoint> previewPlaces() const { return preview_.heldPlaces(); }

  private:
    // Draws the shape of the gesture from start_ to at, the preview of a line, rectangle or
    // ellipse in place of the one before.
    void drawShape(ToolPoint at, bool constrain);
    // The step to at from the last point: a stroke's stretch, or the shape drawn anew.
    void drawTo(ToolPoint at, bool constrain);
    void stroke(ToolPoint from, ToolPoint to);
    void fill(ToolPoint at);
    // A point of the tool's own field: a cell, or with half blocks a half cell (rows counted in
    // halves).
    CellPoint fieldPoint(ToolPoint at) const;
    void plot(CellPoint point);
    void plotCell(CellPoint cell, bool flipLeftRight, bool flipTopBottom);
    void plotHalf(CellPoint half);
    // The stamp with its centre cell at centre, each cell through the masks (and mirrored).
    void plotStamp(CellPoint centre);
    bool inDrawing(int col, int row) const;

    EditorState& state_;
    Tool tool_;
    ToolOptions options_;
    Cell ink_;
    std::uint8_t halfColour_;
    double axisCol_;
    double axisRow_;
    PreviewWriter preview_;
    std::optional<ToolPoint> start_;
    ToolPoint last_;
    bool constrained_ = false;
    bool stamping_ = false;
};

} // namespace quarnasc
