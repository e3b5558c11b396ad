// Cell characters as UTF-8 for a terminal.
#pragma once

#include <string>

namespace quarnasc {

// The character of a cell as a terminal may show it. Control characters, C0 and C1 alike,
// become visible stand-ins, so that no character of a drawing can reach the terminal as part of
// a control sequence.
std::string terminalCharacter(char32_t character);

} // namespace quarnasc
