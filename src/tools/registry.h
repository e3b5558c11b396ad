// The tools, each registered once by its line in model/toollist.h: its id, the object name of its
// action, its caption, what a press does, its icon and whether the status bar shows the ink it
// draws with. The tool bar, the Tools menu (in this order, Ctrl+1 onwards) and the drawing's
// context menu are made from it.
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
    const char* icon; // drawing steps, as model/toollist.h says
    // The status bar shows the character and colours it draws with.
    bool showsInk;
    std::unique_ptr<DrawingTool> (*make)();
};

const std::vector<ToolEntry>& toolRegistry();
const ToolEntry& toolEntry(Tool tool);

} // namespace quarnasc
