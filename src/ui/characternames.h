// The Unicode names of the characters offered for block art, for tooltips.
#pragma once

namespace quarnasc {

// The character's Unicode name ("UPPER HALF BLOCK"), or nullptr when the table has none.
const char* characterName(char32_t character);

} // namespace quarnasc
