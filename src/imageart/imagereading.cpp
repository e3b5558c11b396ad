// Pictures read with Qt's image plugins.
#include "imageart/imagereading.h"

#include <QImageReader>

#include <cstring>

namespace quarnasc {

// Taken by value so that a caller can move its picture in, as readImage() does; a null picture
// gives 0 x 0 and no pixels.
RgbaImage rgbaOf(QImage image) {
    // Converted in place, so that at most two copies of a large picture are held at once.
    image = std::move(image).convertToFormat(QImage::Format_ARGB32);
    const QImage& argb = image;
    RgbaImage out;
    out.width = argb.width();
    out.height = argb.height();
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        // Copied row by row, as a QImage's scan lines may be padded past width * 4 bytes while
        // out.pixels has no gaps.
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width)],
                    argb.constScanLine(y), static_cast<std::size_t>(out.width) * 4);
    }
    return out;
}

std::optional<RgbaImage> readImage(const QString& path, QString& error, bool& badInput) {
    badInput = false;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Widened to qint64 before multiplying, since a header may claim sides whose product overflows
    // int. 12,000 x 9,000 keeps within both side limits but is refused for its 108 million pixels.
    if (size.isValid() && (qint64{size.width()} * size.height() > MaxImagePixels ||
                           size.width() > MaxImageSide || size.height() > MaxImageSide)) {
        error = QString("%1: a picture of %2 x %3 pixels; at most %4 million are read, at most "
                        "%5 a side")
                    .arg(path)
                    .arg(size.width())
                    .arg(size.height())
                    .arg(MaxImagePixels / 1000000)
                    .arg(MaxImageSide);
        badInput = true;
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        error = path + ": " + reader.errorString();
        // A file that is missing or fails on the device says nothing about its content; other
        // errors, such as an unknown format, count as bad input.
        badInput = reader.error() != QImageReader::FileNotFoundError &&
                   reader.error() != QImageReader::DeviceError;
        return std::nullopt;
    }
    return rgbaOf(std::move(image));
}

} // namespace quarnasc
