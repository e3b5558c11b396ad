// The Eyedropper: the left button takes a cell's character, colours and attributes; the others
// click as the Run tool does.
#include "tools/tool.h"

#include <memory>

namespace quarnasc {
namespace {

class EyedropperTool : public DrawingTool {
  public:
    void press(ToolHost& host, const Pointer& pointer) override {
        if (pointer.button == MouseButton::Left) {
            host.pick(pointer.at.cell);
            return;
        }
        host.putDownSelection();
        runClick(host, pointer);
    }
};

} // namespace

std::unique_ptr<DrawingTool> makeEyedropperTool() {
    return std::make_unique<EyedropperTool>();
}

} // namespace quarnasc
