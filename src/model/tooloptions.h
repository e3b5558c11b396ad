// The tools' choices as one person makes them: which tool, and how the tools draw (masks, brush,
// shapes, half blocks, fill by background, mirroring). Values of UserState, which the tool bar
// sets and each gesture reads.
#pragma once

#include "model/cell.h"

#include <memory>
#include <optional>
#include <vector>

namespace quarnasc {

// A cell's place: column (from 1) and row (from 0).
struct CellPoint {
    int col = 1;
    int row = 0;

    bool operator==(const CellPoint&) const = default;
};

// Which parts of its ink a tool writes into a cell.
struct Masks {
    bool character = true;
    bool foreground = true;
    bool background = true;
    bool attributes = true; // bold and underline

    bool operator==(const Masks&) const = default;
};

enum class Mirror { Off, LeftRight, TopBottom, Both };

// A block of cells the Brush paints as its tip (a stamp), row by row, width x height.
struct Stamp {
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;

    const Cell& at(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
};

// Run is the click that recolours a run of a row (the editor's placechar); Eyedropper only
// reads, and Select marks cells; the others draw.
enum class Tool {
#define QUARNASC_TOOL(name, ...) name,
#include "model/toollist.h"
#undef QUARNASC_TOOL
};

// The switches of the tool bar that say how a tool draws.
struct ToolOptions {
    Masks masks;
    int brushSize = 1; // 1..9, for the brush and the eraser
    bool roundBrush = false;
    bool filledShapes = false; // rectangles and ellipses
    bool halfBlocks = false;   // draw at twice the rows with half blocks
    bool fillBackgroundOnly = false;
    // Blank cells (isBlankLook) of a block moved, pasted or stamped leave the art under them.
    bool transparentBlanks = false;
    // The Brush's tip when it paints a block of cells (Edit > Use Selection as Brush); none: the
    // plain brush. Shared: gestures take a copy of the options.
    std::shared_ptr<const Stamp> stamp;
    Mirror mirror = Mirror::Off;
    // The cell whose centre the mirror's axes go through; none: the drawing's centre.
    std::optional<CellPoint> mirrorAxis;
};

} // namespace quarnasc
