// Palette colours as Qt colours and back, and their names.
#pragma once

#include "model/colors.h"

#include <QColor>
#include <QString>

#include <array>

namespace quarnasc {

inline QColor toQColor(Rgb color) {
    return QColor(color.red, color.green, color.blue);
}

// A colour's number and name, "4 red"; "Default" for the client's own.
inline QString colourLabel(std::uint8_t index) {
    static constexpr std::array<const char*, ColorCount> Names = {
        "white",  "black",       "navy", "green", "red",  "brown",   "purple", "orange",
        "yellow", "light green", "teal", "aqua",  "blue", "fuchsia", "grey",   "silver"};
    if (index >= ColorCount) {
        return "Default";
    }
    return QString("%1 %2").arg(index).arg(Names[index]);
}

} // namespace quarnasc
