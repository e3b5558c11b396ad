// Showing the kept picture zoomed, and the mouse in picture pixels.
#include "ui/paintbox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace quarnasc {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    surface_.setChanged([this](const QRect& rect) { showChanged(rect); });
}

void PaintBox::createSurface(const QSize& size, const QFont& font) {
    surface_.create(size, font);
    surface_.setControlWidth(logicalSize_.width());
}

void PaintBox::setLogicalSize(const QSize& size) {
    logicalSize_ = size;
    surface_.setControlWidth(size.width());
    resize(size * zoom_);
}

void PaintBox::setZoom(int zoom) {
    zoom_ = zoom;
    resize(logicalSize_ * zoom_);
    update();
}

void PaintBox::showChanged(const QRect& rect) {
    update(QRect(rect.topLeft() * zoom_, rect.size() * zoom_));
}

QPoint PaintBox::imagePoint(const QPointF& position) const {
    const QPoint point = position.toPoint();
    // Rounded down also left of and above the picture, so that -1 stays outside.
    const auto down = [this](int v) { return v >= 0 ? v / zoom_ : (v - zoom_ + 1) / zoom_; };
    return QPoint(down(point.x()), down(point.y()));
}

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    // Whole picture pixels, each shown as a zoom x zoom square: no smoothing.
    const QRect shown = event->rect();
    const QRect source(QPoint(shown.left() / zoom_, shown.top() / zoom_),
                       QPoint(shown.right() / zoom_, shown.bottom() / zoom_));
    surface_.drawOn(painter, source, zoom_);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), imagePoint(event->position()));
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(imagePoint(event->position()));
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button(), imagePoint(event->position()));
}

} // namespace quarnasc
