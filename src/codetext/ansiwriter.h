// Writing a drawing as ANSI art (.ans): SGR colours, cursor-forward runs for blank stretches, a
// row per line, code page 437 or UTF-8, and the SAUCE record that names the art and its width.
#pragma once

#include "model/cell.h"

#include <optional>
#include <string>

namespace quarnasc {

struct AnsiWriteOptions {
    // UTF-8 characters instead of code page 437 (for art CP437 cannot hold).
    bool utf8 = false;
    // SAUCE's fields, in code page 437 (cut to 35, 20 and 20 characters).
    std::string title;
    std::string author;
    std::string group;
};

// The first character of columns 1..width that code page 437 cannot carry in ANSI art, if any.
std::optional<char32_t> cp437Lacks(const Grid& grid, int width);

// Columns 1..width of every row down to the last that is not blank, as a terminal shows ANSI
// art: the sixteen colours as ANSI's (the import's table backwards; 16-98 as the nearest of the
// sixteen), a bright foreground as bold, a bright background as blink with SAUCE's iCE colours
// flag, Default as the terminal's own (39, 49), underline as 4. A space on the Default
// background or in a cleared screen's colours (silver on black) is a cursor-forward step. Rows
// end with CR LF, but for one that reaches the last column, which the terminal wraps itself.
// Characters code page 437 lacks are written as '?' unless utf8. Then 0x1A and the SAUCE record.
std::string writeAnsi(const Grid& grid, int width, const AnsiWriteOptions& options = {});

} // namespace quarnasc
