// Terminal stand-ins for the characters that must not reach a terminal as they are.
#include "cli/windows1252.h"

#include "model/windows1252.h"

namespace quarnasc {
namespace {

// Unicode's "control pictures" block shows C0 controls and DEL as symbols.
constexpr char32_t ControlPictures = 0x2400;
constexpr char32_t DeletePicture = 0x2421;
constexpr char32_t Replacement = 0xFFFD;
constexpr std::uint8_t Delete = 0x7F;

bool isC1Control(char32_t c) {
    return c >= 0x80 && c <= 0x9F;
}

std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace

std::string terminalCharacter(std::uint8_t byte) {
    char32_t character = characterOf(byte);
    // C0 controls and DEL get their pictures; the bytes that Windows-1252 leaves undefined
    // stand for C1 controls and become the replacement character.
    if (byte < 0x20) {
        character = ControlPictures + byte;
    } else if (byte == Delete) {
        character = DeletePicture;
    } else if (isC1Control(character)) {
        character = Replacement;
    }
    return utf8(character);
}

} // namespace quarnasc
