// The main window's layout: anchors taken from the design layout at start-up and kept on resize.
#include "ui/mainwindow.h"

#include "ui/colourbar.h"

#include <QCheckBox>
#include <QListWidget>
#include <QScrollArea>

#include <algorithm>

namespace quarnasc {

void Tform1::recordAnchors() {
    anchors_.scrollBoxHeightMargin = DesignClientHeight - pscrollbox->height();
    anchors_.scrollBoxWidthMargin = DesignClientWidth - (pscrollbox->x() + pscrollbox->width());
    anchors_.listHeightMargin = DesignClientHeight - xascii->height();
    anchors_.listLeftMargin = DesignClientWidth - xascii->x();
    anchors_.checkBoxLeftMargin = DesignClientWidth - CheckBox1->x();
}

void Tform1::FormResize() {
    const int outerWidth = centralWidget()->width();
    const int clientHeight = centralWidget()->height();

    pscrollbox->resize(std::max(0, outerWidth - anchors_.scrollBoxWidthMargin),
                       std::max(0, clientHeight - anchors_.scrollBoxHeightMargin));
    xascii->setGeometry(outerWidth - anchors_.listLeftMargin, xascii->y(), xascii->width(),
                        std::max(0, clientHeight - anchors_.listHeightMargin));
    xasciiRecent->move(xascii->x(), xasciiRecent->y());
    CheckBox1->move(outerWidth - anchors_.checkBoxLeftMargin, CheckBox1->y());

    colourBar_->fitWidth(outerWidth);
}

} // namespace quarnasc
