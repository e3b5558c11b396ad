// Reading a picture file (whatever Qt's image plugins read) into pixels for the conversion, within
// a bound on its size.
#pragma once

#include "imageart/imageart.h"

#include <QImage>
#include <QString>

#include <optional>

namespace quarnasc {

// The most pixels a picture may have: larger ones are refused before they are decoded.
inline constexpr qint64 MaxImagePixels = qint64{100} * 1000 * 1000;

// The picture's pixels, or none with error set (the file cannot be read, is no picture, or is
// larger than MaxImagePixels); badInput says whether the file was read but is no picture we take.
std::optional<RgbaImage> readImage(const QString& path, QString& error, bool& badInput);

// A picture already in memory as pixels.
RgbaImage rgbaOf(const QImage& image);

} // namespace quarnasc
