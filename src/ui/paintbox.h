// The image control pbox: shows the kept picture, which the renderer paints through its
// ImageSurface, at the zoom (painted at the zoom when zoomed in, averaged when zoomed out).
// Everything it tells is in pixels of the drawing at 1x, whatever the zoom.
#pragma once

#include "picture/imagesurface.h"

#include <QFont>
#include <QImage>
#include <QWidget>

namespace quarnasc {

class PaintBox : public QWidget {
    Q_OBJECT

  public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Creates the picture, white, at the given size, with the font that cells are drawn in.
    void createSurface(const QSize& size, const QFont& font);
    // The picture: the drawing at 1x, or at the zoom's magnification when zoomed in.
    const QImage& image() const { return surface_.image(); }
    // The painting surface of the picture; what is painted on it shows.
    ImageSurface& picture() { return surface_; }
    // The control's size at zoom 1; on screen it is that times the zoom.
    void setLogicalSize(const QSize& size);
    QSize logicalSize() const { return logicalSize_; }
    Zoom zoom() const { return zoom_; }
    // Shows the picture at zoom; zoomed in or at 1x it is painted at the zoom times the
    // screen's device pixel ratio, so that glyphs are crisp on a high-DPI screen while the cells
    // keep their size in logical pixels. True when the picture was made anew (to be painted).
    bool setZoom(Zoom zoom);
    // The keyboard modifiers of the last mouse event: Shift constrains a shape, Ctrl picks.
    Qt::KeyboardModifiers mouseModifiers() const { return modifiers_; }
    // A picture to trace shown with the drawing, never part of it: placed at place (pixels at
    // 1x), at opacity 0..1, blended so that it shows through blank cells as if under the
    // drawing (multiplied on a light theme's white, screened on a dark theme's black). A null
    // picture shows none.
    void setReference(const QImage& picture, const QRect& place, double opacity, bool dark);

  signals:
    void mousePressed(Qt::MouseButton button, QPoint position);
    void mouseMoved(QPoint position);
    void mouseReleased(Qt::MouseButton button, QPoint position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // Schedules the part of the screen that shows rect of the picture.
    void showChanged(const QRect& rect);
    QPoint imagePoint(const QPointF& position) const;
    // The size on screen: the logical size at the zoom.
    QSize shownSize() const;

    ImageSurface surface_;
    QImage reference_;
    QRect referencePlace_;
    double referenceOpacity_ = 0;
    bool referenceDark_ = false;
    QSize logicalSize_;
    Zoom zoom_;
    Qt::KeyboardModifiers modifiers_;
};

} // namespace quarnasc
