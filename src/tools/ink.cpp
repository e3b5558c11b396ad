// Writing through masks.
#include "tools/ink.h"

namespace quarnasc {

// Starts from a copy of existing, so with every mask off the cell comes back unchanged; bold and
// underline go together under one mask.
Cell applyInk(const Cell& existing, const Cell& ink, const Masks& masks) {
    Cell cell = existing;
    if (masks.character) {
        cell.ch = ink.ch;
    }
    if (masks.foreground) {
        cell.fg = ink.fg;
    }
    if (masks.background) {
        cell.bg = ink.bg;
    }
    if (masks.attributes) {
        cell.bold = ink.bold;
        cell.underline = ink.underline;
    }
    return cell;
}

} // namespace quarnasc
