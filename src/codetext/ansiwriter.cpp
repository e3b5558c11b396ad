// The ANSI writer: each cell's SGR state against the one in force, blank runs as cursor moves.
#include "codetext/ansiwriter.h"

#include "codetext/ansireader.h"
#include "codetext/cp437.h"
#include "codetext/ircpalette.h"
#include "model/unicode.h"

#include <array>
#include <vector>

namespace quarnasc {
namespace {

constexpr char Escape = '\x1B';
constexpr char EndOfArt = '\x1A';
constexpr std::size_t SauceSize = 128;
// What a cleared screen shows, as IRC numbers: silver on black.
constexpr std::uint8_t ClearedForeground = 15;
constexpr std::uint8_t ClearedBackground = 1;
constexpr int Unset = -2;
constexpr int TerminalDefault = -1;

// ANSI's colour (0-15) for an IRC colour, or TerminalDefault for Default.
int ansiColour(std::uint8_t colour) {
    static const std::array<int, BasicColorCount> fromIrc = [] {
        std::array<int, BasicColorCount> table{};
        for (int ansi = 0; ansi < BasicColorCount; ++ansi) {
            table[AnsiToIrc[ansi]] = ansi;
        }
        return table;
    }();
    if (colour == DefaultColor) {
        return TerminalDefault;
    }
    return fromIrc[basicColour(colour)];
}

// What SGR has set: the colours (0-7, or TerminalDefault), bold, blink and underline.
struct Look {
    int fg = Unset;
    int bg = Unset;
    bool bold = false;
    bool blink = false;
    bool underline = false;
    bool reverse = false;

    bool operator==(const Look&) const = default;
};

// The swapped Default is the terminal's own colours reversed.
Look lookOf(const Cell& cell) {
    const WireColours wire = wireColours(cell.fg, cell.bg);
    const int fg = ansiColour(wire.fg);
    const int bg = ansiColour(wire.bg);
    Look look;
    look.reverse = wire.reversed;
    look.fg = fg < 0 ? fg : fg % 8;
    look.bg = bg < 0 ? bg : bg % 8;
    look.bold = fg >= 8;
    look.blink = bg >= 8;
    look.underline = cell.underline != 0;
    return look;
}

// The SGR sequence from before to after: a reset first when something must be switched off.
std::string sgr(const Look& before, const Look& after) {
    std::vector<int> numbers;
    Look from = before;
    if ((from.bold && !after.bold) || (from.blink && !after.blink) ||
        (from.underline && !after.underline) || (from.reverse && !after.reverse) ||
        from.fg == Unset) {
        numbers.push_back(0);
        from = Look{TerminalDefault, TerminalDefault, false, false, false, false};
    }
    if (after.bold && !from.bold) {
        numbers.push_back(1);
    }
    if (after.underline && !from.underline) {
        numbers.push_back(4);
    }
    if (after.blink && !from.blink) {
        numbers.push_back(5);
    }
    if (after.reverse && !from.reverse) {
        numbers.push_back(7);
    }
    if (after.fg != from.fg) {
        numbers.push_back(after.fg == TerminalDefault ? 39 : 30 + after.fg);
    }
    if (after.bg != from.bg) {
        numbers.push_back(after.bg == TerminalDefault ? 49 : 40 + after.bg);
    }
    if (numbers.empty()) {
        return {};
    }
    std::string out{Escape, '['};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        out += (i > 0 ? ";" : "") + std::to_string(numbers[i]);
    }
    return out + 'm';
}

// A cell that a cursor move leaves as it shows: a space on Default or on a cleared screen.
bool skippable(const Cell& cell) {
    return cell.ch == Space && cell.underline == 0 &&
           (cell.bg == DefaultColor ||
            (cell.bg == ClearedBackground && cell.fg == ClearedForeground && cell.bold == 0));
}

void appendField(std::string& record, const std::string& utf8, std::size_t size) {
    std::string field;
    Utf8Decoder decoder;
    for (const char c : utf8) {
        decoder.feed(static_cast<std::uint8_t>(c), [&](char32_t ch) {
            if (field.size() < size) {
                field += static_cast<char>(cp437Byte(ch).value_or('?'));
            }
        });
    }
    field.resize(size, ' ');
    record += field;
}

void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::string sauceRecord(const AnsiWriteOptions& options, std::size_t artBytes, int width, int rows,
                        bool ice) {
    std::string record = "SAUCE00";
    appendField(record, options.title, 35);
    appendField(record, options.author, 20);
    appendField(record, options.group, 20);
    record += "        "; // no date
    appendLittleEndian(record, static_cast<std::uint32_t>(artBytes), 4);
    record += '\x01'; // character data
    record += '\x01'; // ANSi
    appendLittleEndian(record, static_cast<std::uint32_t>(width), 2);
    appendLittleEndian(record, static_cast<std::uint32_t>(rows), 2);
    appendLittleEndian(record, 0, 4); // TInfo3, TInfo4
    record += '\0';                   // no comment lines
    record += static_cast<char>(ice ? 1 : 0);
    // The font: the PC's for code page 437; none for UTF-8, which the import then reads as such.
    std::string font = options.utf8 ? std::string() : std::string("IBM VGA");
    font.resize(22, '\0');
    record += font;
    return record;
}

} // namespace

std::optional<char32_t> cp437Lacks(const Grid& grid, int width) {
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 1; col <= width; ++col) {
            if (!cp437Byte(grid(col, row).ch)) {
                return grid(col, row).ch;
            }
        }
    }
    return std::nullopt;
}

std::string writeAnsi(const Grid& grid, int width, const AnsiWriteOptions& options) {
    int lastRow = grid.rows() - 1;
    const auto lastShown = [&](int row) {
        int last = 0;
        for (int col = 1; col <= width; ++col) {
            if (!skippable(grid(col, row))) {
                last = col;
            }
        }
        return last;
    };
    while (lastRow >= 0 && lastShown(lastRow) == 0) {
        --lastRow;
    }
    std::string out;
    Look look; // nothing set: the first cell's codes start with a reset
    bool ice = false;
    bool wrapped = false; // the row before reached the last column: the terminal wrapped
    for (int row = 0; row <= lastRow; ++row) {
        const int last = lastShown(row);
        int skipped = 0;
        for (int col = 1; col <= last; ++col) {
            const Cell& cell = grid(col, row);
            // After a wrap a cursor move would stay on the row before: write the cell.
            if (skippable(cell) && !(wrapped && col == 1)) {
                ++skipped;
                continue;
            }
            if (skipped > 0) {
                out +=
                    std::string{Escape, '['} + (skipped > 1 ? std::to_string(skipped) : "") + 'C';
                skipped = 0;
            }
            const Look next = lookOf(cell);
            out += sgr(look, next);
            look = next;
            ice = ice || next.blink;
            if (options.utf8) {
                appendUtf8(out, cell.ch);
            } else {
                out += static_cast<char>(cp437Byte(cell.ch).value_or('?'));
            }
        }
        wrapped = last == width;
        if (!wrapped) {
            out += "\r\n";
        }
    }
    const std::size_t artBytes = out.size();
    out += EndOfArt;
    out += sauceRecord(options, artBytes, width, lastRow + 1, ice);
    static_assert(SauceSize == 128);
    return out;
}

} // namespace quarnasc
