// Click detection for labels.
#include "ui/clicklabel.h"

#include <QMouseEvent>

namespace quarnasc {

// Reports a click when a left press is followed by a left release inside the label.
ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    // Every press overwrites this, so pressing another button while the left one is held cancels
    // the click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        emit clicked();
    }
}

} // namespace quarnasc
