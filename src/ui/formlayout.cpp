// The main window's layout: anchors taken from the design layout at start-up and kept on resize.
#include "ui/mainwindow.h"

#include "ui/characterlists.h"
#include "ui/colourbar.h"

#include <QScrollArea>

#include <algorithm>

namespace quarnasc {

void Tform1::recordAnchors() {
    anchors_.scrollBoxHeightMargin = DesignClientHeight - pscrollbox->height();
    anchors_.scrollBoxWidthMargin = DesignClientWidth - (pscrollbox->x() + pscrollbox->width());
}

void Tform1::FormResize() {
    const int outerWidth = centralWidget()->width();
    const int clientHeight = centralWidget()->height();

    pscrollbox->resize(std::max(0, outerWidth - anchors_.scrollBoxWidthMargin),
                       std::max(0, clientHeight - anchors_.scrollBoxHeightMargin));
    characters_->fitClient(outerWidth, clientHeight);

    colourBar_->fitWidth(outerWidth);
}

} // namespace quarnasc
