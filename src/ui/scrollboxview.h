// The scroll box pscrollbox seen through the ScrollView port.
#pragma once

#include "render/ports.h"

class QScrollArea;

namespace quarnasc {

class ScrollBoxView : public ScrollView {
  public:
    explicit ScrollBoxView(QScrollArea& box) : box_(box) {}

    int outerWidth() const override;
    int outerHeight() const override;
    int horizontalPosition() const override;
    int verticalPosition() const override;
    void setHorizontalPosition(int x) override;
    void setVerticalPosition(int y) override;

  private:
    QScrollArea& box_;
};

} // namespace quarnasc
