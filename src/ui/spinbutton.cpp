// The spin button's halves: the upper one widens, the lower one narrows.
#include "ui/spinbutton.h"

#include <QToolButton>

namespace quarnasc {
namespace {

// Builds two auto-repeating tool buttons and passes their clicks on as the widget's own signals. A
// held button emits clicked again and again, so listeners need no timer.
constexpr int FirstRepeatMs = 400;
constexpr int RepeatMs = 100;

QToolButton* arrowButton(Qt::ArrowType arrow, const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(FirstRepeatMs);
    button->setAutoRepeatInterval(RepeatMs);
    // Pressing an arrow leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(arrowButton(Qt::UpArrow, "SpinButton1Up", this)),
      down_(arrowButton(Qt::DownArrow, "SpinButton1Down", this)) {
    connect(up_, &QToolButton::clicked, this, &SpinButton::upClicked);
    connect(down_, &QToolButton::clicked, this, &SpinButton::downClicked);
}

void SpinButton::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: a height of 21 splits into 10 and 11.
    down_->setGeometry(0, half, width(), height() - half);
}

} // namespace quarnasc
