// The drawing tools in the window: a press, the moves and the release on the drawing go to the
// tool the tool bar has chosen (src/tools), but for Ctrl with the right button (the drawing's
// menu) and Ctrl with the left (a pick, where the tool has no use for it); the right button's
// box is the window's in every tool. The tool's name and ink, and the cell under the pointer, in
// the status bar.
#include "edit/editor.h"
#include "tools/registry.h"
#include "ui/colors.h"
#include "ui/colourbar.h"
#include "ui/drawingview.h"
#include "ui/letteringcontrols.h"
#include "ui/mainwindow.h"
#include "ui/windowselection.h"

#include <utility>

#include "ui/paintbox.h"
#include "ui/shape.h"
#include "ui/statusline.h"
#include "ui/toolcontrols.h"
#include "ui/toolhost.h"

#include <QLabel>

namespace quarnasc {

void Tform1::placechar(Qt::MouseButton button, QPoint position) {
    DrawingTool& tool = toolHost_->active();
    if (tool.busy()) {
        return; // another button during a gesture does nothing
    }
    const Pointer pointer = toolHost_->pointerAt(button, position);
    if (button == Qt::RightButton && pointer.control) {
        // Its release belongs to the menu, not to the selection box.
        menuPress_ = true;
        showDrawingMenu(pbox->mapToGlobal(pbox->zoom().toScreen(position)));
        return;
    }
    if (button == Qt::LeftButton && pointer.control && !tool.usesControlClick()) {
        toolHost_->pick(pointer.at.cell); // Ctrl+click picks in every tool
        return;
    }
    document_.breakTyping();
    tool.press(*toolHost_, pointer);
}

void Tform1::pboxMouseMove(QPoint position) {
    const HoverLabels labels = editor_->hoverLabelsAt(position.x(), position.y());
    colourBar_->showPointerStyle(labels.bold, labels.underline);
    const Pointer pointer = toolHost_->pointerAt(Qt::LeftButton, position);
    statusLine_->showPointerCell(pointer.at.cell);
    toolHost_->active().move(*toolHost_, pointer);
}

void Tform1::pboxMouseUp(Qt::MouseButton button, QPoint position) {
    DrawingTool& tool = toolHost_->active();
    const bool busy = tool.busy();
    if (tool.release(*toolHost_, toolHost_->pointerAt(button, position)) || busy) {
        return;
    }
    if (button != Qt::RightButton || std::exchange(menuPress_, false)) {
        return;
    }
    // The right button's box replaces any selection.
    selection_->boxFromRelease(position);
}

void Tform1::showTool() {
    const Tool tool = tools_->tool();
    lettering_->showFor(tool);
    if (toolHost_) {
        toolHost_->toolsChanged();
    }
    // The Select tool drags the selection's box itself; the other tools' clicks on it remove it.
    selection_->letPointerThrough(tool == Tool::Select);
    const char32_t ch = state_.brushChar;
    QString text = tools_->action(tool)->toolTip();
    if (tool == Tool::Brush && state_.toolOptions.stamp) {
        text += tr(" [a %1 x %2 stamp; Escape: the plain brush]")
                    .arg(state_.toolOptions.stamp->width)
                    .arg(state_.toolOptions.stamp->height);
    } else if (toolEntry(tool).showsInk) {
        text += tr(" [%1 %2 on %3]")
                    .arg(QString::fromUcs4(&ch, 1), colourName(state_.fgIndex),
                         colourName(state_.bgIndex));
    }
    statusLine_->showTool(text);
}

} // namespace quarnasc
