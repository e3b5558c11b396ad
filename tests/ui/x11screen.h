// Finding the editor's window on a grab of a real X screen.
#pragma once

#include "model/colors.h"

#include <QImage>
#include <QPoint>

#include <optional>

namespace quarnasc {

// The screen position of the first palette swatch's top-left corner: the first pixel, row by
// row, where the fills of all 16 swatches start (inside their one-pixel outlines).
inline std::optional<QPoint> findPalette(const QImage& screen, int* swatchWidth = nullptr) {
    // The swatches share the window's width: 36 pixels at the design size, wider in a wider
    // window.
    constexpr int LeastSwatchWidth = 36;
    constexpr int MostSwatchWidth = 100;
    const auto rgbOf = [](const Rgb& c) { return qRgb(c.red, c.green, c.blue); };
    const QRgb first = rgbOf(PaletteColors[0]);
    const QRgb second = rgbOf(PaletteColors[1]);
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 1; x + 15 * LeastSwatchWidth < screen.width(); ++x) {
            if (screen.pixel(x, y) != first || screen.pixel(x - 1, y) == first) {
                continue; // the first pixel inside the white swatch's outline
            }
            for (int pitch = LeastSwatchWidth; pitch <= MostSwatchWidth; ++pitch) {
                if (x + 15 * pitch >= screen.width() || screen.pixel(x + pitch, y) != second) {
                    continue;
                }
                bool all = true;
                for (int k = 2; k < BasicColorCount && all; ++k) {
                    all = screen.pixel(x + k * pitch, y) == rgbOf(PaletteColors[k]);
                }
                if (all) {
                    if (swatchWidth != nullptr) {
                        *swatchWidth = pitch;
                    }
                    return QPoint(x - 1, y - 1);
                }
            }
        }
    }
    return std::nullopt;
}

// The top-left pixel of the drawing image: where the cursor mark of cell (1, 0) stands, a
// black line lineHeight - 1 pixels high with white beside and below it. The image lies at
// (6, 2) in the scroll box at (0, 44) of the client area, behind a frame of a few pixels.
inline std::optional<QPoint> findDrawingOrigin(const QImage& screen, QPoint swatch,
                                               int lineHeight) {
    const QPoint client = swatch - QPoint(8, 0);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    for (int frame = 0; frame <= 4; ++frame) {
        const QPoint cell = client + QPoint(6 + frame, 44 + 2 + frame);
        // The mark is two pixels wide.
        bool mark = screen.pixel(cell + QPoint(0, lineHeight - 1)) == white &&
                    screen.pixel(cell + QPoint(1, 0)) == black &&
                    screen.pixel(cell + QPoint(2, 0)) == white &&
                    screen.pixel(cell - QPoint(1, 0)) != black;
        for (int y = 0; y < lineHeight - 1 && mark; ++y) {
            mark = screen.pixel(cell + QPoint(0, y)) == black;
        }
        if (mark) {
            return cell;
        }
    }
    return std::nullopt;
}

} // namespace quarnasc
