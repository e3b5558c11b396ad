// Cells drawn with opaque backgrounds, fills, and the inverted cursor line, on a QImage.
#include "picture/imagesurface.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace quarnasc {
namespace {

QColor qColor(Rgb color) {
    return QColor(color.red, color.green, color.blue);
}

} // namespace

void ImageSurface::create(const QSize& size, const QFont& font) {
    image_ = QImage(size, QImage::Format_RGB32);
    font_ = font;
    controlWidth_ = size.width();
    clear();
}

void ImageSurface::changed(const QRect& rect) {
    if (changed_) {
        changed_(rect);
    }
}

void ImageSurface::setFontColor(Rgb color) {
    fontColor_ = qColor(color);
}

void ImageSurface::setFontStyle(bool bold, bool underline) {
    font_.setBold(bold);
    font_.setUnderline(underline);
}

void ImageSurface::setBrushColor(Rgb color) {
    brushColor_ = qColor(color);
}

void ImageSurface::textOut(int x, int y, int width, char32_t ch) {
    const QFontMetrics metrics(font_);
    const QRect box(x, y, width, metrics.height());
    QPainter painter(&image_);
    painter.fillRect(box, brushColor_);
    // A glyph wider than its cell (from a fallback font, say) is cut at the cell's edges
    // rather than drawn over its neighbours.
    painter.setClipRect(box);
    painter.setFont(font_);
    painter.setPen(fontColor_);
    painter.drawText(QPoint(x, y + metrics.ascent()), QString::fromUcs4(&ch, 1));
    changed(box);
}

void ImageSurface::fillRect(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) {
        return;
    }
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    QPainter painter(&image_);
    painter.fillRect(area, brushColor_);
    changed(area);
}

void ImageSurface::clear() {
    image_.fill(Qt::white);
    changed(image_.rect());
}

void ImageSurface::invertVerticalLine(int x, int top, int bottom) {
    if (x < 0 || x >= image_.width()) {
        return;
    }
    for (int y = std::max(top, 0); y < std::min(bottom, image_.height()); ++y) {
        image_.setPixel(x, y, ~image_.pixel(x, y) | 0xFF000000u);
    }
    changed(QRect(x, top, 1, bottom - top));
}

} // namespace quarnasc
