// The main window's layout: anchors taken from the design layout at start-up and kept on resize.
#include "ui/mainwindow.h"

#include "ui/shape.h"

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
    anchors_.paletteRatio =
        static_cast<double>(palette_[0]->width()) / static_cast<double>(DesignClientWidth);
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

    const int swatchWidth = static_cast<int>(anchors_.paletteRatio * outerWidth);
    palette_[0]->resize(swatchWidth, palette_[0]->height());
    for (std::size_t k = 1; k < palette_.size(); ++k) {
        const Shape* before = palette_[k - 1];
        palette_[k]->setGeometry(before->x() + before->width(), palette_[k]->y(), swatchWidth,
                                 palette_[k]->height());
    }
    const Shape* last = palette_.back();
    ShapeDefault->setGeometry(last->x() + last->width(), last->y(), swatchWidth, last->height());
}

} // namespace quarnasc
