// Centring a window over another within the available screen area.
#include "ui/placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quarnasc {

QPoint centredPosition(const QRect& over, const QSize& size, const QRect& screen) {
    const QPoint centred(over.x() + (over.width() - size.width()) / 2,
                         over.y() + (over.height() - size.height()) / 2);
    // QRect::right() is x + width - 1, so right() + 1 is the screen's true edge: on a screen from
    // 0 to 1919, a window 400 wide centred at 1700 moves back to 1520. The outer max comes last,
    // so a window wider than the screen keeps its left edge visible.
    const int x = std::max(screen.left(), std::min(centred.x(), screen.right() + 1 - size.width()));
    const int y =
        std::max(screen.top(), std::min(centred.y(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

void centreOver(QWidget* window, const QWidget* over) {
    const QWidget* main = over->window();
    const QScreen* screen = main->screen();
    if (screen == nullptr) {
        return;
    }
    const QSize frame = window->frameGeometry().size().expandedTo(window->size());
    window->move(centredPosition(main->frameGeometry(), frame, screen->availableGeometry()));
}

} // namespace quarnasc
