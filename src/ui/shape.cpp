// Shape painting: the brush inside, the black outline on the widget's edge pixels.
#include "ui/shape.h"

#include <QMouseEvent>
#include <QPainter>

namespace quarnasc {

// The setters store a value and schedule a repaint, and paintEvent draws from those values in one
// of two looks. The selection look returns early, so brush, caption and focus frame appear only in
// the ordinary look.
Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::setBrushColor(const QColor& color) {
    brushColor_ = color;
    update();
}

void Shape::setBrushStyle(Qt::BrushStyle style) {
    brushStyle_ = style;
    update();
}

void Shape::setSelectionLook(bool on) {
    selectionLook_ = on;
    update();
}

void Shape::setCaption(const QString& caption, const QColor& color) {
    caption_ = caption;
    captionColor_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (selectionLook_) {
        constexpr int OutlineWidth = 2;
        painter.fillRect(rect(), QColor(80, 160, 255, 70));
        // What the drawing painted under the box is still in the window's picture here.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        // The side strips start and end at inner, so the four strips do not overlap: a corner
        // inverted twice would show its old colours again. In a box 10 high, the sides cover rows
        // 2 to 7.
        const QRect inner =
            rect().adjusted(OutlineWidth, OutlineWidth, -OutlineWidth, -OutlineWidth);
        painter.fillRect(QRect(0, 0, width(), OutlineWidth), Qt::black);
        painter.fillRect(QRect(0, height() - OutlineWidth, width(), OutlineWidth), Qt::black);
        painter.fillRect(QRect(0, inner.top(), OutlineWidth, inner.height()), Qt::black);
        painter.fillRect(QRect(width() - OutlineWidth, inner.top(), OutlineWidth, inner.height()),
                         Qt::black);
        return;
    }
    painter.fillRect(rect().adjusted(1, 1, -1, -1), QBrush(brushColor_, brushStyle_));
    if (!caption_.isEmpty()) {
        painter.setPen(captionColor_);
        painter.drawText(rect(), Qt::AlignCenter, caption_);
    }
    painter.setPen(Qt::black);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the -1:
    // for a width of 20 the outline falls on columns 0 and 19.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        // Dotted in the colour that stands out on the brush.
        painter.setPen(QPen(brushColor_.lightness() > 128 ? Qt::black : Qt::white, 1, Qt::DotLine));
        // For the same width the dots run on columns 2 and 17, one pixel clear of the outline.
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void Shape::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void Shape::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void Shape::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button());
    // An accepted press does not travel on to the parent widget.
    event->accept();
}

} // namespace quarnasc
