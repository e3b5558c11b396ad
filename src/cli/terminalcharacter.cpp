// Terminal stand-ins for the characters that must not reach a terminal as they are.
#include "cli/terminalcharacter.h"

#include "model/unicode.h"

namespace quarnasc {
std::string terminalCharacter(char32_t character) {
    // C0 controls and DEL get their pictures (cells never hold them, but a stand-in costs
    // nothing); C1 controls, such as the bytes that Windows-1252 leaves undefined, become the
    // replacement character.
    if (isControlCharacter(character)) {
        character = controlPicture(character);
    } else if (isC1Control(character) || !isScalarValue(character)) {
        character = ReplacementCharacter;
    }
    std::string out;
    appendUtf8(out, character);
    return out;
}

} // namespace quarnasc
