// The tools that draw by dragging: Brush, Line, Rectangle, Ellipse and Eraser. The press begins
// a gesture whose preview shows above the drawing, each move draws on it, and the release of the
// same button writes it into the drawing as one edit named after the tool; Escape cancels it.
// The Brush paints the background colour with the right button; the others click with it as
// the Run tool does.
#include "tools/tool.h"

#include <memory>

namespace quarnasc {
namespace {

class GestureTool : public DrawingTool {
  public:
    GestureTool(Tool tool, const char* name, bool rightPaints)
        : tool_(tool), name_(name), rightPaints_(rightPaints) {}

    void press(ToolHost& host, const Pointer& pointer) override {
        host.putDownSelection();
        const bool secondary = pointer.button == MouseButton::Right;
        if (pointer.button == MouseButton::Middle || (secondary && !rightPaints_)) {
            runClick(host, pointer);
            return;
        }
        button_ = pointer.button;
        gesture_ = std::make_unique<ToolGesture>(host.state(), tool_, host.options(), secondary);
        host.setPreview(&gesture_->preview());
        host.repaint(gesture_->press(pointer.at, pointer.shift));
    }

    void move(ToolHost& host, const Pointer& pointer) override {
        if (gesture_) {
            host.repaint(gesture_->move(pointer.at, pointer.shift));
        }
    }

    bool release(ToolHost& host, const Pointer& pointer) override {
        if (!gesture_) {
            return false;
        }
        if (pointer.button != button_) {
            return true; // another button during a gesture does nothing
        }
        host.repaint(gesture_->release(pointer.at, pointer.shift));
        // The preview goes first, so that the picture shows the drawing's own cells: the edit's
        // record paints what it changed, and what the preview showed looks the same now. A
        // refused edit changed nothing: every place the preview showed is painted again.
        const std::unique_ptr<ToolGesture> gesture = std::move(gesture_);
        host.setPreview(nullptr);
        const std::vector<CellPoint> previewed = gesture->previewPlaces();
        if (!host.edit(
                name_, [&](EditorState&) { return gesture->finish(); }, false)) {
            std::vector<CellChange> places;
            for (const CellPoint place : previewed) {
                places.push_back({place.col, place.row, {}, {}});
            }
            host.repaint(places);
        }
        host.restoreCursorMark();
        return true;
    }

    void cancel(ToolHost& host) override {
        if (!gesture_) {
            return;
        }
        host.setPreview(nullptr);
        host.repaint(gesture_->cancel());
        gesture_.reset();
        host.restoreCursorMark();
    }

    bool busy() const override { return gesture_ != nullptr; }

  private:
    Tool tool_;
    const char* name_;
    bool rightPaints_;
    std::unique_ptr<ToolGesture> gesture_;
    MouseButton button_ = MouseButton::Left;
};

} // namespace

std::unique_ptr<DrawingTool> makeBrushTool() {
    return std::make_unique<GestureTool>(Tool::Brush, "Brush", true);
}

std::unique_ptr<DrawingTool> makeLineTool() {
    return std::make_unique<GestureTool>(Tool::Line, "Line", false);
}

std::unique_ptr<DrawingTool> makeRectangleTool() {
    return std::make_unique<GestureTool>(Tool::Rectangle, "Rectangle", false);
}

std::unique_ptr<DrawingTool> makeEllipseTool() {
    return std::make_unique<GestureTool>(Tool::Ellipse, "Ellipse", false);
}

std::unique_ptr<DrawingTool> makeEraseTool() {
    return std::make_unique<GestureTool>(Tool::Erase, "Eraser", false);
}

} // namespace quarnasc
