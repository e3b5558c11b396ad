// Palette colours as Qt colours and back, and their names.
#pragma once

#include "model/colors.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>

#include <array>

namespace quarnasc {

inline QColor toQColor(Rgb color) {
    return QColor(color.red, color.green, color.blue);
}

// A colour's number and name, "4 red", or its number and RGB value for 16..98, "52 #ff0000";
// "Default" for the client's own, "Reversed Default" for its swap (not starting with D, so that
// typing D in a list of colours finds Default).
inline QString colourLabel(std::uint8_t index) {
    static constexpr std::array<const char*, BasicColorCount> Names = {
        QT_TRANSLATE_NOOP("Colour", "white"),  QT_TRANSLATE_NOOP("Colour", "black"),
        QT_TRANSLATE_NOOP("Colour", "navy"),   QT_TRANSLATE_NOOP("Colour", "green"),
        QT_TRANSLATE_NOOP("Colour", "red"),    QT_TRANSLATE_NOOP("Colour", "brown"),
        QT_TRANSLATE_NOOP("Colour", "purple"), QT_TRANSLATE_NOOP("Colour", "orange"),
        QT_TRANSLATE_NOOP("Colour", "yellow"), QT_TRANSLATE_NOOP("Colour", "light green"),
        QT_TRANSLATE_NOOP("Colour", "teal"),   QT_TRANSLATE_NOOP("Colour", "aqua"),
        QT_TRANSLATE_NOOP("Colour", "blue"),   QT_TRANSLATE_NOOP("Colour", "fuchsia"),
        QT_TRANSLATE_NOOP("Colour", "grey"),   QT_TRANSLATE_NOOP("Colour", "silver")};
    if (index < BasicColorCount) {
        return QString("%1 %2").arg(index).arg(QCoreApplication::translate("Colour", Names[index]));
    }
    if (index < PaletteSize) {
        return QString("%1 %2").arg(index).arg(toQColor(PaletteColors[index]).name());
    }
    return index == SwappedDefaultColor ? QCoreApplication::translate("Colour", "Reversed Default")
                                        : QCoreApplication::translate("Colour", "Default");
}

// A colour as the status bar names it, short: its number, "Def" for Default, "Rev" for its swap.
inline QString colourName(std::uint8_t index) {
    if (index == SwappedDefaultColor) {
        return QCoreApplication::translate("Colour", "Rev");
    }
    return index == DefaultColor ? QCoreApplication::translate("Colour", "Def")
                                 : QString::number(index);
}

} // namespace quarnasc
