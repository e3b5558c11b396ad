// The bytes with a meaning of their own in control-code text.
#pragma once

#include <cstdint>

namespace quarnasc {

inline constexpr std::uint8_t BoldCode = 0x02;      // toggles bold
inline constexpr std::uint8_t ColourCode = 0x03;    // followed by "fg,bg" in decimal
inline constexpr std::uint8_t UnderlineCode = 0x1F; // toggles underline
// Codes that Open and Paste read and Save never writes.
inline constexpr std::uint8_t HexColourCode = 0x04; // followed by "RRGGBB,RRGGBB" in hex
inline constexpr std::uint8_t ResetCode = 0x0F;     // plain colours and no attributes
inline constexpr std::uint8_t ReverseCode = 0x16;   // swaps foreground and background
inline constexpr std::uint8_t ItalicCode = 0x1D;    // a look that cells do not hold
inline constexpr std::uint8_t StrikeCode = 0x1E;    // the same
inline constexpr std::uint8_t MonospaceCode = 0x11; // the same
inline constexpr std::uint8_t CarriageReturn = 0x0D;
inline constexpr std::uint8_t LineFeed = 0x0A;
inline constexpr std::uint8_t EndOfText = 0x1A; // nothing after it is read
inline constexpr std::uint8_t ColourSeparator = ',';

inline constexpr bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

inline constexpr bool isHexDigit(char32_t c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

inline constexpr bool isLineBreak(std::uint8_t b) {
    return b == CarriageReturn || b == LineFeed || b == EndOfText;
}

} // namespace quarnasc
