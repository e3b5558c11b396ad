// What every tool shares: the Run click for the buttons a tool has no use for.
#include "tools/tool.h"

namespace quarnasc {

void DrawingTool::runClick(ToolHost& host, const Pointer& pointer) {
    host.edit(
        "Paint",
        [&](EditorState& state) {
            return Editor(state).placechar(pointer.button, pointer.x, pointer.y);
        },
        pointer.button == MouseButton::Left);
}

} // namespace quarnasc
