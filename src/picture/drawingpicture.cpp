// Font metrics and the drawing rendered whole onto an ImageSurface.
#include "picture/drawingpicture.h"

#include "picture/imagesurface.h"
#include "render/renderer.h"

#include <QFontMetrics>

#include <algorithm>

namespace quarnasc {

// Measures the drawing font and paints a whole drawing off screen. renderDrawing() sizes the
// picture at scale 1, paints it through Renderer onto an ImageSurface and enlarges the result
// last. The height comes from the state's lineHeight, so the metrics must be set before a size is
// asked for.
QFont drawingFont() {
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(13);
    return font;
}

void measureDrawingFont(CellMetrics& metrics) {
    // Measured, never assumed: bold first, which leaves the normal style in use.
    QFont font = drawingFont();
    font.setBold(true);
    metrics.boldCharWidth = QFontMetrics(font).averageCharWidth();
    font.setBold(false);
    const QFontMetrics normal(font);
    metrics.lineHeight = normal.height();
    metrics.charWidth = normal.averageCharWidth();
}

QSize drawingPictureSize(const EditorState& state, int scale) {
    int width = 1;
    for (int row = 0; row < state.rows(); ++row) {
        width = std::max(width, state.findx(state.maxWidth + 1, row));
    }
    return QSize(width, state.rows() * state.lineHeight) * scale;
}

QImage renderDrawing(const EditorState& state, int scale,
                     const std::function<void(int rowsDone, int rows)>& rowsPainted) {
    const QSize size = drawingPictureSize(state, 1);
    const QSize scaled = size * scale;
    // Multiplied in 64 bits, since 50000 x 50000 overflows an int, and tested before the surface
    // is allocated.
    if (static_cast<qint64>(scaled.width()) * scaled.height() > MaxPicturePixels) {
        return {};
    }
    // Painting works on a copy, so nothing it changes there reaches the caller's state.
    EditorState copy = state;
    ImageSurface surface;
    surface.create(size, drawingFont());
    NoScrollView view;
    Renderer renderer(copy, surface, view);
    if (rowsPainted) {
        renderer.paintAreaInBands(100, rowsPainted);
    } else {
        renderer.paintArea(false);
    }
    const QImage& picture = surface.image();
    // The fast transformation repeats pixels without blending: at scale 3 each becomes a 3 x 3
    // square of its own colour.
    return picture.scaled(scaled, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace quarnasc
