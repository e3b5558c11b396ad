// The drawing as the messages that carry it to a channel: the lines Save for IRC writes (every
// line opening with both colours, Default as the theme shows it), in UTF-8, without line ends; a
// blank row above the last line is an empty text (rowText() says how it goes), blank rows below it
// are not sent. With basicColoursOnly the colours 16..98 go as the nearest of the sixteen.
#pragma once

#include "codetext/encoder.h"
#include "model/cell.h"

#include <string>
#include <vector>

namespace quarnasc {

std::vector<std::string> artRows(const Grid& grid, int maxWidth, ClientTheme theme,
                                 bool basicColoursOnly = false);

} // namespace quarnasc
