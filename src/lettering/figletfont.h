// FIGlet fonts (.flf, and the UTF-8 .tlf of toilet): the header, the characters and their rows,
// read with the bounds every reader of ours keeps.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quarnasc {

// A FIGcharacter: its rows, end marks removed (the rows may differ in length).
using FigletGlyph = std::vector<std::u32string>;

// The horizontal layout bits of a font's full_layout (FIGlet's own values).
namespace figlet {
inline constexpr int EqualRule = 1;
inline constexpr int UnderscoreRule = 2;
inline constexpr int HierarchyRule = 4;
inline constexpr int OppositePairRule = 8;
inline constexpr int BigXRule = 16;
inline constexpr int HardblankRule = 32;
inline constexpr int Kerning = 64;
inline constexpr int Smushing = 128;
inline constexpr int Rules = 63;
} // namespace figlet

struct FigletFont {
    char32_t hardblank = U'$';
    int height = 1;
    // The horizontal layout the font asks for: the rule bits, Kerning and Smushing above.
    int layout = 0;
    bool rightToLeft = false;
    // By code point; a character the text has and the font lacks is character 0, empty unless
    // the font gives one.
    std::unordered_map<char32_t, FigletGlyph> glyphs;

    const FigletGlyph& glyph(char32_t ch) const;
};

inline constexpr std::size_t MaxFontBytes = 16 * 1024 * 1024;
inline constexpr int MaxFigletHeight = 256;

struct FigletRead {
    std::optional<FigletFont> font;
    std::string error; // what is wrong with the file, when there is no font
};

// Reads a font file's bytes; a file that is not a FIGlet font, or one cut short or holding more
// than MaxFontBytes, gives an error naming what is wrong and where.
FigletRead readFigletFont(std::string_view bytes);

} // namespace quarnasc
