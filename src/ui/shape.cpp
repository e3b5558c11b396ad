// Shape painting: the brush inside, the black outline on the widget's edge pixels.
#include "ui/shape.h"

#include <QMouseEvent>
#include <QPainter>

namespace quarnasc {

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::setBrushColor(const QColor& color) {
    brushColor_ = color;
    update();
}

void Shape::setBrushStyle(Qt::BrushStyle style) {
    brushStyle_ = style;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), QBrush(brushColor_, brushStyle_));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Shape::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button());
    event->accept();
}

} // namespace quarnasc
