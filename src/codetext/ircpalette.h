// Colours that IRC text can name beyond the drawing's 16: the numbers 16 to 98 of the extended
// 99-colour table and the 0x04 hex colours, each brought to the nearest of the 16.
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

// The colour 0..15 nearest to rgb. Distance is Euclidean in the OKLab colour space (Björn
// Ottosson, 2020), in which equal distances look about equally different, with the lightness
// difference counted at half weight: among the few dark colours of the 16 the hue decides, so a
// dark green stays green and a dark grey stays grey rather than turning maroon. The candidates
// are colours 0..15 as IRC clients show them (the same table as ircColourValue), so a colour
// maps to the number a client shows closest to it.
std::uint8_t nearestPaletteColour(Rgb rgb);

} // namespace quarnasc
