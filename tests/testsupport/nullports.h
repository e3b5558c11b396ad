// Painting and scroll ports that paint nowhere, for tests about cells rather than pixels.
#pragma once

#include "render/ports.h"

namespace quarnasc {

// Drops the colours, fills and lines it is given and keeps a count of the textOut calls, while the
// scroll view beside it reports a fixed size and a position of 0 that its setters leave unchanged.
// Layout code thus gets the same measurements in every run.
class NullSurface : public Surface {
  public:
    void setFontColor(Rgb) override {}
    void setFontStyle(bool, bool) override {}
    void setBrushColor(Rgb) override {}
    void textOut(int, int, int, char32_t) override { ++cellsPainted; }
    void fillRect(int, int, int, int) override {}
    void clear() override {}
    void invertVerticalLine(int, int, int) override {}
    int width() const override { return 640; }
    PixelRect area() const override { return {0, 0, 1 << 20, 1 << 24}; }

    // Starts at 0 and grows by one per textOut call, repeats included.
    int cellsPainted = 0;
};

class NullScrollView : public ScrollView {
  public:
    int outerWidth() const override { return 587; }
    int outerHeight() const override { return 330; }
    int horizontalPosition() const override { return 0; }
    int verticalPosition() const override { return 0; }
    void setHorizontalPosition(int) override {}
    void setVerticalPosition(int) override {}
};

} // namespace quarnasc
