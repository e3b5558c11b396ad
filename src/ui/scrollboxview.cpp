// Scroll positions are the scroll bars' values, which clamp what is set to their range.
#include "ui/scrollboxview.h"

#include <QScrollArea>
#include <QScrollBar>

namespace quarnasc {

int ScrollBoxView::outerWidth() const {
    return box_.width();
}
int ScrollBoxView::outerHeight() const {
    return box_.height();
}
int ScrollBoxView::horizontalPosition() const {
    return box_.horizontalScrollBar()->value();
}
int ScrollBoxView::verticalPosition() const {
    return box_.verticalScrollBar()->value();
}
void ScrollBoxView::setHorizontalPosition(int x) {
    box_.horizontalScrollBar()->setValue(x);
}
void ScrollBoxView::setVerticalPosition(int y) {
    box_.verticalScrollBar()->setValue(y);
}

} // namespace quarnasc
