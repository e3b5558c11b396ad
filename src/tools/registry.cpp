// The one list of the tools.
#include "tools/registry.h"

#include <algorithm>
#include <stdexcept>

namespace quarnasc {

// Each tool's file makes it.
std::unique_ptr<DrawingTool> makeRunTool();
std::unique_ptr<DrawingTool> makeBrushTool();
std::unique_ptr<DrawingTool> makeLineTool();
std::unique_ptr<DrawingTool> makeRectangleTool();
std::unique_ptr<DrawingTool> makeEllipseTool();
std::unique_ptr<DrawingTool> makeFillTool();
std::unique_ptr<DrawingTool> makeEyedropperTool();
std::unique_ptr<DrawingTool> makeEraseTool();
std::unique_ptr<DrawingTool> makeSelectTool();

const std::vector<ToolEntry>& toolRegistry() {
    // clang-format off
    static const std::vector<ToolEntry> tools{
        {Tool::Run, "RunTool1", "&Run", "a click recolours a run of a row",
         "pen:1 fill:2,11,5,6,000080 fill:8,11,5,6,000080 fill:14,11,5,6,000080 pen:2 "
         "line:2,6,17,6 line:17,6,13,3 line:17,6,13,9", false, makeRunTool},
        {Tool::Brush, "BrushTool1", "&Brush", "drag to paint; the right button paints the background",
         "line:17,2,9,10 brush:ff0000 ellipse:6.5,13.5,4,4", true, makeBrushTool},
        {Tool::Line, "LineTool1", "&Line", "drag a line; Shift holds it to 45 degrees",
         "line:3,17,17,3", true, makeLineTool},
        {Tool::Rectangle, "RectangleTool1", "Re&ctangle", "drag a rectangle; Shift makes a square",
         "rect:3,5,14,10", true, makeRectangleTool},
        {Tool::Ellipse, "EllipseTool1", "&Ellipse", "drag an ellipse; Shift makes a circle",
         "ellipse:10,10,7.5,5.5", true, makeEllipseTool},
        {Tool::Fill, "FillTool1", "&Fill", "a click fills the area of cells that look alike",
         "brush:ffff00 poly:4,8,10,2,16,8,10,14 nopen brush:0000ff ellipse:16,15,2.5,3", true,
         makeFillTool},
        {Tool::Eyedropper, "EyedropperTool1", "Eye&dropper",
         "a click takes the cell's character and colours",
         "pen:3 line:16,4,7,13 pen:1 line:7,13,3,17 brush:008000 ellipse:16,4,2.5,2.5", false,
         makeEyedropperTool},
        {Tool::Erase, "EraseTool1", "Er&aser", "drag to blank cells",
         "pen:1 brush:ffffff poly:1.15,11.31,14.26,2.13,18.85,8.69,5.74,17.87 brush:ff96aa "
         "poly:1.15,11.31,6.89,7.29,11.47,13.85,5.74,17.87", false, makeEraseTool},
        {Tool::Select, "SelectTool1", "&Select",
         "drag to select; drag the selection to move it, Ctrl+drag to duplicate it",
         "sharp pen:1 dash rect:3,4,14,12", true, makeSelectTool},
    };
    // clang-format on
    return tools;
}

const ToolEntry& toolEntry(Tool tool) {
    const auto& tools = toolRegistry();
    const auto found = std::find_if(tools.begin(), tools.end(),
                                    [tool](const ToolEntry& e) { return e.id == tool; });
    if (found == tools.end()) {
        throw std::logic_error("a tool that is not registered");
    }
    return *found;
}

} // namespace quarnasc
