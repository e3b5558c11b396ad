// TheDraw fonts (.tdf): one or more fonts in a file, each an outline, block or colour font whose
// characters '!' to '~' are small pictures in code page 437 (with DOS colours in a colour font).
#pragma once

#include "model/cell.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnasc {

enum class TheDrawType { Outline, Block, Colour };

// A cell of a character's picture.
struct TheDrawCell {
    enum class Kind {
        Character, // ch, in the lettering's colours (or its own in a colour font)
        Blank,     // a space of the picture
        Hard,      // a space that is always drawn (0xFF)
        Clear,     // nothing drawn: the art under it shows ('&')
    };
    Kind kind = Kind::Blank;
    char32_t ch = Space;
    std::uint8_t fg = 0; // a colour font's colours, already IRC colours
    std::uint8_t bg = 0;
};

struct TheDrawGlyph {
    int width = 0;
    int height = 0;
    std::vector<std::vector<TheDrawCell>> rows;
};

struct TheDrawFont {
    std::string name;
    TheDrawType type = TheDrawType::Block;
    int spacing = 0;                                    // blank columns between characters
    std::array<std::optional<TheDrawGlyph>, 94> glyphs; // '!' to '~'

    const TheDrawGlyph* glyph(char32_t ch) const;
    // The tallest character's height: the height of a line of lettering.
    int lineHeight() const;
};

struct TheDrawRead {
    std::vector<TheDrawFont> fonts;
    std::string error; // what is wrong with the file, when there are no fonts
};

// Reads every font of a file; anything malformed (a wrong header, a character table or a
// character's data past the file's or the font's end) gives an error and no fonts.
TheDrawRead readTheDrawFonts(std::string_view bytes);

// The outline fonts' placeholders 'A' to 'R' as lines of box drawing (our outline style).
char32_t outlineCharacter(char placeholder);

} // namespace quarnasc
