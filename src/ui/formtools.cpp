// The drawing tools in the window: a press on the drawing goes to the Run click, the eyedropper
// or a tool gesture; moves and the release carry the gesture on, each step painted as it is
// drawn, and the whole gesture becomes one step of the history. Escape cancels it.
#include "ui/mainwindow.h"

#include <utility>

#include "ui/paintbox.h"
#include "ui/shape.h"
#include "ui/toolcontrols.h"

#include <QLabel>
#include <QTimer>

namespace quarnasc {
namespace {

// Milliseconds between two updates of the pointer label at most.
constexpr int PointerLabelInterval = 40;

QString colourName(std::uint8_t index) {
    return index == DefaultColor ? QString("Def") : QString::number(index);
}

} // namespace

void Tform1::placechar(Qt::MouseButton button, QPoint position) {
    if (gesture_) {
        return; // another button during a gesture does nothing
    }
    const Tool tool = tools_->tool();
    const bool control = pbox->mouseModifiers().testFlag(Qt::ControlModifier);
    const CellPoint cell = toolPointAt(state_, position.x(), position.y()).cell;
    // Ctrl+drag inside the selection duplicates it; elsewhere Ctrl+click picks.
    if (tool == Tool::Select && button == Qt::LeftButton && selectPress(cell, control)) {
        return;
    }
    if (button == Qt::LeftButton && (control || tool == Tool::Eyedropper)) {
        pickAt(position);
        return;
    }
    if (button == Qt::RightButton && control) {
        // Its release belongs to the menu, not to the selection box.
        menuPress_ = true;
        showDrawingMenu(pbox->mapToGlobal(pbox->zoom().toScreen(position)));
        return;
    }
    // The right button paints with the brush; in every other tool it keeps the selection box.
    const bool secondary = button == Qt::RightButton;
    if (tool == Tool::Select) {
        return; // the press began a selection
    }
    putDownSelection();
    if (tool == Tool::Run || tool == Tool::Eyedropper || button == Qt::MiddleButton ||
        (secondary && tool != Tool::Brush)) {
        runClick(button, position);
        return;
    }
    document_.breakTyping();
    const ToolPoint at = toolPointAt(state_, position.x(), position.y());
    if (tool == Tool::Fill) {
        // A fill is done at its press: made whole as one edit, with no preview.
        apply(
            toolName(tool),
            [&] {
                ToolGesture fill(state_, tool, tools_->options(), secondary);
                fill.press(at, shiftHeld());
                return fill.finish();
            },
            false, false);
        restoreCursorMark();
        return;
    }
    gestureButton_ = button;
    gesture_ = std::make_unique<ToolGesture>(state_, tool, tools_->options(), secondary);
    document_.setPreview(&gesture_->preview());
    paintStep(gesture_->press(at, shiftHeld()));
}

void Tform1::runClick(Qt::MouseButton button, QPoint position) {
    const MouseButton which = button == Qt::LeftButton    ? MouseButton::Left
                              : button == Qt::RightButton ? MouseButton::Right
                                                          : MouseButton::Middle;
    // Only the left button paints and places the cursor.
    apply(
        "Paint", [&] { return editor_->placechar(which, position.x(), position.y()); }, false,
        which == MouseButton::Left);
}

bool Tform1::shiftHeld() const {
    return pbox->mouseModifiers().testFlag(Qt::ShiftModifier);
}

void Tform1::pboxMouseMove(QPoint position) {
    const HoverLabels labels = editor_->hoverLabelsAt(position.x(), position.y());
    Label3->setVisible(labels.bold);
    Label4->setVisible(labels.underline);
    const ToolPoint at = toolPointAt(state_, position.x(), position.y());
    showPointerCell(at.cell);
    if (gesture_) {
        paintStep(gesture_->move(at, shiftHeld()));
    }
    selectMove(at.cell);
}

void Tform1::pboxMouseUp(Qt::MouseButton button, QPoint position) {
    if (gesture_) {
        if (button == gestureButton_) {
            paintStep(
                gesture_->release(toolPointAt(state_, position.x(), position.y()), shiftHeld()));
            endGesture();
        }
        return;
    }
    if (button == Qt::LeftButton && tools_->tool() == Tool::Select) {
        selectRelease(toolPointAt(state_, position.x(), position.y()).cell);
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
    renderer_->paint(step, true);
}

void Tform1::paintPlaces(const std::vector<CellPoint>& places) {
    std::vector<CellChange> cells;
    cells.reserve(places.size());
    for (const CellPoint place : places) {
        cells.push_back({place.col, place.row, {}, {}});
    }
    renderer_->paintCells(cells);
}

void Tform1::endGesture() {
    // The preview is written into the drawing as one edit; the overlay goes first, so that the
    // picture shows the drawing's own cells.
    const std::unique_ptr<ToolGesture> gesture = std::move(gesture_);
    document_.setPreview(nullptr);
    const std::vector<CellPoint> previewed = gesture->previewPlaces();
    apply(
        toolName(gesture->tool()), [&] { return gesture->finish(); }, false, false);
    // Cells the preview showed but the edit did not change (or all of them, when it was
    // refused) show the drawing again.
    paintPlaces(previewed);
    restoreCursorMark();
}

void Tform1::cancelGesture() {
    if (!gesture_) {
        return;
    }
    document_.setPreview(nullptr);
    paintStep(gesture_->cancel());
    gesture_.reset();
    restoreCursorMark();
}

void Tform1::restoreCursorMark() {
    // Painting over the cursor's cell covered its mark; it comes back without scrolling the view
    // to a cursor that is out of sight.
    if (cursorInView()) {
        renderer_->placecursor(state_.curCol, state_.curRow);
    }
}

void Tform1::pickAt(QPoint position) {
    const ToolPoint at = toolPointAt(state_, position.x(), position.y());
    if (!pickColours(state_, at.cell.col, at.cell.row)) {
        return;
    }
    document_.breakTyping();
    showCurrentColours();
    showSwitches();
    tools_->showBrushCharacter(state_.brushChar);
    showTool();
}

void Tform1::showTool() {
    const Tool tool = tools_->tool();
    // The Select tool drags the selection's box itself; the other tools' clicks on it remove it.
    cutbox->setAttribute(Qt::WA_TransparentForMouseEvents, tool == Tool::Select);
    const char32_t ch = state_.brushChar;
    QString text = tools_->action(tool)->toolTip();
    if (tool != Tool::Run && tool != Tool::Eyedropper && tool != Tool::Erase) {
        text += QString(" [%1 %2 on %3]")
                    .arg(QString::fromUcs4(&ch, 1), colourName(state_.fgIndex),
                         colourName(state_.bgIndex));
    }
    toolLabel_->setText(text);
}

void Tform1::showPointerCell(CellPoint cell) {
    if (cell == pointerCell_) {
        return;
    }
    pointerCell_ = cell;
    if (!pointerShown_.isValid() || pointerShown_.elapsed() >= PointerLabelInterval) {
        writePointerLabel();
    } else if (!pointerTimer_->isActive()) {
        pointerTimer_->start(PointerLabelInterval - static_cast<int>(pointerShown_.elapsed()));
    }
}

void Tform1::writePointerLabel() {
    pointerShown_.start();
    const CellPoint cell = pointerCell_;
    if (cell.col < 1 || cell.col > state_.maxWidth || cell.row < 0 || cell.row > state_.lastRow()) {
        pointerLabel_->clear();
        return;
    }
    const Cell& shown = state_.Grid(cell.col, cell.row);
    const QString code = QString::number(static_cast<uint>(shown.ch), 16).toUpper();
    pointerLabel_->setText(QString("Col %1, Row %2: '%3' U+%4, %5 on %6")
                               .arg(cell.col)
                               .arg(cell.row + 1)
                               .arg(QString::fromUcs4(&shown.ch, 1), code.rightJustified(4, '0'),
                                    colourName(shown.fg), colourName(shown.bg)));
}

} // namespace quarnasc
