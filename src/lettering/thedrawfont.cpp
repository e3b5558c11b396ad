// Reading TheDraw fonts. A file: 0x13, "TheDraw FONTS file", 0x1A, then fonts until a zero
// byte or the file's end. A font: 55 AA 00 FF, the name's length and 12 bytes of name, 4 unused
// bytes, its type (0 outline, 1 block, 2 colour), its letter spacing, the size of its character
// data, 94 offsets into that data ('!' to '~'; FFFF: none) and the data. A character: its width,
// its height, then its cells until a zero byte, 0x0D ending each row; a colour font gives each
// cell's character and then its DOS attribute.
#include "lettering/thedrawfont.h"

#include "codetext/ansireader.h"
#include "codetext/cp437.h"
#include "lettering/figletfont.h"

#include <algorithm>
#include <cstdint>

namespace quarnasc {
namespace {

constexpr std::string_view Signature = "\x13TheDraw FONTS file\x1A";
constexpr std::string_view FontMark("\x55\xAA\x00\xFF", 4);
constexpr std::size_t NameBytes = 12;
constexpr std::size_t FontHeaderBytes = 4 + 1 + NameBytes + 4 + 1 + 1 + 2 + 94 * 2;
constexpr std::uint8_t RowEnd = 0x0D;
constexpr std::uint8_t HardSpace = 0xFF;
// TheDraw's own characters are at most 30 x 12; a larger one is no TheDraw font's.
constexpr std::size_t MostRows = 64;
constexpr std::size_t MostColumns = 255;

int word(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) | (static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

// A DOS colour (blue is 1, red 4) as an IRC colour, through the ANSI import's table (whose
// order has red 1, blue 4).
std::uint8_t dosColour(int dos) {
    const int ansi = (dos & 8) | ((dos & 1) << 2) | (dos & 2) | ((dos & 4) >> 2);
    return AnsiToIrc[ansi];
}

std::string characterName(int index) {
    return "'" + std::string(1, static_cast<char>('!' + index)) + "'";
}

} // namespace

char32_t outlineCharacter(char placeholder) {
    static constexpr char32_t Style[] = {U'─', U'│', U'┌', U'┐', U'└', U'┘', U'├', U'┤', U'┬',
                                         U'┴', U'┼', U'═', U'║', U'╔', U'╗', U'╚', U'╝', U'╬'};
    return placeholder >= 'A' && placeholder <= 'R' ? Style[placeholder - 'A'] : Space;
}

const TheDrawGlyph* TheDrawFont::glyph(char32_t ch) const {
    const auto at = [&](char32_t c) -> const TheDrawGlyph* {
        if (c < U'!' || c > U'~') {
            return nullptr;
        }
        const auto& found = glyphs[static_cast<std::size_t>(c - U'!')];
        return found ? &*found : nullptr;
    };
    if (const TheDrawGlyph* own = at(ch)) {
        return own;
    }
    // Many fonts draw capitals only: a small letter takes its capital, and the other way.
    if (ch >= U'a' && ch <= U'z') {
        return at(ch - 32);
    }
    if (ch >= U'A' && ch <= U'Z') {
        return at(ch + 32);
    }
    return nullptr;
}

int TheDrawFont::lineHeight() const {
    int height = 1;
    for (const auto& glyph : glyphs) {
        if (glyph) {
            height = std::max(height, static_cast<int>(glyph->rows.size()));
        }
    }
    return height;
}

TheDrawRead readTheDrawFonts(std::string_view bytes) {
    TheDrawRead read;
    const auto fail = [&](std::string error) {
        read.fonts.clear();
        read.error = std::move(error);
        return read;
    };
    if (bytes.size() > MaxFontBytes) {
        return fail("the font file is larger than " + std::to_string(MaxFontBytes / (1024 * 1024)) +
                    " MiB");
    }
    if (bytes.substr(0, Signature.size()) != Signature) {
        return fail("not a TheDraw font file (it does not begin with \"TheDraw FONTS file\")");
    }
    std::size_t at = Signature.size();
    while (at < bytes.size() && bytes[at] != '\0') {
        const std::string number = "font " + std::to_string(read.fonts.size() + 1);
        if (bytes.size() - at < FontHeaderBytes) {
            return fail(number + "'s header is cut short");
        }
        if (bytes.substr(at, 4) != FontMark) {
            return fail(number + " does not begin with the font mark 55 AA 00 FF");
        }
        TheDrawFont font;
        const std::size_t nameLength =
            std::min<std::size_t>(static_cast<std::uint8_t>(bytes[at + 4]), NameBytes);
        for (const char c : bytes.substr(at + 5, nameLength)) {
            if (c == '\0') {
                break;
            }
            font.name.push_back(static_cast<unsigned char>(c) < 128 ? c : '?');
        }
        const int type = static_cast<std::uint8_t>(bytes[at + 21]);
        if (type > 2) {
            return fail(number + " is of an unknown type " + std::to_string(type));
        }
        font.type = static_cast<TheDrawType>(type);
        // Stored one more than the spacing, which is 0 to 40.
        font.spacing = std::clamp(static_cast<std::uint8_t>(bytes[at + 22]) - 1, 0, 40);
        const std::size_t dataSize = static_cast<std::size_t>(word(bytes, at + 23));
        const std::size_t table = at + 25;
        const std::size_t dataStart = at + FontHeaderBytes;
        if (bytes.size() - dataStart < dataSize) {
            return fail(number + "'s character data runs past the end of the file");
        }
        const std::string_view data = bytes.substr(dataStart, dataSize);
        for (int index = 0; index < 94; ++index) {
            const int offset = word(bytes, table + static_cast<std::size_t>(index) * 2);
            if (offset == 0xFFFF) {
                continue;
            }
            const std::string where = number + "'s character " + characterName(index);
            if (static_cast<std::size_t>(offset) + 2 > data.size()) {
                return fail(where + " lies past the end of its data");
            }
            TheDrawGlyph glyph;
            glyph.width = static_cast<std::uint8_t>(data[static_cast<std::size_t>(offset)]);
            glyph.height = static_cast<std::uint8_t>(data[static_cast<std::size_t>(offset) + 1]);
            glyph.rows.emplace_back();
            std::size_t p = static_cast<std::size_t>(offset) + 2;
            bool ended = false;
            while (p < data.size()) {
                const auto b = static_cast<std::uint8_t>(data[p++]);
                if (b == 0) {
                    ended = true;
                    break;
                }
                if (b == RowEnd) {
                    if (glyph.rows.size() == MostRows) {
                        return fail(where + " has more than " + std::to_string(MostRows) + " rows");
                    }
                    glyph.rows.emplace_back();
                    continue;
                }
                if (glyph.rows.back().size() == MostColumns) {
                    return fail(where + " has a row of more than " + std::to_string(MostColumns) +
                                " cells");
                }
                TheDrawCell cell;
                if (font.type == TheDrawType::Colour) {
                    if (p >= data.size()) {
                        break;
                    }
                    const auto attribute = static_cast<std::uint8_t>(data[p++]);
                    cell.fg = dosColour(attribute & 0x0F);
                    cell.bg = dosColour((attribute >> 4) & 0x07);
                }
                if (b == '&') {
                    cell.kind = TheDrawCell::Kind::Clear;
                } else if (b == HardSpace) {
                    cell.kind = TheDrawCell::Kind::Hard;
                } else if (b == ' ') {
                    cell.kind = TheDrawCell::Kind::Blank;
                } else if (font.type == TheDrawType::Outline && b >= 'A' && b <= 'R') {
                    cell.kind = TheDrawCell::Kind::Character;
                    cell.ch = outlineCharacter(static_cast<char>(b));
                } else if (font.type == TheDrawType::Outline && b == '@') {
                    cell.kind = TheDrawCell::Kind::Hard; // the inside of an outline
                } else {
                    cell.kind = TheDrawCell::Kind::Character;
                    cell.ch = cp437Character(b);
                }
                glyph.rows.back().push_back(cell);
            }
            if (!ended) {
                return fail(where + " is cut short (no end before its font's data ends)");
            }
            if (glyph.rows.back().empty() && glyph.rows.size() > 1) {
                glyph.rows.pop_back(); // a row end right before the character's end
            }
            for (const auto& row : glyph.rows) {
                glyph.width = std::max(glyph.width, static_cast<int>(row.size()));
            }
            font.glyphs[static_cast<std::size_t>(index)] = std::move(glyph);
        }
        read.fonts.push_back(std::move(font));
        at = dataStart + dataSize;
    }
    if (read.fonts.empty()) {
        return fail("the file holds no font");
    }
    return read;
}

} // namespace quarnasc
