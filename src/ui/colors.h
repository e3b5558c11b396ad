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

// A colour's number and name, "4 red", or its number and RGB value for 16..98, "52 #ff0000";
// "Default" for the client's own, "Default reversed" for its swap.
inline QString colourLabel(std::uint8_t index) {
    static constexpr std::array<const char*, BasicColorCount> Names = {
        "white",  "black",       "navy", "green", "red",  "brown",   "purple", "orange",
        "yellow", "light green", "teal", "aqua",  "blue", "fuchsia", "grey",   "silver"};
    if (index < BasicColorCount) {
        return QString("%1 %2").arg(index).arg(Names[index]);
    }
    if (index < PaletteSize) {
        return QString("%1 %2").arg(index).arg(toQColor(PaletteColors[index]).name());
    }
    return index == SwappedDefaultColor ? "Default reversed" : "Default";
}

// A colour as the status bar names it, short: its number, "Def" for Default, "Rev" for its swap.
inline QString colourName(std::uint8_t index) {
    if (index == SwappedDefaultColor) {
        return "Rev";
    }
    return index == DefaultColor ? QString("Def") : QString::number(index);
}

} // namespace quarnasc
