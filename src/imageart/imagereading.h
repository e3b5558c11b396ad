// Reading a picture file (whatever Qt's image plugins read) into pixels for the conversion, within
// a bound on its size.
#pragma once

#include "imageart/imageart.h"

#include <QImage>
#include <QString>

#include <optional>

namespace quarnasc {

// The most pixels a picture may have, and the longest side: larger ones are refused before they
// are decoded (art is at most 1,000 columns; a side of 20,000 pixels is 20 a column).
inline constexpr qint64 MaxImagePixels = qint64{100} * 1000 * 1000;
inline constexpr int MaxImageSide = 20000;

// The picture's pixels, or none with error set (the file cannot be read, is no picture, or is
// larger than MaxImagePixels); badInput says whether the file was read but is no picture we take.
std::optional<RgbaImage> readImage(const QString& path, QString& error, bool& badInput);

// A picture already in memory as pixels.
RgbaImage rgbaOf(QImage image);

} // namespace quarnasc
