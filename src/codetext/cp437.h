// Code page 437 (the IBM PC character set ANSI art is written in) to Unicode.
#pragma once

#include <cstdint>

namespace quarnasc {

// The character byte stands for: never a control character.
char32_t cp437Character(std::uint8_t byte);

} // namespace quarnasc
