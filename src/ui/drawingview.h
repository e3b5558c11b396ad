// The drawing in its scroll box (pscrollbox, pbox): the picture holds what the view shows (all of
// a drawing of moderate size) and is painted afresh from the cells when the view moves beyond
// it; the zoom, 25% to 6x, about a point of the view (Ctrl+wheel, the View menu), the zoom that
// fits the window, and Shift+wheel scrolling across.
#pragma once

#include "picture/zoom.h"

#include <QObject>
#include <QPoint>
#include <QSize>

#include <memory>
#include <optional>

class QScrollArea;

namespace quarnasc {

class PaintBox;
class Renderer;
class ScrollBoxView;
struct Change;
struct EditorState;

class DrawingView : public QObject {
    Q_OBJECT

  public:
    // The view of state's drawing on surface inside box, painted at the zoom of 1x; the drawing
    // font's metrics are measured.
    DrawingView(QScrollArea& box, PaintBox& surface, EditorState& state);
    ~DrawingView() override;

    Renderer& renderer() { return *renderer_; }
    // The drawing surface's size at zoom 1: at least 80 bold cells wide, every row high.
    QSize surfaceSize() const;
    // After a change of the drawing's size, width or whole drawing: the surface takes the
    // drawing's size and shows it afresh.
    void fitToChange(const Change& change);
    // Makes the picture hold what the view shows of the drawing (with a margin, or all of a
    // drawing of moderate size) and paints it from the cells; only when the view has moved out
    // of what it holds, unless forced.
    void refresh(bool force);
    Zoom zoom() const;
    // Sets the zoom; the picture point at viewport position anchor stays where it is (the
    // viewport's centre when anchor is left out).
    void setZoom(Zoom zoom, std::optional<QPoint> anchor = std::nullopt);
    // Where the cursor cell's corner shows in the scroll box's view, if it shows there.
    std::optional<QPoint> cursorInView() const;
    // The keys and the menu zoom about the cursor while it is in view, so the work stays put.
    void zoomIn();
    void zoomOut();
    void actualSize();
    // The largest zoom at which the whole drawing shows in the window (25% when none does).
    void fitToWindow();

  signals:
    void zoomed(Zoom zoom);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QScrollArea& box_;
    PaintBox& surface_;
    EditorState& state_;
    std::unique_ptr<ScrollBoxView> scrollView_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace quarnasc
