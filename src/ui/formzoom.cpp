// The main window's view of the drawing: the picture holds what the view shows (all of a drawing
// of moderate size) and is painted afresh from the cells when the view moves beyond it; the
// zoom, 25% to 6x, about a point of the view, and the zoom that fits the window.
#include "ui/mainwindow.h"
#include "ui/statusline.h"
#include "ui/colourbar.h"

#include "ui/colors.h"
#include "ui/shape.h"

#include "ui/paintbox.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace quarnasc {
namespace {

// A drawing whose picture (at the zoom, when zoomed in) has at most this many pixels is held
// whole, so that scrolling it never paints; a larger one only around what the view shows.
constexpr qint64 WholePicturePixels = qint64{4} * 1024 * 1024;
// Around what the view shows, the picture holds this many more pixels on every side, so that
// scrolling by a row or a cell paints nothing; further scrolling moves the pixels it keeps and
// paints only what comes into view.
constexpr int ViewMargin = 32;

} // namespace

QSize Tform1::drawingSurfaceSize() const {
    return QSize(state_.boldCharWidth * std::max(state_.maxWidth, DefaultColumns),
                 state_.rows() * state_.lineHeight);
}

void Tform1::fitViewToChange(const Change& change) {
    if (!change.wholeDrawing && change.sizeBefore == change.sizeAfter &&
        change.widthBefore == change.widthAfter) {
        return;
    }
    const QSize size = drawingSurfaceSize();
    if (size == pbox->logicalSize()) {
        return;
    }
    pbox->setLogicalSize(size);
    pscrollbox->widget()->resize(PboxLeft + pbox->QWidget::width(), PboxTop + pbox->height());
    refreshView(true);
}

void Tform1::refreshView(bool force) {
    if (!renderer_) {
        return;
    }
    ImageSurface& picture = pbox->picture();
    const QRect whole(QPoint(0, 0), pbox->logicalSize());
    QRect wanted = whole;
    const qint64 scale = picture.scale();
    if (static_cast<qint64>(whole.width()) * whole.height() * scale * scale > WholePicturePixels) {
        const Zoom z = pbox->zoom();
        const QWidget* viewport = pscrollbox->viewport();
        const QPoint corner = pbox->mapFrom(viewport, QPoint(0, 0));
        const QRect shown =
            QRect(z.toPicture(QPoint(std::max(0, corner.x()), std::max(0, corner.y()))),
                  z.toPicture(viewport->size()) + QSize(2, 2))
                .intersected(whole);
        const QRect held(picture.origin(), picture.size());
        if (!force && held.contains(shown)) {
            return;
        }
        wanted =
            shown.adjusted(-ViewMargin, -ViewMargin, ViewMargin, ViewMargin).intersected(whole);
        if (!force && wanted.size() == held.size()) {
            for (const QRect& exposed : picture.moveArea(wanted.topLeft())) {
                renderer_->paintRect(PixelRect{exposed.left(), exposed.top(), exposed.right() + 1,
                                               exposed.bottom() + 1});
            }
            return;
        }
    } else if (!force && picture.origin() == QPoint(0, 0) && picture.size() == whole.size()) {
        return;
    }
    picture.showArea(wanted.topLeft(), wanted.size());
    renderer_->paintArea();
}

Zoom Tform1::zoom() const {
    return pbox->zoom();
}

void Tform1::setZoom(Zoom zoom, std::optional<QPoint> anchor) {
    const double before = pbox->zoom().scale();
    const bool repaint = zoom.magnification() != pbox->zoom().magnification();
    const QPoint at = anchor.value_or(pscrollbox->viewport()->rect().center());
    QScrollBar* horizontal = pscrollbox->horizontalScrollBar();
    QScrollBar* vertical = pscrollbox->verticalScrollBar();
    // The picture point under the anchor, in picture pixels (fractions kept).
    const double x = (horizontal->value() + at.x() - PboxLeft) / before;
    const double y = (vertical->value() + at.y() - PboxTop) / before;

    pbox->setZoom(zoom);
    scrollView_->setZoom(zoom);
    pscrollbox->widget()->resize(PboxLeft + pbox->QWidget::width(), PboxTop + pbox->height());
    vertical->setSingleStep(std::max(1, zoom.toScreen(state_.lineHeight)));
    horizontal->setSingleStep(std::max(1, zoom.toScreen(state_.charWidth)));
    horizontal->setValue(static_cast<int>(PboxLeft + x * zoom.scale() - at.x()));
    vertical->setValue(static_cast<int>(PboxTop + y * zoom.scale() - at.y()));
    showSelection();
    statusLine_->showZoom(zoom.text());
    if (rowMarks_ != nullptr) {
        showRowLengths();
    }
    // Zoomed out, the view shows more of a large drawing than the picture holds; zoomed in to
    // another magnification, the picture is painted anew at it.
    refreshView(repaint);
}

std::optional<QPoint> Tform1::cursorInView() const {
    const QPoint cell(state_.findx(state_.curCol, state_.curRow),
                      state_.curRow * state_.lineHeight);
    const QPoint at = pbox->mapTo(pscrollbox->viewport(), pbox->zoom().toScreen(cell));
    if (!pscrollbox->viewport()->rect().contains(at)) {
        return std::nullopt;
    }
    return at;
}

// The keys and the menu zoom about the cursor while it is in view, so the work stays put.
void Tform1::zoomIn() {
    setZoom(zoom().stepped(1), cursorInView());
}

void Tform1::zoomOut() {
    setZoom(zoom().stepped(-1), cursorInView());
}

void Tform1::actualSize() {
    setZoom(Zoom::actualSize(), cursorInView());
}

void Tform1::fitToWindow() {
    // The room the scroll box gives when it needs no scroll bars, and the drawing's columns and
    // rows (the picture beyond a narrow drawing's width is left out).
    const QSize room = pscrollbox->maximumViewportSize() - QSize(PboxLeft, PboxTop);
    const QSize drawing(state_.boldCharWidth * state_.maxWidth, state_.rows() * state_.lineHeight);
    Zoom fit = Zoom::smallest();
    for (Zoom z = Zoom::largest(); z != Zoom::smallest(); z = z.stepped(-1)) {
        const QSize shown = z.toScreen(drawing);
        if (shown.width() <= room.width() && shown.height() <= room.height()) {
            fit = z;
            break;
        }
    }
    setZoom(fit);
    pscrollbox->horizontalScrollBar()->setValue(0);
    pscrollbox->verticalScrollBar()->setValue(0);
}

void Tform1::setTheme(ClientTheme theme) {
    menu_.action(theme == ClientTheme::Light ? "ThemeLight1" : "ThemeDark1")->setChecked(true);
    if (theme == state_.theme) {
        return;
    }
    state_.theme = theme;
    colourBar_->showCurrentColours(state_);
    refreshView(true);
    renderer_->placecursor(state_.curCol, state_.curRow);
}

void Tform1::setPalette(PaletteChoice palette) {
    menu_.action(palette == PaletteChoice::Classic ? "PaletteClassic1" : "PaletteIrc1")
        ->setChecked(true);
    if (palette == palette_choice_) {
        return;
    }
    palette_choice_ = palette;
    state_.colors = paletteColors(palette);
    setcolors();
    colourBar_->showCurrentColours(state_);
    refreshView(true);
    renderer_->placecursor(state_.curCol, state_.curRow);
}

} // namespace quarnasc
