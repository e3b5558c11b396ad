// A drawing as 24-bit colour terminal text.
#pragma once

#include "model/cell.h"

#include <string>

namespace quarnasc {

// Every row down to the last one that holds anything but blank cells, 80 cells each, in
// the palette's colours with bold and underline; each row ends with a reset and a newline.
std::string ansiPreview(const Grid& grid);

} // namespace quarnasc
