// The main window's zoom: a view of the kept picture at 1x to 6x, about a point of the view.
#include "ui/mainwindow.h"

#include "ui/paintbox.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace quarnasc {

int Tform1::zoom() const {
    return pbox->zoom();
}

void Tform1::setZoom(int zoom, std::optional<QPoint> anchor) {
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    const int before = pbox->zoom();
    const QPoint at = anchor.value_or(pscrollbox->viewport()->rect().center());
    QScrollBar* horizontal = pscrollbox->horizontalScrollBar();
    QScrollBar* vertical = pscrollbox->verticalScrollBar();
    // The picture point under the anchor, in picture pixels (fractions kept).
    const double x = (horizontal->value() + at.x() - PboxLeft) / static_cast<double>(before);
    const double y = (vertical->value() + at.y() - PboxTop) / static_cast<double>(before);

    pbox->setZoom(zoom);
    scrollView_->setZoom(zoom);
    pscrollbox->widget()->resize(PboxLeft + pbox->QWidget::width(), PboxTop + pbox->height());
    vertical->setSingleStep(state_.lineHeight * zoom);
    horizontal->setValue(static_cast<int>(PboxLeft + x * zoom - at.x()));
    vertical->setValue(static_cast<int>(PboxTop + y * zoom - at.y()));
    showSelection();
    zoomLabel_->setText(QString("Zoom %1x").arg(zoom));
    if (rowMarks_ != nullptr) {
        showRowLengths();
    }
}

std::optional<QPoint> Tform1::cursorInView() const {
    const QPoint cell(state_.findx(state_.curCol, state_.curRow),
                      state_.curRow * state_.lineHeight);
    const QPoint at = pbox->mapTo(pscrollbox->viewport(), cell * pbox->zoom());
    if (!pscrollbox->viewport()->rect().contains(at)) {
        return std::nullopt;
    }
    return at;
}

// The keys and the menu zoom about the cursor while it is in view, so the work stays put.
void Tform1::zoomIn() {
    setZoom(zoom() + 1, cursorInView());
}

void Tform1::zoomOut() {
    setZoom(zoom() - 1, cursorInView());
}

void Tform1::actualSize() {
    setZoom(MinZoom, cursorInView());
}

} // namespace quarnasc
