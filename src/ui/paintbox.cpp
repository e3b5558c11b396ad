// Showing the kept picture zoomed, and the mouse in picture pixels.
#include "ui/paintbox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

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

bool PaintBox::setZoom(Zoom zoom) {
    zoom_ = zoom;
    // Zoomed in, the picture is painted at the zoom, glyphs and all, and at the screen's pixels;
    // zoomed out it is reduced from drawing pixels. The window paints it anew when it changed.
    const int pixels = static_cast<int>(std::ceil(devicePixelRatioF() - 0.01));
    const int scale = zoom.reduction() > 1 ? 1 : zoom.magnification() * std::max(pixels, 1);
    const bool made = scale != surface_.scale();
    surface_.setScale(scale);
    resize(shownSize());
    update();
    return made;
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
    if (!reference_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(referenceOpacity_);
        painter.setCompositionMode(referenceDark_ ? QPainter::CompositionMode_Screen
                                                  : QPainter::CompositionMode_Multiply);
        painter.drawImage(zoom_.toScreen(referencePlace_), reference_);
    }
}

void PaintBox::setReference(const QImage& picture, const QRect& place, double opacity, bool dark) {
    if (!reference_.isNull()) {
        update(zoom_.toScreen(referencePlace_));
    }
    reference_ = picture;
    referencePlace_ = place;
    referenceOpacity_ = opacity;
    referenceDark_ = dark;
    if (!reference_.isNull()) {
        update(zoom_.toScreen(referencePlace_));
    }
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
