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
    resize(shownSize());
}

void PaintBox::setZoom(Zoom zoom) {
    zoom_ = zoom;
    // Zoomed in, the picture is painted at the zoom, glyphs and all; the window paints it anew.
    surface_.setScale(zoom.magnification());
    resize(shownSize());
    update();
}

QSize PaintBox::shownSize() const {
    // Zoomed out, a last screen pixel that shows part of a square still shows.
    return zoom_.toScreen(QRect(QPoint(0, 0), logicalSize_)).size();
}

void PaintBox::showChanged(const QRect& rect) {
    update(zoom_.toScreen(rect));
}

QPoint PaintBox::imagePoint(const QPointF& position) const {
    return zoom_.toPicture(position.toPoint());
}

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    surface_.drawOn(painter, event->rect(), zoom_);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    modifiers_ = event->modifiers();
    emit mousePressed(event->button(), imagePoint(event->position()));
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    modifiers_ = event->modifiers();
    emit mouseMoved(imagePoint(event->position()));
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    modifiers_ = event->modifiers();
    emit mouseReleased(event->button(), imagePoint(event->position()));
}

} // namespace quarnasc
