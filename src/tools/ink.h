// What a tool writes into a cell: the parts of its ink whose mask is on, over what the cell
// holds.
#pragma once

#include "model/cell.h"

namespace quarnasc {

struct Masks {
    bool character = true;
    bool foreground = true;
    bool background = true;
    bool attributes = true; // bold and underline

    bool operator==(const Masks&) const = default;
};

// The cell existing with ink written through masks: background alone recolours without
// touching the character, character alone keeps the colours.
Cell applyInk(const Cell& existing, const Cell& ink, const Masks& masks);

} // namespace quarnasc
