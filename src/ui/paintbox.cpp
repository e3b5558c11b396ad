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
    update(box);
}

void PaintBox::fillRect(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) {
        return;
    }
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    QPainter painter(&image_);
    painter.fillRect(area, brushColor_);
    update(area);
}

void PaintBox::invertVerticalLine(int x, int top, int bottom) {
    if (x < 0 || x >= image_.width()) {
        return;
    }
    for (int y = std::max(top, 0); y < std::min(bottom, image_.height()); ++y) {
        image_.setPixel(x, y, ~image_.pixel(x, y) | 0xFF000000u);
    }
    update(QRect(x, top, 1, bottom - top));
}

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.drawImage(event->rect(), image_, event->rect());
}

} // namespace quarnasc

namespace quarnasc {

void PaintBox::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), event->position().toPoint());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position().toPoint());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button(), event->position().toPoint());
}

} // namespace quarnasc
