// Palette colours as Qt colours and back.
#pragma once

#include "model/colors.h"

#include <QColor>

namespace quarnasc {

inline QColor toQColor(Rgb color) {
    return QColor(color.red, color.green, color.blue);
}

inline Rgb toRgb(const QColor& color) {
    return Rgb{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
               static_cast<std::uint8_t>(color.blue())};
}

} // namespace quarnasc
