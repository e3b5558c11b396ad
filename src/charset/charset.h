// The drawing's 8-bit characters (Windows-1252) as Unicode text for the screen, and back.
#pragma once

#include <QChar>

#include <cstdint>
#include <optional>

namespace quarnasc {

QChar characterOf(std::uint8_t byte);
// The byte of a character, or nothing when Windows-1252 has no byte for it.
std::optional<std::uint8_t> byteOf(QChar character);

} // namespace quarnasc
