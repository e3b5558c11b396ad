// Scroll positions are the scroll bars' values divided by the zoom; the bars clamp what is set
// to their range.
#include "ui/scrollboxview.h"

#include <QScrollArea>
#include <QScrollBar>

namespace quarnasc {

int ScrollBoxView::outerWidth() const {
    return box_.width() / zoom_;
}
int ScrollBoxView::outerHeight() const {
    return box_.height() / zoom_;
}
int ScrollBoxView::horizontalPosition() const {
    return box_.horizontalScrollBar()->value() / zoom_;
}
int ScrollBoxView::verticalPosition() const {
    return box_.verticalScrollBar()->value() / zoom_;
}
void ScrollBoxView::setHorizontalPosition(int x) {
    box_.horizontalScrollBar()->setValue(x * zoom_);
}
void ScrollBoxView::setVerticalPosition(int y) {
    box_.verticalScrollBar()->setValue(y * zoom_);
}

} // namespace quarnasc
