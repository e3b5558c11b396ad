// Terminal stand-ins for the characters that must not reach a terminal as they are.
#include "cli/windows1252.h"

#include "charset/charset.h"

#include <QString>

namespace quarnasc {
namespace {

// Unicode's "control pictures" block shows C0 controls and DEL as symbols.
constexpr char16_t ControlPictures = 0x2400;
constexpr char16_t DeletePicture = 0x2421;
constexpr char16_t Replacement = 0xFFFD;

} // namespace

std::string terminalCharacter(std::uint8_t byte) {
    QChar character = characterOf(byte);
    if (character.category() == QChar::Other_Control) {
        // C0 controls and DEL get their pictures; the bytes that Windows-1252 leaves
        // undefined decode to C1 controls and become the replacement character.
        character = byte < 0x20    ? QChar(static_cast<char16_t>(ControlPictures + byte))
                    : byte == 0x7F ? QChar(DeletePicture)
                                   : QChar(Replacement);
    }
    return QString(character).toStdString();
}

} // namespace quarnasc
