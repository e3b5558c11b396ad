// Scroll positions are the scroll bars' values in picture pixels at the zoom; the bars clamp what
// is set to their range.
#include "ui/scrollboxview.h"

#include <QScrollArea>
#include <QScrollBar>

namespace quarnasc {

int ScrollBoxView::outerWidth() const {
    return zoom_.toPicture(box_.width());
}
int ScrollBoxView::outerHeight() const {
    return zoom_.toPicture(box_.height());
}
int ScrollBoxView::horizontalPosition() const {
    return zoom_.toPicture(box_.horizontalScrollBar()->value());
}
int ScrollBoxView::verticalPosition() const {
    return zoom_.toPicture(box_.verticalScrollBar()->value());
}
void ScrollBoxView::setHorizontalPosition(int x) {
    box_.horizontalScrollBar()->setValue(zoom_.toScreen(x));
}
void ScrollBoxView::setVerticalPosition(int y) {
    box_.verticalScrollBar()->setValue(zoom_.toScreen(y));
}

} // namespace quarnasc
