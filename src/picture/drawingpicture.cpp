// Font metrics and the drawing rendered whole onto an ImageSurface.
#include "picture/drawingpicture.h"

#include "model/gridwriter.h"
#include "picture/imagesurface.h"
#include "render/renderer.h"

#include <QFontMetrics>

#include <algorithm>

namespace quarnasc {

QFont drawingFont() {
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(13);
    return font;
}

void measureDrawingFont(EditorState& state) {
    // Measured, never assumed: bold first, which leaves the normal style in use.
    QFont font = drawingFont();
    font.setBold(true);
    state.boldCharWidth = QFontMetrics(font).averageCharWidth();
    font.setBold(false);
    const QFontMetrics normal(font);
    state.lineHeight = normal.height();
    state.charWidth = normal.averageCharWidth();
}

QImage renderDrawing(const EditorState& state, int scale) {
    EditorState copy = state;
    int width = 1;
    for (int row = 0; row <= LastRow; ++row) {
        width = std::max(width, copy.findx(copy.maxWidth + 1, row));
    }
    ImageSurface surface;
    surface.create(QSize(width, RowCount * copy.lineHeight), drawingFont());
    NoScrollView view;
    Renderer renderer(copy, surface, view);
    // The cells written afresh, as a new drawing is painted.
    ChangeRecorder record(copy);
    for (int row = 0; row <= LastRow; ++row) {
        for (int col = 1; col <= MaxColumns; ++col) {
            record.set(col, row, state.Grid(col, row));
        }
    }
    Change whole = record.finish();
    whole.wholeDrawing = true;
    renderer.paint(whole);
    const QImage& picture = surface.image();
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace quarnasc
