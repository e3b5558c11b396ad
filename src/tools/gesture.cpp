// Tool gestures: strokes, shape previews, fills and half blocks, written through one recorder.
#include "tools/gesture.h"

#include "tools/fill.h"

#include <algorithm>
#include <utility>

namespace quarnasc {
namespace {

// Turns pointer positions into cell writes, which all go through preview_. press, move and release
// lead to drawTo, or to fill for the Fill tool's press, and these work out points in the tool's
// field. plot mirrors the points of strokes and shapes, while fill mirrors its starting points
// instead; plotCell and plotHalf drop what lies outside the drawing. With half blocks, cell row r
// is field rows 2r and 2r + 1. press has to come first because it sets start_; release and cancel
// clear it, and finish then gives the record.
constexpr char32_t UpperHalfBlock = 0x2580;
constexpr char32_t LowerHalfBlock = 0x2584;

// Rounds down where plain division rounds towards zero: floorDiv(-1, 2) is -1, not 0. Without
// this, places just above the drawing would count as row 0.
int floorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

ToolPoint toolPointAt(const EditorState& state, int x, int y) {
    const int lineHeight = std::max(1, state.lineHeight);
    const int charWidth = std::max(1, state.charWidth);
    const int row = floorDiv(y, lineHeight);
    const bool lowerHalf = 2 * (y - row * lineHeight) >= lineHeight;
    // Columns are measured on the nearest row of the drawing.
    const int measured = std::clamp(row, 0, state.lastRow());
    int col = 1;
    if (x <= 0) {
        col = 1 - (-x) / charWidth;
    } else {
        const int rowEnd = state.findx(state.maxWidth + 1, measured);
        // Past the row's end the division rounds up: with cells 8 wide, 1 to 8 pixels beyond
        // rowEnd give maxWidth + 1, and 9 give maxWidth + 2.
        col = x <= rowEnd ? state.Getxcoord(x, measured)
                          : state.maxWidth + (x - rowEnd + charWidth - 1) / charWidth;
    }
    return {{col, row}, lowerHalf};
}

Cell currentInk(const EditorState& state) {
    return Cell{state.brushChar, state.fgIndex, state.bgIndex, state.boldOn, state.underlineOn};
}

// The bounds are checked before the grid is read, and a place outside leaves the current ink
// untouched.
bool pickColours(EditorState& state, int col, int row) {
    if (col < 1 || col > state.maxWidth || row < 0 || row > state.lastRow()) {
        return false;
    }
    const Cell& cell = state.Grid(col, row);
    state.brushChar = cell.ch;
    state.fgIndex = cell.fg;
    state.bgIndex = cell.bg;
    state.boldOn = cell.bold != 0 ? 1 : 0;
    state.underlineOn = cell.underline != 0 ? 1 : 0;
    return true;
}

HalfColours halfColoursOf(const Cell& cell) {
    switch (cell.ch) {
    case UpperHalfBlock:
        return {cell.fg, cell.bg};
    case LowerHalfBlock:
        return {cell.bg, cell.fg};
    case FullBlock:
        return {cell.fg, cell.fg};
    default:
        return {cell.bg, cell.bg};
    }
}

// The counterpart of halfColoursOf: reading a block cell made here gives the same two colours
// back, so plotHalf can change one half and keep the other. Upper 4 over lower Default makes ▀
// with foreground 4; the reverse makes ▄ with foreground 4.
Cell halfBlockCell(HalfColours colours) {
    if (colours.upper == colours.lower) {
        if (colours.upper == DefaultColor) {
            return BlankCell;
        }
        return Cell{FullBlock, colours.upper, DefaultColor, 0, 0};
    }
    if (colours.upper == DefaultColor) {
        return Cell{LowerHalfBlock, colours.lower, colours.upper, 0, 0};
    }
    return Cell{UpperHalfBlock, colours.upper, colours.lower, 0, 0};
}

ToolGesture::ToolGesture(EditorState& state, Tool tool, const ToolOptions& options, bool secondary)
    : state_(state), tool_(tool), options_(options), ink_(currentInk(state)),
      halfColour_(state.fgIndex),
      preview_(state,
               tool == Tool::Fill ? PreviewWriter::Mode::Direct : PreviewWriter::Mode::Preview) {
    // Tested before secondary, so the eraser writes blanks with either button.
    if (tool == Tool::Erase) {
        ink_ = BlankCell;
        halfColour_ = DefaultColor;
    } else if (secondary) {
        // Both colours are the background colour, and the character is a space.
        ink_ = Cell{Space, state.bgIndex, state.bgIndex, 0, 0};
        halfColour_ = state.bgIndex;
    }
    options_.brushSize = std::clamp(options_.brushSize, 1, 9);
    // The Brush's left button paints the stamp when there is one; the right paints as ever.
    stamping_ = tool == Tool::Brush && !secondary && options_.stamp != nullptr &&
                options_.stamp->width > 0 && options_.stamp->height > 0;
    if (options_.mirrorAxis) {
        axisCol_ = options_.mirrorAxis->col;
        axisRow_ = options_.mirrorAxis->row;
    } else {
        // The default axis is the middle of the drawing and may fall between cells: a width of 80
        // gives 40.5, between columns 40 and 41.
        axisCol_ = (1 + state.maxWidth) / 2.0;
        axisRow_ = state.lastRow() / 2.0;
    }
    if (options_.halfBlocks) {
        // Half rows: the upper half of row r is 2r, the lower 2r + 1.
        axisRow_ = 2 * axisRow_ + 0.5;
    }
}

CellPoint ToolGesture::fieldPoint(ToolPoint at) const {
    if (!options_.halfBlocks) {
        return at.cell;
    }
    return {at.cell.col, 2 * at.cell.row + (at.lowerHalf ? 1 : 0)};
}

bool ToolGesture::inDrawing(int col, int row) const {
    return col >= 1 && col <= state_.maxWidth && row >= 0 && row <= state_.lastRow();
}

// Strokes, shapes, stamps and mirrored points may all reach past the edge; they are clipped here,
// cell by cell. The character is flipped before the masks are applied.
void ToolGesture::plotCell(CellPoint cell, bool flipLeftRight, bool flipTopBottom) {
    if (!inDrawing(cell.col, cell.row)) {
        return;
    }
    Cell ink = ink_;
    if (flipLeftRight) {
        ink.ch = mirroredLeftRight(ink.ch);
    }
    if (flipTopBottom) {
        ink.ch = mirroredTopBottom(ink.ch);
    }
    preview_.write(cell.col, cell.row,
                   applyInk(preview_.cellAt(cell.col, cell.row), ink, options_.masks));
}

// Repaints one half and keeps the colour that the other half shows. A letter in the cell is
// replaced by a block, with its background colour in the other half. Half row -1 belongs to row -1
// and is dropped.
void ToolGesture::plotHalf(CellPoint half) {
    const int row = floorDiv(half.row, 2);
    if (!inDrawing(half.col, row)) {
        return;
    }
    HalfColours colours = halfColoursOf(preview_.cellAt(half.col, row));
    (half.row - 2 * row == 0 ? colours.upper : colours.lower) = halfColour_;
    preview_.write(half.col, row, halfBlockCell(colours));
}

void ToolGesture::plot(CellPoint point) {
    if (options_.mirror == Mirror::Off) {
        options_.halfBlocks ? plotHalf(point) : plotCell(point, false, false);
        return;
    }
    for (const MirroredPoint& m : mirroredPoints(point, options_.mirror, axisCol_, axisRow_)) {
        options_.halfBlocks ? plotHalf(m.point)
                            : plotCell(m.point, m.flipLeftRight, m.flipTopBottom);
    }
}

// Lends each stamp cell to ink_ so that plot paints it like ordinary ink, then puts ink_ and the
// half block option back for later steps. The offsets use whole division: a stamp 4 wide covers
// columns centre - 2 to centre + 1.
void ToolGesture::plotStamp(CellPoint centre) {
    const Stamp& stamp = *options_.stamp;
    const Cell plain = ink_;
    const bool halves = std::exchange(options_.halfBlocks, false); // a stamp is whole cells
    for (int y = 0; y < stamp.height; ++y) {
        for (int x = 0; x < stamp.width; ++x) {
            const Cell& cell = stamp.at(x, y);
            if (options_.transparentBlanks && isBlankLook(cell)) {
                continue;
            }
            ink_ = cell;
            plot({centre.col - stamp.width / 2 + x, centre.row - stamp.height / 2 + y});
        }
    }
    options_.halfBlocks = halves;
    ink_ = plain;
}

// Joins two pointer positions with a line of brush centres, so that a fast drag leaves no gaps.
// Stamps move by whole cells, even when half blocks are on.
void ToolGesture::stroke(ToolPoint from, ToolPoint to) {
    if (stamping_) {
        for (const CellPoint& centre : linePoints(from.cell, to.cell)) {
            plotStamp(centre);
        }
        return;
    }
    for (const CellPoint& centre : linePoints(fieldPoint(from), fieldPoint(to))) {
        if (options_.brushSize == 1) {
            plot(centre);
            continue;
        }
        for (const CellPoint& point :
             brushPoints(centre, options_.brushSize, options_.roundBrush)) {
            plot(point);
        }
    }
}

// Needs start_, which press sets before any drawing. The whole shape is computed again at each
// step, so one that shrinks leaves nothing of its larger self behind.
void ToolGesture::drawShape(ToolPoint at, bool constrain) {
    // The preview before goes first: every cell back as it was.
    preview_.restore();
    const CellPoint a = fieldPoint(*start_);
    CellPoint b = fieldPoint(at);
    std::vector<CellPoint> points;
    switch (tool_) {
    case Tool::Line:
        points = linePoints(a, constrain ? constrainedLine(a, b) : b);
        break;
    case Tool::Rectangle:
        points = rectanglePoints(a, constrain ? constrainedSquare(a, b) : b, options_.filledShapes);
        break;
    case Tool::Ellipse:
        points = ellipsePoints(a, constrain ? constrainedSquare(a, b) : b, options_.filledShapes);
        break;
    default:
        break;
    }
    for (const CellPoint& point : points) {
        plot(point);
    }
}

void ToolGesture::fill(ToolPoint at) {
    const CellPoint start = fieldPoint(at);
    std::vector<MirroredPoint> starts{{start, false, false}};
    if (options_.mirror != Mirror::Off) {
        starts = mirroredPoints(start, options_.mirror, axisCol_, axisRow_);
    }
    const Grid& grid = state_.Grid;
    const int width = std::min(state_.maxWidth, grid.columns());
    // Every area is found on the drawing as it was before the fill wrote any of them.
    std::vector<std::pair<MirroredPoint, std::vector<CellRun>>> areas;
    for (const MirroredPoint& from : starts) {
        if (!options_.halfBlocks) {
            areas.emplace_back(from, fillArea(grid, width, from.point.col, from.point.row,
                                              options_.fillBackgroundOnly));
            continue;
        }
        const auto colourAt = [&](int col, int half) {
            const HalfColours colours = halfColoursOf(grid(col, half / 2));
            return half % 2 == 0 ? colours.upper : colours.lower;
        };
        // colourAt reads the grid for the target colour before fillRuns could turn the start down,
        // so the start is checked here first.
        if (from.point.col < 1 || from.point.col > width || from.point.row < 0 ||
            from.point.row >= 2 * grid.rows()) {
            continue;
        }
        const std::uint8_t target = colourAt(from.point.col, from.point.row);
        areas.emplace_back(
            from, fillRuns(width, 2 * grid.rows(), from.point.col, from.point.row,
                           [&](int col, int half) { return colourAt(col, half) == target; }));
    }
    std::size_t cells = 0;
    for (const auto& area : areas) {
        for (const CellRun& run : area.second) {
            cells += static_cast<std::size_t>(run.last - run.first + 1);
        }
    }
    // Two half places share one cell, so 10 of them are counted as 5 cells.
    preview_.reserve(options_.halfBlocks ? cells / 2 : cells);
    for (const auto& [from, runs] : areas) {
        for (const CellRun& run : runs) {
            for (int col = run.first; col <= run.last; ++col) {
                // Goes past plot, which would mirror again: each mirrored start already has its
                // own area, with its own flips.
                if (options_.halfBlocks) {
                    plotHalf({col, run.row});
                } else {
                    plotCell({col, run.row}, from.flipLeftRight, from.flipTopBottom);
                }
            }
        }
    }
}

void ToolGesture::drawTo(ToolPoint at, bool constrain) {
    switch (tool_) {
    case Tool::Brush:
    case Tool::Erase:
        stroke(last_, at);
        break;
    case Tool::Line:
    case Tool::Rectangle:
    case Tool::Ellipse:
        drawShape(at, constrain);
        break;
    case Tool::Fill:
    case Tool::Run:
    case Tool::Eyedropper:
    case Tool::Select:
    case Tool::Text:
        break;
    }
    // Set only after drawing, since stroke needs the previous point. The next stretch starts here,
    // and move compares against both values to skip a step that changes nothing.
    last_ = at;
    constrained_ = constrain;
}

std::vector<CellChange> ToolGesture::press(ToolPoint at, bool constrain) {
    start_ = at;
    // Makes the first stretch of a stroke begin and end at the press, instead of running from an
    // older point.
    last_ = at;
    if (tool_ == Tool::Fill) {
        fill(at);
    } else {
        drawTo(at, constrain);
    }
    return preview_.takeStep();
}

std::vector<CellChange> ToolGesture::move(ToolPoint at, bool constrain) {
    // Shift pressed or let go where the pointer stands changes a shape too.
    if (!start_ || (at == last_ && constrain == constrained_)) {
        return {};
    }
    drawTo(at, constrain);
    return preview_.takeStep();
}

// move runs before start_ is cleared, as it ignores every point without one. The step is empty if
// the pointer has not moved since the last call and constrain is the same.
std::vector<CellChange> ToolGesture::release(ToolPoint at, bool constrain) {
    std::vector<CellChange> step = move(at, constrain);
    start_.reset();
    return step;
}

// Restores before taking the step, so that the step can report the cells put back. Clearing start_
// makes later moves do nothing until another press.
std::vector<CellChange> ToolGesture::cancel() {
    preview_.restore();
    start_.reset();
    return preview_.takeStep();
}

Change ToolGesture::finish() {
    return preview_.finish();
}

} // namespace quarnasc
