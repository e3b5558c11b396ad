// Windows-1252 bytes as UTF-8 for a terminal.
#pragma once

#include <cstdint>
#include <string>

namespace quarnasc {

// The character of a cell as a terminal may show it. Control bytes, and the five bytes that
// Windows-1252 leaves undefined, become visible stand-ins, so that no byte of a drawing can
// reach the terminal as a control sequence.
std::string terminalCharacter(std::uint8_t byte);

} // namespace quarnasc
