// Code page 437 (the IBM PC character set ANSI art is written in) to Unicode and back.
#pragma once

#include <cstdint>
#include <optional>

namespace quarnasc {

// The character byte stands for: never a control character.
char32_t cp437Character(std::uint8_t byte);

// The byte that stands for character in ANSI art: none when code page 437 has no byte for it,
// or only one that a terminal reads as a control (tab, line feed, return, 0x1A, escape).
std::optional<std::uint8_t> cp437Byte(char32_t character);

} // namespace quarnasc
