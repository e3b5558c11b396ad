// The Run tool: a click recolours a run of a row, whichever button.
#include "tools/tool.h"

#include <memory>

namespace quarnasc {
namespace {

class RunTool : public DrawingTool {
  public:
    void press(ToolHost& host, const Pointer& pointer) override {
        host.putDownSelection();
        runClick(host, pointer);
    }
};

} // namespace

std::unique_ptr<DrawingTool> makeRunTool() {
    return std::make_unique<RunTool>();
}

} // namespace quarnasc
