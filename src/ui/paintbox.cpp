// Painting onto the kept picture, and showing it.
#include "ui/paintbox.h"

#include "model/windows1252.h"
#include "ui/colors.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace quarnasc {
PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PaintBox::createSurface(const QSize& size, const QFont& font) {
    image_ = QImage(size, QImage::Format_RGB32);
    font_ = font;
    clear();
}

void PaintBox::clear() {
    image_.fill(Qt::white);
    update();
}

void PaintBox::setLogicalSize(const QSize& size) {
    logicalSize_ = size;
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

void PaintBox::setFontColor(Rgb color) {
    fontColor_ = toQColor(color);
}

void PaintBox::setFontStyle(bool bold, bool underline) {
    font_.setBold(bold);
    font_.setUnderline(underline);
}

void PaintBox::setBrushColor(Rgb color) {
    brushColor_ = toQColor(color);
}

void PaintBox::textOut(int x, int y, std::uint8_t ch) {
    const QChar character(characterOf(ch));
    const QFontMetrics metrics(font_);
    const QRect box(x, y, metrics.horizontalAdvance(character), metrics.height());
    QPainter painter(&image_);
    painter.fillRect(box, brushColor_);
    painter.setFont(font_);
    painter.setPen(fontColor_);
    painter.drawText(QPoint(x, y + metrics.ascent()), QString(character));
    showChanged(box);
}

void PaintBox::fillRect(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) {
        return;
    }
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    QPainter painter(&image_);
    painter.fillRect(area, brushColor_);
    showChanged(area);
}

void PaintBox::invertVerticalLine(int x, int top, int bottom) {
    if (x < 0 || x >= image_.width()) {
        return;
    }
    for (int y = std::max(top, 0); y < std::min(bottom, image_.height()); ++y) {
        image_.setPixel(x, y, ~image_.pixel(x, y) | 0xFF000000u);
    }
    showChanged(QRect(x, top, 1, bottom - top));
}

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    // Whole picture pixels, each shown as a zoom x zoom square: no smoothing.
    const QRect shown = event->rect();
    const QRect source(QPoint(shown.left() / zoom_, shown.top() / zoom_),
                       QPoint(shown.right() / zoom_, shown.bottom() / zoom_));
    painter.drawImage(QRect(source.topLeft() * zoom_, source.size() * zoom_), image_, source);
}

} // namespace quarnasc

namespace quarnasc {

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
