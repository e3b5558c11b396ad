// The tools' requests, carried out by the window.
#include "ui/toolhost.h"

#include "render/renderer.h"
#include "tools/gesture.h"
#include "tools/registry.h"
#include "tools/selection.h"
#include "ui/colourbar.h"
#include "ui/drawingfacts.h"
#include "ui/drawingview.h"
#include "ui/letteringcontrols.h"
#include "ui/mainwindow.h"
#include "ui/paintbox.h"
#include "ui/toolcontrols.h"
#include "ui/windowselection.h"

namespace quarnasc {

// Carries out what the drawing tools ask for by passing each request to the window's document,
// selection, renderer or controls. One object per registered tool is made at the start and kept,
// so a tool's own state lasts while another is in use. The tool controls say which is active,
// while a separate record of the last one shown lets a change of tool commit the one left behind.
// Edits go through the window's apply, whereas previews and lifted blocks only have their cells
// painted again.
WindowToolHost::WindowToolHost(Tform1& form) : form_(form) {
    for (const ToolEntry& entry : toolRegistry()) {
        tools_[entry.id] = entry.make();
    }
}

DrawingTool& WindowToolHost::active() {
    // at() throws for a tool that has no registry entry, so each tool the controls can choose has
    // to be registered.
    return *tools_.at(form_.tools_->tool());
}

EditorState& WindowToolHost::state() {
    return form_.state_;
}

const ToolOptions& WindowToolHost::options() const {
    return form_.tools_->options();
}

LetteringChoice WindowToolHost::lettering() const {
    return form_.lettering_->choice();
}

void WindowToolHost::toolsChanged() {
    const Tool now = form_.tools_->tool();
    if (now != shown_) {
        // The controls already name the new tool here, so active() would commit the wrong one; the
        // old one is found through shown_. Its commit comes before the new tool hears of the
        // options. When only an option changed, nothing is committed here.
        tools_.at(shown_)->commit(*this);
        shown_ = now;
    }
    active().optionsChanged(*this);
}

bool WindowToolHost::edit(const std::string& name, const std::function<Change(EditorState&)>& run,
                          bool placeCursor) {
    // The lambda holds run by reference, so it must be called before edit returns and not be
    // stored for later.
    return form_.apply(
        QString::fromStdString(name), [&] { return run(form_.state_); }, false, placeCursor);
}

void WindowToolHost::setPreview(const Overlay* preview) {
    form_.document_.setPreview(preview);
}

void WindowToolHost::repaint(const std::vector<CellChange>& cells) {
    repaintCells(cells);
}

void WindowToolHost::putDownSelection() {
    form_.selection_->putDown();
}

std::optional<CellRange> WindowToolHost::selectedRange() const {
    return form_.selection_->range();
}

void WindowToolHost::markCells(const CellRange& range) {
    form_.selection_->mark(range);
}

void WindowToolHost::clearSelection() {
    form_.selection_->putDown();
    form_.selection_->hide();
}

std::optional<CellRange> WindowToolHost::liftedPlace() const {
    const SelectionMove* lifted = form_.document_.floating();
    // This is where the lifted block lies now, while liftedFrom gives the cells it came from; both
    // are empty when nothing is lifted.
    return lifted != nullptr ? std::optional<CellRange>(lifted->placed()) : std::nullopt;
}

std::optional<CellRange> WindowToolHost::liftedFrom() const {
    const SelectionMove* lifted = form_.document_.floating();
    return lifted != nullptr ? std::optional<CellRange>(lifted->liftedFrom()) : std::nullopt;
}

void WindowToolHost::lift(const CellRange& range, bool duplicate) {
    // The transparent blanks option is read when the block is lifted; moveLifted does not pass it
    // again. The places that come back are the ones to repaint.
    paintPlaces(form_.document_.lift(range, duplicate, form_.state_.toolOptions.transparentBlanks));
}

void WindowToolHost::moveLifted(int dx, int dy) {
    paintPlaces(form_.document_.moveFloating(dx, dy));
}

void WindowToolHost::placeCursor(CellPoint cell) {
    form_.state_.curCol = cell.col;
    form_.state_.curRow = cell.row;
    // The state is updated first, so the mark and the row lengths are shown for the new cell.
    form_.view_->renderer().placecursor(cell.col, cell.row);
    form_.facts_->showRowLengths();
}

Pointer WindowToolHost::pointerAt(Qt::MouseButton button, QPoint position) const {
    Pointer pointer;
    pointer.at = toolPointAt(form_.state_, position.x(), position.y());
    pointer.x = position.x();
    pointer.y = position.y();
    // Any button other than left or right is reported as Middle, so callers have to filter out the
    // ones a tool should not see.
    pointer.button = button == Qt::LeftButton    ? MouseButton::Left
                     : button == Qt::RightButton ? MouseButton::Right
                                                 : MouseButton::Middle;
    pointer.shift = form_.pbox->mouseModifiers().testFlag(Qt::ShiftModifier);
    pointer.control = form_.pbox->mouseModifiers().testFlag(Qt::ControlModifier);
    return pointer;
}

void WindowToolHost::repaintCells(const std::vector<CellChange>& cells) {
    if (cells.empty()) {
        return;
    }
    Change step;
    step.cells = cells;
    // Cursor, width and size are the same before and after, so the renderer is told of changed
    // cells only, not of a resized drawing or a moved cursor.
    step.cursorBefore = step.cursorAfter = {form_.state_.curCol, form_.state_.curRow};
    step.widthBefore = step.widthAfter = form_.state_.maxWidth;
    step.sizeBefore = step.sizeAfter = {form_.state_.Grid.columns(), form_.state_.rows()};
    // A cell whose bold flag changed moves the cells after it where bold is wider.
    form_.view_->renderer().paint(step, true);
}

void WindowToolHost::paintPlaces(const std::vector<CellPoint>& places) {
    std::vector<CellChange> cells;
    cells.reserve(places.size());
    for (const CellPoint place : places) {
        // Only the position is filled in and the cell contents stay at their defaults, so this
        // suits places to be redrawn, not new contents to show; repaintCells passes those on.
        cells.push_back({place.col, place.row, {}, {}});
    }
    form_.view_->renderer().paintCells(cells);
}

void WindowToolHost::restoreCursorMark() {
    // Painting over the cursor's cell covered its mark; it comes back without scrolling the view
    // to a cursor that is out of sight.
    if (form_.view_->cursorInView()) {
        form_.view_->renderer().placecursor(form_.state_.curCol, form_.state_.curRow);
    }
}

void WindowToolHost::pick(CellPoint cell) {
    // The picked values go into the state first, because the displays below are refreshed from it.
    // When nothing is picked, they and the typing run are left as they were.
    if (!pickColours(form_.state_, cell.col, cell.row)) {
        return;
    }
    form_.document_.breakTyping();
    form_.colourBar_->showCurrentColours(form_.state_);
    form_.colourBar_->showSwitches(form_.state_);
    form_.tools_->showBrushCharacter(form_.state_.brushChar);
    form_.showTool();
}

} // namespace quarnasc
