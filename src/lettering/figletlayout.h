// Laying text out in a FIGlet font as FIGlet does: characters fitted together by kerning or
// smushing as the font (or the user) asks, lines broken at the width between words, and
// right-to-left fonts set from the right.
#pragma once

#include "lettering/figletfont.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarnasc {

// How the characters of a line come together: as the font asks, each at its full width,
// moved together until they touch (kerning), or overlapped by a column where the font's
// smushing rules allow (or any characters, for a font without rules).
enum class Spacing { FontDefault, FullWidth, Kerning, Smushing };

struct FigletOptions {
    int width = 80; // the output's width: lines are at most width - 1 columns
    Spacing spacing = Spacing::FontDefault;
    // Right-to-left fonts' lines are set against the right of the width (FIGlet's way); off,
    // every line starts at the left.
    bool justify = true;
};

// Where the font's hardblank stands in laid-out rows: it shows as a space that belongs to the
// lettering.
inline constexpr char32_t HardblankMark = 0xFFFF;

// The rows of the lettering, every line of text giving font.height rows; the hardblank as
// HardblankMark.
std::vector<std::u32string> layFiglet(const FigletFont& font, std::u32string_view text,
                                      const FigletOptions& options);

// The same rows with the hardblanks as spaces: what FIGlet prints.
std::vector<std::u32string> figletRows(const FigletFont& font, std::u32string_view text,
                                       const FigletOptions& options);

} // namespace quarnasc
