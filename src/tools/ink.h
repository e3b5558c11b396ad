// What a tool writes into a cell: the parts of its ink whose mask is on, over what the cell
// holds.
#pragma once

#include "model/cell.h"
#include "model/tooloptions.h"

namespace quarnasc {

// The cell existing with ink written through masks: background alone recolours without
// touching the character, character alone keeps the colours.
Cell applyInk(const Cell& existing, const Cell& ink, const Masks& masks);

} // namespace quarnasc
