// The Fill tool: a left click fills the area of cells that look alike, as one edit made whole at
// the press (no preview); the other buttons click as the Run tool does.
#include "tools/tool.h"

#include <memory>

namespace quarnasc {
namespace {

class FillTool : public DrawingTool {
  public:
    void press(ToolHost& host, const Pointer& pointer) override {
        host.putDownSelection();
        if (pointer.button != MouseButton::Left) {
            runClick(host, pointer);
            return;
        }
        host.edit(
            "Fill",
            [&](EditorState& state) {
                ToolGesture fill(state, Tool::Fill, host.options(), false);
                fill.press(pointer.at, pointer.shift);
                return fill.finish();
            },
            false);
        host.restoreCursorMark();
    }
};

} // namespace

std::unique_ptr<DrawingTool> makeFillTool() {
    return std::make_unique<FillTool>();
}

} // namespace quarnasc
