// The scroll box pscrollbox seen through the ScrollView port.
#pragma once

#include "picture/zoom.h"
#include "render/ports.h"

class QScrollArea;

namespace quarnasc {

class ScrollBoxView : public ScrollView {
  public:
    explicit ScrollBoxView(QScrollArea& box) : box_(box) {}

    // Positions and sizes are given in pixels of the drawing image: the box shows it zoomed.
    void setZoom(Zoom zoom) { zoom_ = zoom; }

    int outerWidth() const override;
    int outerHeight() const override;
    int horizontalPosition() const override;
    int verticalPosition() const override;
    void setHorizontalPosition(int x) override;
    void setVerticalPosition(int y) override;

  private:
    QScrollArea& box_;
    Zoom zoom_;
};

} // namespace quarnasc
