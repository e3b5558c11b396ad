// The drawing font with its measured metrics, and the drawing rendered as a picture by the
// same painting code as the window.
#pragma once

#include "model/editorstate.h"
#include "render/ports.h"

#include <QFont>
#include <QImage>

#include <functional>

namespace quarnasc {

// A scroll box that never scrolls, for a picture shown whole (an export, a benchmark).
class NoScrollView : public ScrollView {
  public:
    int outerWidth() const override { return 1 << 20; }
    int outerHeight() const override { return 1 << 20; }
    int horizontalPosition() const override { return 0; }
    int verticalPosition() const override { return 0; }
    void setHorizontalPosition(int) override {}
    void setVerticalPosition(int) override {}
};

// "DejaVu Sans Mono" at 13 pixels, which measures 8 x 15.
QFont drawingFont();

// Sets the cell metrics from the drawing font, measured.
void measureDrawingFont(CellMetrics& metrics);

// The most pixels a picture of the drawing may have (256 MiB of 32-bit pixels): a larger one is
// refused rather than run out of memory.
inline constexpr qint64 MaxPicturePixels = qint64{64} * 1024 * 1024;

// The size of the drawing's picture: as wide as its widest row, as high as its rows, scaled.
QSize drawingPictureSize(const EditorState& state, int scale);

// The drawing as the editor shows it, without the cursor: its cells on a white canvas as wide
// as its widest row and as high as its rows, each pixel made a scale x scale square (scale 1 to
// 6). A null image when that picture would have more than MaxPicturePixels pixels. state needs
// its metrics measured.
// rowsPainted, when given, is told after each band of rows how many of the rows are painted.
QImage renderDrawing(const EditorState& state, int scale,
                     const std::function<void(int rowsDone, int rows)>& rowsPainted = {});

} // namespace quarnasc
