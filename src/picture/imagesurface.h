// A picture that keeps its pixels, painted through the Surface port: the drawing surface of
// the window, and of every export of the drawing.
#pragma once

#include "render/ports.h"

#include <QColor>
#include <QFont>
#include <QImage>

#include <functional>

namespace quarnasc {

class ImageSurface : public Surface {
  public:
    // Makes the picture, white, at the given size, with the font that cells are drawn in.
    void create(const QSize& size, const QFont& font);
    const QImage& image() const { return image_; }
    // Told of every part of the picture that changed.
    void setChanged(std::function<void(const QRect&)> changed) { changed_ = std::move(changed); }
    // The width the port reports: that of the control that shows the picture.
    void setControlWidth(int width) { controlWidth_ = width; }

    void setFontColor(Rgb color) override;
    void setFontStyle(bool bold, bool underline) override;
    void setBrushColor(Rgb color) override;
    void textOut(int x, int y, int width, char32_t ch) override;
    void fillRect(int left, int top, int right, int bottom) override;
    void clear() override;
    void invertVerticalLine(int x, int top, int bottom) override;
    int width() const override { return controlWidth_; }

  private:
    void changed(const QRect& rect);

    QImage image_;
    QFont font_;
    QColor fontColor_ = Qt::black;
    QColor brushColor_ = Qt::white;
    int controlWidth_ = 0;
    std::function<void(const QRect&)> changed_;
};

} // namespace quarnasc
