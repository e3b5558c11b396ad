// The bytes with a meaning of their own in control-code text.
#pragma once

#include <cstdint>

namespace quarnasc {

inline constexpr std::uint8_t BoldCode = 0x02;      // toggles bold
inline constexpr std::uint8_t ColourCode = 0x03;    // followed by "fg,bg" in decimal
inline constexpr std::uint8_t UnderlineCode = 0x1F; // toggles underline
inline constexpr std::uint8_t CarriageReturn = 0x0D;
inline constexpr std::uint8_t LineFeed = 0x0A;
inline constexpr std::uint8_t EndOfText = 0x1A; // nothing after it is read
inline constexpr std::uint8_t ColourSeparator = ',';

inline constexpr bool isDigit(std::uint8_t b) {
    return b >= '0' && b <= '9';
}

inline constexpr bool isLineBreak(std::uint8_t b) {
    return b == CarriageReturn || b == LineFeed || b == EndOfText;
}

} // namespace quarnasc
