// Text set in a font as a block of cells: the plain font of the cells (a character a cell, as
// typing writes), a FIGlet font or a TheDraw font. The Text tool shows and writes the block,
// the converter prints it.
#pragma once

#include "lettering/figletfont.h"
#include "lettering/figletlayout.h"
#include "lettering/thedrawfont.h"
#include "model/cell.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarnasc {

struct PlainFont {};

// A font the lettering is set in, with the name it is listed by.
struct LetteringFont {
    std::string name;
    std::variant<PlainFont, FigletFont, TheDrawFont> font;
};

// How the lettering is written: its ink (character ignored; a colour font keeps its own
// colours), its spacing, the width its lines stay within as FIGlet's do (shorter than it:
// FIGlet lettering breaks them between words; in other fonts a letter that would start past
// them is left out), and whether its blanks leave the art under them.
struct LetteringStyle {
    Cell ink;
    Spacing spacing = Spacing::FontDefault;
    int width = 80;
    bool transparentBlanks = false;
    // Right-to-left FIGlet fonts set against the right of the width, as FIGlet prints them.
    bool justify = false;
};

// A block of lettering, row by row; where drawn is 0 the art under it shows.
struct Lettering {
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;
    std::vector<std::uint8_t> drawn;

    const Cell& at(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
    bool drawnAt(int x, int y) const { return drawn[static_cast<std::size_t>(y * width + x)] != 0; }
};

Lettering letter(const LetteringFont& font, std::u32string_view text, const LetteringStyle& style);

// How many rows one line of text takes in the font.
int lineHeight(const LetteringFont& font);

// The block's text as IRC art rows would show it: each row's characters, blanks (and cells
// not drawn) as spaces, trailing ones kept.
std::vector<std::u32string> letteringRows(const Lettering& lettering);

} // namespace quarnasc
