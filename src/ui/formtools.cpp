// The drawing tools in the window: a press, the moves and the release on the drawing go to the
// tool the tool bar has chosen (src/tools), but for Ctrl with the right button (the drawing's
// menu) and Ctrl with the left (a pick, where the tool has no use for it); the right button's
// box is the window's in every tool. The tool's name and ink, and the cell under the pointer, in
// the status bar.
#include "ui/mainwindow.h"
#include "ui/drawingview.h"
#include "ui/colourbar.h"

#include <utility>

#include "ui/paintbox.h"
#include "ui/shape.h"
#include "ui/statusline.h"
#include "ui/toolcontrols.h"
#include "ui/toolhost.h"

#include <QLabel>

namespace quarnasc {
namespace {

QString colourName(std::uint8_t index) {
    return index == DefaultColor ? QString("Def") : QString::number(index);
}

} // namespace

Pointer Tform1::pointerAt(Qt::MouseButton button, QPoint position) const {
    Pointer pointer;
    pointer.at = toolPointAt(state_, position.x(), position.y());
    pointer.x = position.x();
    pointer.y = position.y();
    pointer.button = button == Qt::LeftButton    ? MouseButton::Left
                     : button == Qt::RightButton ? MouseButton::Right
                                                 : MouseButton::Middle;
    pointer.shift = pbox->mouseModifiers().testFlag(Qt::ShiftModifier);
    pointer.control = pbox->mouseModifiers().testFlag(Qt::ControlModifier);
    return pointer;
}

void Tform1::placechar(Qt::MouseButton button, QPoint position) {
    DrawingTool& tool = toolHost_->active();
    if (tool.busy()) {
        return; // another button during a gesture does nothing
    }
    const Pointer pointer = pointerAt(button, position);
    if (button == Qt::RightButton && pointer.control) {
        // Its release belongs to the menu, not to the selection box.
        menuPress_ = true;
        showDrawingMenu(pbox->mapToGlobal(pbox->zoom().toScreen(position)));
        return;
    }
    if (button == Qt::LeftButton && pointer.control && !tool.usesControlClick()) {
        pickAt(pointer.at.cell); // Ctrl+click picks in every tool
        return;
    }
    document_.breakTyping();
    tool.press(*toolHost_, pointer);
}

void Tform1::pboxMouseMove(QPoint position) {
    const HoverLabels labels = editor_->hoverLabelsAt(position.x(), position.y());
    colourBar_->showPointerStyle(labels.bold, labels.underline);
    const Pointer pointer = pointerAt(Qt::LeftButton, position);
    statusLine_->showPointerCell(pointer.at.cell);
    toolHost_->active().move(*toolHost_, pointer);
}

void Tform1::pboxMouseUp(Qt::MouseButton button, QPoint position) {
    DrawingTool& tool = toolHost_->active();
    const bool busy = tool.busy();
    if (tool.release(*toolHost_, pointerAt(button, position)) || busy) {
        return;
    }
    if (button != Qt::RightButton || std::exchange(menuPress_, false)) {
        return;
    }
    // The right button's box replaces any selection.
    putDownSelection();
    marked_.reset();
    selection_ = selectionFromRelease(state_, selection_, position.x(), position.y());
    showSelection();
}

void Tform1::paintStep(const std::vector<CellChange>& cells) {
    if (cells.empty()) {
        return;
    }
    Change step;
    step.cells = cells;
    step.cursorBefore = step.cursorAfter = {state_.curCol, state_.curRow};
    step.widthBefore = step.widthAfter = state_.maxWidth;
    step.sizeBefore = step.sizeAfter = {state_.Grid.columns(), state_.rows()};
    // A cell whose bold flag changed moves the cells after it where bold is wider.
    view_->renderer().paint(step, true);
}

void Tform1::paintPlaces(const std::vector<CellPoint>& places) {
    std::vector<CellChange> cells;
    cells.reserve(places.size());
    for (const CellPoint place : places) {
        cells.push_back({place.col, place.row, {}, {}});
    }
    view_->renderer().paintCells(cells);
}

void Tform1::cancelGesture() {
    toolHost_->active().cancel(*toolHost_);
}

void Tform1::restoreCursorMark() {
    // Painting over the cursor's cell covered its mark; it comes back without scrolling the view
    // to a cursor that is out of sight.
    if (view_->cursorInView()) {
        view_->renderer().placecursor(state_.curCol, state_.curRow);
    }
}

void Tform1::pickAt(CellPoint cell) {
    if (!pickColours(state_, cell.col, cell.row)) {
        return;
    }
    document_.breakTyping();
    colourBar_->showCurrentColours(state_);
    colourBar_->showSwitches(state_);
    tools_->showBrushCharacter(state_.brushChar);
    showTool();
}

void Tform1::showTool() {
    const Tool tool = tools_->tool();
    // The Select tool drags the selection's box itself; the other tools' clicks on it remove it.
    cutbox->setAttribute(Qt::WA_TransparentForMouseEvents, tool == Tool::Select);
    const char32_t ch = state_.brushChar;
    QString text = tools_->action(tool)->toolTip();
    if (toolEntry(tool).showsInk) {
        text += QString(" [%1 %2 on %3]")
                    .arg(QString::fromUcs4(&ch, 1), colourName(state_.fgIndex),
                         colourName(state_.bgIndex));
    }
    statusLine_->showTool(text);
}

} // namespace quarnasc
