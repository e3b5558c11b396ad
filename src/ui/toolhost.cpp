// The tools' requests, carried out by the window.
#include "ui/toolhost.h"

#include "ui/mainwindow.h"
#include "ui/drawingview.h"
#include "ui/toolcontrols.h"

namespace quarnasc {

WindowToolHost::WindowToolHost(Tform1& form) : form_(form) {
    for (const ToolEntry& entry : toolRegistry()) {
        tools_[entry.id] = entry.make();
    }
}

DrawingTool& WindowToolHost::active() {
    return *tools_.at(form_.tools_->tool());
}

EditorState& WindowToolHost::state() {
    return form_.state_;
}

const ToolOptions& WindowToolHost::options() const {
    return form_.tools_->options();
}

bool WindowToolHost::edit(const std::string& name, const std::function<Change(EditorState&)>& run,
                          bool placeCursor) {
    return form_.apply(
        QString::fromStdString(name), [&] { return run(form_.state_); }, false, placeCursor);
}

void WindowToolHost::setPreview(const Overlay* preview) {
    form_.document_.setPreview(preview);
}

void WindowToolHost::repaint(const std::vector<CellChange>& cells) {
    form_.paintStep(cells);
}

void WindowToolHost::restoreCursorMark() {
    form_.restoreCursorMark();
}

void WindowToolHost::pick(CellPoint cell) {
    form_.pickAt(cell);
}

void WindowToolHost::putDownSelection() {
    form_.putDownSelection();
}

std::optional<CellRange> WindowToolHost::selectedRange() const {
    return form_.selectedRange();
}

void WindowToolHost::markCells(const CellRange& range) {
    form_.markCells(range);
}

void WindowToolHost::clearSelection() {
    form_.putDownSelection();
    form_.hideSelection();
}

std::optional<CellRange> WindowToolHost::liftedPlace() const {
    const SelectionMove* lifted = form_.document_.floating();
    return lifted != nullptr ? std::optional<CellRange>(lifted->placed()) : std::nullopt;
}

std::optional<CellRange> WindowToolHost::liftedFrom() const {
    const SelectionMove* lifted = form_.document_.floating();
    return lifted != nullptr ? std::optional<CellRange>(lifted->liftedFrom()) : std::nullopt;
}

void WindowToolHost::lift(const CellRange& range, bool duplicate) {
    form_.paintPlaces(form_.document_.lift(range, duplicate));
}

void WindowToolHost::moveLifted(int dx, int dy) {
    form_.paintPlaces(form_.document_.moveFloating(dx, dy));
}

void WindowToolHost::placeCursor(CellPoint cell) {
    form_.state_.curCol = cell.col;
    form_.state_.curRow = cell.row;
    form_.view_->renderer().placecursor(cell.col, cell.row);
    form_.showRowLengths();
}

} // namespace quarnasc
