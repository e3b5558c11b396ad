// The main window's layout: the distances of the design layout to the client's edges, kept on
// resize.
#include "ui/mainwindow.h"

#include "ui/characterlists.h"
#include "ui/colourbar.h"
#include "ui/formdesign.h"

#include <QScrollArea>

#include <algorithm>

namespace quarnasc {
namespace {

// The scroll box keeps these distances to the client's right and bottom edges.
constexpr int ScrollBoxWidthMargin = DesignClientWidth - 540;
constexpr int ScrollBoxHeightMargin = DesignClientHeight - 329;

} // namespace

void Tform1::FormResize() {
    const int outerWidth = centralWidget()->width();
    const int clientHeight = centralWidget()->height();

    pscrollbox->resize(std::max(0, outerWidth - ScrollBoxWidthMargin),
                       std::max(0, clientHeight - ScrollBoxHeightMargin));
    characters_->fitClient(outerWidth, clientHeight);

    colourBar_->fitWidth(outerWidth);
}

} // namespace quarnasc
