// The nearest of the palette's colours to any RGB value: for hex colours (0x04), colours from
// ANSI art and pictures, and the drawing limited to the sixteen colours every client shows.
#pragma once

#include "model/colors.h"

#include <cstdint>

namespace quarnasc {

inline constexpr int FirstExtendedColour = 16;
inline constexpr int LastExtendedColour = 98;
// The colour number that means "the default colour".
inline constexpr int DefaultColourNumber = 99;

// The RGB value that IRC clients give colour number 0..98.
Rgb ircColourValue(int number);

// The colour 0..98 nearest to rgb (nearestBasicColour: of 0..15). Distance is Euclidean in the
// OKLab colour space (Björn Ottosson, 2020), in which equal distances look about equally
// different, with the lightness difference counted at half weight: among the few dark colours
// of the 16 the hue decides, so a dark green stays green and a dark grey stays grey rather than
// turning maroon. The candidates are the colours as IRC clients show them (ircColourValue), so a
// colour maps to the number a client shows closest to it; of equally near ones the lowest
// number wins, so an exact match among the sixteen stays one of them.
std::uint8_t nearestColour(Rgb rgb);
std::uint8_t nearestBasicColour(Rgb rgb);

// The colour a cell colour becomes in a drawing limited to the sixteen: 0..15 and Default as
// they are, 16..98 the nearest of the sixteen.
std::uint8_t basicColour(std::uint8_t colour);

} // namespace quarnasc
