// The Select tool: a drag marks the cells from where it began to where it is; a click without a
// drag places the cursor; a drag inside the selection lifts it (Ctrl+drag: a copy) and moves it
// above the drawing until it is put down. Ctrl+click elsewhere picks, as in every tool.
#include "tools/selection.h"
#include "tools/tool.h"

#include <algorithm>
#include <memory>

namespace quarnasc {
namespace {

bool contains(const CellRange& range, CellPoint cell) {
    return cell.col >= range.first && cell.col <= range.last && cell.row >= range.top &&
           cell.row <= range.bottom;
}

class SelectTool : public DrawingTool {
  public:
    void press(ToolHost& host, const Pointer& pointer) override {
        if (pointer.button != MouseButton::Left) {
            return; // the right button's box is the window's, in every tool
        }
        const CellPoint cell = pointer.at.cell;
        const auto lifted = host.liftedPlace();
        const auto range = lifted ? lifted : host.selectedRange();
        if (range && contains(*range, cell)) {
            if (!lifted) {
                host.lift(*range, pointer.control);
            }
            const CellRange placed = *host.liftedPlace();
            const CellRange from = *host.liftedFrom();
            grab_ = {cell.col - (placed.first - from.first), cell.row - (placed.top - from.top)};
            moving_ = true;
            return;
        }
        if (pointer.control) {
            host.pick(cell);
            return;
        }
        host.clearSelection();
        anchor_ = clamped(host.state(), cell);
        dragged_ = false;
    }

    void move(ToolHost& host, const Pointer& pointer) override {
        const CellPoint cell = pointer.at.cell;
        if (moving_ && host.liftedPlace()) {
            host.moveLifted(cell.col - grab_.col, cell.row - grab_.row);
            host.markCells(*host.liftedPlace());
        } else if (anchor_) {
            const CellPoint to = clamped(host.state(), cell);
            if (to != *anchor_ || dragged_) {
                dragged_ = true;
                host.markCells(rangeBetween(*anchor_, to));
            }
        }
    }

    bool release(ToolHost& host, const Pointer& pointer) override {
        if (pointer.button != MouseButton::Left) {
            return false;
        }
        if (moving_) {
            move(host, pointer);
            moving_ = false;
            return true;
        }
        if (!anchor_) {
            return true;
        }
        move(host, pointer);
        if (!dragged_) {
            host.placeCursor(*anchor_); // a click without a drag places the cursor
        }
        anchor_.reset();
        return true;
    }

    bool usesControlClick() const override { return true; }

  private:
    static CellPoint clamped(const EditorState& state, CellPoint cell) {
        return {std::clamp(cell.col, 1, state.maxWidth), std::clamp(cell.row, 0, state.lastRow())};
    }

    // The cell its drag began in and whether it has moved off it; which cell of a lifted
    // selection the pointer holds and whether it is moving it now.
    std::optional<CellPoint> anchor_;
    bool dragged_ = false;
    CellPoint grab_;
    bool moving_ = false;
};

} // namespace

std::unique_ptr<DrawingTool> makeSelectTool() {
    return std::make_unique<SelectTool>();
}

} // namespace quarnasc
