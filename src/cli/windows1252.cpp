// The Windows-1252 table for 0x80..0x9F; every other byte has the Unicode value of the byte.
#include "cli/windows1252.h"

#include <array>

namespace quarnasc {
namespace {

constexpr char32_t Undefined = 0xFFFD;

constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC,    Undefined, 0x201A, 0x0192, 0x201E, 0x2026,    0x2020, 0x2021,
    0x02C6,    0x2030,    0x0160, 0x2039, 0x0152, Undefined, 0x017D, Undefined,
    Undefined, 0x2018,    0x2019, 0x201C, 0x201D, 0x2022,    0x2013, 0x2014,
    0x02DC,    0x2122,    0x0161, 0x203A, 0x0153, Undefined, 0x017E, 0x0178,
};

// Unicode's "control pictures" block shows C0 controls and DEL as symbols.
constexpr char32_t ControlPictures = 0x2400;
constexpr char32_t DeletePicture = 0x2421;

char32_t codePoint(std::uint8_t byte) {
    if (byte < 0x20) {
        return ControlPictures + byte;
    }
    if (byte == 0x7F) {
        return DeletePicture;
    }
    if (byte >= 0x80 && byte <= 0x9F) {
        return HighControlRange[byte - 0x80];
    }
    return byte;
}

std::string utf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

} // namespace

std::string terminalCharacter(std::uint8_t byte) {
    return utf8(codePoint(byte));
}

} // namespace quarnasc
