// The tools, each registered once: its id, the object name of its action, its caption, what a
// press does, its icon and whether the status bar shows the ink it draws with. The tool bar, the
// Tools menu (in this order, Ctrl+1 onwards) and the drawing's context menu are made from it.
#pragma once

#include "tools/tool.h"

#include <memory>
#include <vector>

namespace quarnasc {

struct ToolEntry {
    Tool id;
    const char* objectName;
    const char* caption; // with its menu mnemonic
    const char* tip;
    // The icon in a 20 x 20 square, as drawing steps separated by spaces: pen:WIDTH, dash,
    // sharp (no antialiasing), nopen, brush:RRGGBB, nobrush, line:X1,Y1,X2,Y2, rect:X,Y,W,H,
    // fill:X,Y,W,H,RRGGBB, ellipse:CX,CY,RX,RY, poly:X,Y,X,Y,...
    const char* icon;
    // The status bar shows the character and colours it draws with.
    bool showsInk;
    std::unique_ptr<DrawingTool> (*make)();
};

const std::vector<ToolEntry>& toolRegistry();
const ToolEntry& toolEntry(Tool tool);

} // namespace quarnasc
