// The drawing's view: its picture kept to what the view shows, and the zoom.
#include "ui/drawingview.h"

#include "model/change.h"
#include "model/editorstate.h"
#include "picture/drawingpicture.h"
#include "render/renderer.h"
#include "ui/formdesign.h"
#include "ui/paintbox.h"
#include "ui/scrollboxview.h"

#include <QApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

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

DrawingView::DrawingView(QScrollArea& box, PaintBox& surface, EditorState& state)
    : QObject(&box), box_(box), surface_(surface), state_(state) {
    measureDrawingFont(state_);
    surface_.createSurface(surfaceSize(), drawingFont());
    box_.verticalScrollBar()->setSingleStep(state_.lineHeight);
    box_.resize(box_.width(), DesignScrollRows * state_.lineHeight);
    surface_.setLogicalSize(surfaceSize());
    box_.widget()->resize(PboxLeft + surface_.QWidget::width(), PboxTop + surface_.height());
    scrollView_ = std::make_unique<ScrollBoxView>(box_);
    renderer_ = std::make_unique<Renderer>(state_, surface_.picture(), *scrollView_);
    box_.viewport()->installEventFilter(this);
    for (QScrollBar* bar : {box_.horizontalScrollBar(), box_.verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] { refresh(false); });
    }
}

DrawingView::~DrawingView() = default;

QSize DrawingView::surfaceSize() const {
    return QSize(state_.boldCharWidth * std::max(state_.maxWidth, DefaultColumns),
                 state_.rows() * state_.lineHeight);
}

void DrawingView::fitToChange(const Change& change) {
    if (!change.wholeDrawing && change.sizeBefore == change.sizeAfter &&
        change.widthBefore == change.widthAfter) {
        return;
    }
    const QSize size = surfaceSize();
    if (size == surface_.logicalSize()) {
        return;
    }
    surface_.setLogicalSize(size);
    box_.widget()->resize(PboxLeft + surface_.QWidget::width(), PboxTop + surface_.height());
    refresh(true);
}

void DrawingView::refresh(bool force) {
    ImageSurface& picture = surface_.picture();
    const QRect whole(QPoint(0, 0), surface_.logicalSize());
    QRect wanted = whole;
    const qint64 scale = picture.scale();
    if (static_cast<qint64>(whole.width()) * whole.height() * scale * scale > WholePicturePixels) {
        const Zoom z = surface_.zoom();
        const QWidget* viewport = box_.viewport();
        const QPoint corner = surface_.mapFrom(viewport, QPoint(0, 0));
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

Zoom DrawingView::zoom() const {
    return surface_.zoom();
}

void DrawingView::setZoom(Zoom zoom, std::optional<QPoint> anchor) {
    const double before = surface_.zoom().scale();
    bool repaint = zoom.magnification() != surface_.zoom().magnification();
    const QPoint at = anchor.value_or(box_.viewport()->rect().center());
    QScrollBar* horizontal = box_.horizontalScrollBar();
    QScrollBar* vertical = box_.verticalScrollBar();
    // The picture point under the anchor, in picture pixels (fractions kept).
    const double x = (horizontal->value() + at.x() - PboxLeft) / before;
    const double y = (vertical->value() + at.y() - PboxTop) / before;

    repaint = surface_.setZoom(zoom) || repaint;
    scrollView_->setZoom(zoom);
    box_.widget()->resize(PboxLeft + surface_.QWidget::width(), PboxTop + surface_.height());
    vertical->setSingleStep(std::max(1, zoom.toScreen(state_.lineHeight)));
    horizontal->setSingleStep(std::max(1, zoom.toScreen(state_.charWidth)));
    horizontal->setValue(static_cast<int>(PboxLeft + x * zoom.scale() - at.x()));
    vertical->setValue(static_cast<int>(PboxTop + y * zoom.scale() - at.y()));
    emit zoomed(zoom);
    // Zoomed out, the view shows more of a large drawing than the picture holds; zoomed in to
    // another magnification, the picture is painted anew at it.
    refresh(repaint);
}

std::optional<QPoint> DrawingView::cursorInView() const {
    const QPoint cell(state_.findx(state_.curCol, state_.curRow),
                      state_.curRow * state_.lineHeight);
    const QPoint at = surface_.mapTo(box_.viewport(), surface_.zoom().toScreen(cell));
    if (!box_.viewport()->rect().contains(at)) {
        return std::nullopt;
    }
    return at;
}

void DrawingView::zoomIn() {
    setZoom(zoom().stepped(1), cursorInView());
}

void DrawingView::zoomOut() {
    setZoom(zoom().stepped(-1), cursorInView());
}

void DrawingView::actualSize() {
    setZoom(Zoom::actualSize(), cursorInView());
}

void DrawingView::fitToWindow() {
    // The room the scroll box gives when it needs no scroll bars, and the drawing's columns and
    // rows (the picture beyond a narrow drawing's width is left out).
    const QSize room = box_.maximumViewportSize() - QSize(PboxLeft, PboxTop);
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
    box_.horizontalScrollBar()->setValue(0);
    box_.verticalScrollBar()->setValue(0);
}

bool DrawingView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_.viewport()) {
        return false;
    }
    if (event->type() == QEvent::Resize) {
        refresh(false);
    } else if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            const int steps = wheel->angleDelta().y() / 120;
            if (steps != 0) {
                setZoom(zoom().stepped(steps), wheel->position().toPoint());
            }
            return true;
        }
        if (wheel->modifiers().testFlag(Qt::ShiftModifier)) {
            // Shift turns the wheel sideways, as in drawing programs: a wide canvas scrolls
            // across without the scroll bar.
            QScrollBar* across = box_.horizontalScrollBar();
            const int delta =
                wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
            across->setValue(across->value() -
                             delta * QApplication::wheelScrollLines() * across->singleStep() / 120);
            return true;
        }
    }
    return false;
}

} // namespace quarnasc
