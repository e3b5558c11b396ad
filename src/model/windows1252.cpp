// The 32 characters of 0x80-0x9F; every other byte is its own Unicode character.
#include "model/windows1252.h"

#include <array>

namespace quarnasc {
namespace {

// Maps bytes to characters by indexing one 32-entry table, and characters to bytes by searching
// the same table, so the two directions cannot disagree.
constexpr int TableStart = 0x80;
constexpr int TableEnd = 0xA0;

constexpr std::array<char16_t, TableEnd - TableStart> Upper80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

char16_t characterOf(std::uint8_t byte) {
    if (byte >= TableStart && byte < TableEnd) {
        // Byte 0x85 reads entry 5, U+2026.
        return Upper80[static_cast<std::size_t>(byte - TableStart)];
    }
    return byte;
}

std::optional<std::uint8_t> byteOf(char32_t character) {
    // U+0080 to U+009F must not pass straight through: U+0081 is in the table and gives 0x81, but
    // U+0080 is not and gives nothing.
    if (character < TableStart || (character >= TableEnd && character <= 0xFF)) {
        return static_cast<std::uint8_t>(character);
    }
    for (std::size_t i = 0; i < Upper80.size(); ++i) {
        if (Upper80[i] == character) {
            return static_cast<std::uint8_t>(TableStart + i);
        }
    }
    return std::nullopt;
}

} // namespace quarnasc
