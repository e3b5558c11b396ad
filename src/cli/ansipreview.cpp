// Terminal preview: one SGR sequence wherever a cell's look differs from the cell before.
#include "cli/ansipreview.h"

#include "cli/terminalcharacter.h"
#include "model/colors.h"

namespace quarnasc {
namespace {

bool rowIsBlank(const Grid& grid, int row) {
    for (int col = 1; col <= grid.columns(); ++col) {
        if (!(grid(col, row) == BlankCell)) {
            return false;
        }
    }
    return true;
}

void appendRgb(std::string& out, const Rgb& rgb) {
    out +=
        std::to_string(rgb.red) + ';' + std::to_string(rgb.green) + ';' + std::to_string(rgb.blue);
}

// Default colours are the terminal's own, as they are the IRC client's; their swap is the
// terminal's reverse of them.
std::string styleSequence(const Cell& cell) {
    const WireColours wire = wireColours(cell.fg, cell.bg);
    // The leading 0 clears every earlier attribute, so a sequence never depends on the cell before
    // and bold or underline needs no code to end it. A bold cell in default colours, not reversed,
    // gives "0;39;49;1".
    std::string out = "\x1b[0;";
    if (wire.fg == DefaultColor) {
        out += "39";
    } else {
        out += "38;2;";
        // The palette is indexed after DefaultColor has been ruled out, as that value has no
        // palette entry here.
        appendRgb(out, PaletteColors[wire.fg]);
    }
    if (wire.bg == DefaultColor) {
        out += ";49";
    } else {
        out += ";48;2;";
        appendRgb(out, PaletteColors[wire.bg]);
    }
    if (wire.reversed) {
        out += ";7";
    }
    if (cell.bold != 0) {
        out += ";1";
    }
    if (cell.underline != 0) {
        out += ";4";
    }
    out += 'm';
    return out;
}

// Bold and underline count as on for any nonzero value, as in styleSequence, so 1 and 2 look the
// same.
bool sameLook(const Cell& a, const Cell& b) {
    return a.fg == b.fg && a.bg == b.bg && (a.bold != 0) == (b.bold != 0) &&
           (a.underline != 0) == (b.underline != 0);
}

} // namespace

std::string ansiPreview(const Grid& grid) {
    int lastRow = grid.lastRow();
    // A drawing of blank rows brings lastRow to -1, and the preview is then empty.
    while (lastRow >= 0 && rowIsBlank(grid, lastRow)) {
        --lastRow;
    }
    std::string out;
    for (int row = 0; row <= lastRow; ++row) {
        for (int col = 1; col <= grid.columns(); ++col) {
            const Cell& cell = grid(col, row);
            // Column 1 is styled anew because the row before ended in a reset; testing it first
            // also keeps col - 1 from reaching column 0.
            if (col == 1 || !sameLook(cell, grid(col - 1, row))) {
                out += styleSequence(cell);
            }
            out += terminalCharacter(cell.ch);
        }
        out += "\x1b[0m\n";
    }
    return out;
}

} // namespace quarnasc
