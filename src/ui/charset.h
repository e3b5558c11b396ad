// The drawing's 8-bit characters (Windows-1252) as Unicode text for the screen.
#pragma once

#include <QChar>

#include <cstdint>

namespace quarnasc {

QChar characterOf(std::uint8_t byte);

} // namespace quarnasc
