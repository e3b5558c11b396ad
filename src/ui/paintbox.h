// The image control pbox: a picture that keeps its pixels, painted through the Surface port,
// and shown at a whole-number zoom without smoothing. Everything it is told and tells is in
// pixels of the picture, whatever the zoom.
#pragma once

#include "picture/imagesurface.h"
#include "render/ports.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

namespace quarnasc {

class PaintBox : public QWidget, public Surface {
    Q_OBJECT

  public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Creates the picture, white, at the given size, with the font that cells are drawn in.
    void createSurface(const QSize& size, const QFont& font);
    const QImage& image() const { return surface_.image(); }
    // The control's size at zoom 1; on screen it is that times the zoom.
    void setLogicalSize(const QSize& size);
    QSize logicalSize() const { return logicalSize_; }
    int zoom() const { return zoom_; }
    void setZoom(int zoom);

    void setFontColor(Rgb color) override;
    void setFontStyle(bool bold, bool underline) override;
    void setBrushColor(Rgb color) override;
    void textOut(int x, int y, std::uint8_t ch) override;
    void fillRect(int left, int top, int right, int bottom) override;
    void clear() override;
    void invertVerticalLine(int x, int top, int bottom) override;
    int width() const override { return surface_.width(); }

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

    ImageSurface surface_;
    QSize logicalSize_;
    int zoom_ = 1;
};

} // namespace quarnasc
