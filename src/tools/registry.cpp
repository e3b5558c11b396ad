// The tools' registry, made from their list (model/toollist.h).
#include "tools/registry.h"

#include <algorithm>
#include <stdexcept>

namespace quarnasc {

// Each tool's file makes it.
#define QUARNASC_TOOL(name, ...) std::unique_ptr<DrawingTool> make##name##Tool();
#include "model/toollist.h"
#undef QUARNASC_TOOL

const std::vector<ToolEntry>& toolRegistry() {
// Turns each list line into a ToolEntry, in the order of its fields. The last one is the maker's
// address, makeBrushTool for Brush, so no tool is made until make is called.
#define QUARNASC_TOOL(name, objectName, caption, tip, icon, showsInk)                              \
    {Tool::name, objectName, caption, tip, icon, showsInk, make##name##Tool},
    static const std::vector<ToolEntry> tools{
#include "model/toollist.h"
    };
#undef QUARNASC_TOOL
    return tools;
}

// The registry is built once and kept, so the reference stays valid. An id without a list line
// throws.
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
