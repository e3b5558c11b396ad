// Where a secondary window opens: centred over the main window and wholly on the screen.
#pragma once

#include <QRect>

class QWidget;

namespace quarnasc {

// The top-left corner for a frame of size, centred over over and moved inside screen (when it
// is larger than the screen, its top-left corner stays on it).
QPoint centredPosition(const QRect& over, const QSize& size, const QRect& screen);

// Moves window (its frame) centred over the window of over, on over's screen.
void centreOver(QWidget* window, const QWidget* over);

} // namespace quarnasc
