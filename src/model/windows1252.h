// Windows-1252, the character set of classic drawings: each byte's Unicode character and back.
// Only 0x80-0x9F differ from Latin-1; the five bytes Windows-1252 leaves undefined stand for
// the C1 controls of the same number, so every byte round-trips.
#pragma once

#include <cstdint>
#include <optional>

namespace quarnasc {

char16_t characterOf(std::uint8_t byte);
// The byte of a character, or nothing when Windows-1252 has no byte for it.
std::optional<std::uint8_t> byteOf(char32_t character);

} // namespace quarnasc
