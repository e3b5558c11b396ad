// Row encoder: the codes a cell needs, then its character, and the trim of trailing spaces.
#include "codetext/encoder.h"

#include "codetext/controlcodes.h"
#include "codetext/ircpalette.h"

#include <optional>

namespace quarnasc {
namespace {

// No colour has this number; a "colour before" set to it forces a code.
constexpr std::uint8_t ColorCountSentinel = 0xFF;

// The shortest codes that read back as fg and bg after a line in the colours before, given the
// character written right after them (none at the line's end). A colour code reads at most two
// digits for each number, so a digit after a one-digit number gets that number a leading zero.
// The foreground alone is enough when the background stays, unless a comma follows, which
// (with a digit after it) would read as the start of a background. A bare code takes both
// colours back to Default, and is followed by the foreground's code where that stays a colour;
// 99 is written only where no shorter form that every client reads exists: Default text on a
// coloured background, and a comma right after a code. Both colours back to Default right before
// a digit are not written here (see needsReset).
void appendColourCode(std::string& out, std::uint8_t fg, std::uint8_t bg, const Cell& before,
                      char32_t next) {
    const bool digitFollows = isDigit(next);
    const bool commaFollows = next == ColourSeparator;
    const auto number = [&](std::uint8_t value, bool padded) {
        if (value == DefaultColor) {
            out += std::to_string(DefaultColourNumber);
            return;
        }
        if (padded && value < 10) {
            out += '0';
        }
        out += std::to_string(value);
    };
    const char code = static_cast<char>(ColourCode);
    if (bg == DefaultColor && fg == DefaultColor) {
        out += code;
        return;
    }
    if (bg == DefaultColor && before.bg != DefaultColor && !commaFollows) {
        out += code;
        out += code;
        number(fg, digitFollows);
        return;
    }
    out += code;
    if (bg == before.bg && !commaFollows) {
        number(fg, digitFollows);
        return;
    }
    number(fg, false);
    out += static_cast<char>(ColourSeparator);
    number(bg, digitFollows);
}

constexpr char32_t NoCharacter = 0;

// Whether going from the colours before to Default on Default needs the reset code: a bare
// colour code right before a digit would read the digit as a colour number, and right before a
// comma clients read ",5" as a background (the reset is a byte, as the bare code is; bold and
// underline are written again after it).
bool needsReset(std::uint8_t fg, std::uint8_t bg, const Cell& before, char32_t next) {
    return fg == DefaultColor && bg == DefaultColor &&
           (before.fg != DefaultColor || before.bg != DefaultColor) &&
           (isDigit(next) || next == ColourSeparator);
}

// Save for IRC with explicit colours writes Default as the theme shows it; limited to the basic
// colours, the extended ones are written as the nearest of those.
std::uint8_t paintedForeground(std::uint8_t fg, const EncodeOptions& options) {
    const std::uint8_t shown =
        options.forIrc && options.explicitColours ? shownForeground(fg, options.theme) : fg;
    return options.basicColoursOnly ? basicColour(shown) : shown;
}
std::uint8_t paintedBackground(std::uint8_t bg, const EncodeOptions& options) {
    const std::uint8_t shown =
        options.forIrc && options.explicitColours ? shownBackground(bg, options.theme) : bg;
    return options.basicColoursOnly ? basicColour(shown) : shown;
}

int lastNonBlankColumn(const Grid& grid, int maxWidth, int row) {
    for (int col = maxWidth; col >= 1; --col) {
        if (!isBlankForText(grid(col, row))) {
            return col;
        }
    }
    return 0;
}

// The colours a cell is written with: painted as options ask, then as set before a reverse
// switch where they hold the swapped Default.
WireColours writtenColours(const Cell& cell, const EncodeOptions& options) {
    return wireColours(paintedForeground(cell.fg, options), paintedBackground(cell.bg, options));
}

// The foreground code of the first cell after col, up to last, that shows one; fallback if none
// does or if that cell is written reversed.
std::uint8_t nextShownForeground(const Grid& grid, int row, int col, int last,
                                 std::uint8_t fallback, const EncodeOptions& options) {
    for (int c = col + 1; c <= last; ++c) {
        if (showsForeground(grid(c, row))) {
            const WireColours next = writtenColours(grid(c, row), options);
            return next.reversed ? fallback : next.fg;
        }
    }
    return fallback;
}

} // namespace

std::optional<std::string> encoderow(const Grid& grid, int maxWidth, int row, int first, int last,
                                     const EncodeOptions& options) {
    // With Default painted as the theme shows it, every cell is written, so that a dark client
    // shows the same even canvas as a light one.
    const bool painted = paintsDefault(options);
    bool blank = !painted;
    for (int col = first; col <= last && blank; ++col) {
        blank = isBlankForText(grid(col, row));
    }
    if (blank) {
        return std::nullopt;
    }

    const int tailStart = painted ? last + 1 : lastNonBlankColumn(grid, maxWidth, row) + 1;
    std::string out;
    // The colours set (never the swapped Default: see wireColours) and whether reverse is on.
    Cell remembered;
    bool reversed = false;
    std::size_t floor = 0;
    for (int col = first; col <= last; ++col) {
        const Cell& drawn = grid(col, row);
        Cell cell = drawn;
        const WireColours wire = writtenColours(drawn, options);
        cell.fg = wire.fg;
        cell.bg = wire.bg;
        Cell before = remembered;
        if (painted && col == first) {
            // Colours no cell has, so that the line's first code carries both.
            before.bg = ColorCountSentinel;
            before.fg = ColorCountSentinel;
        }
        if (options.forIrc && !showsForeground(cell) && !wire.reversed) {
            // Take the foreground that costs nothing: the one in force, or, where the
            // background needs a code anyway, the one the next shown character wants.
            // Back to a Default background, the bare code is the cheapest.
            cell.fg = cell.bg == before.bg ? remembered.fg
                      : cell.bg == DefaultColor
                          ? DefaultColor
                          : nextShownForeground(grid, row, col, last,
                                                paintedForeground(remembered.fg, options), options);
        }
        // The codes of the first tail cell are still written, its character is not; text for
        // IRC, which is not read back, ends with the last character that shows.
        const bool inTail = col >= tailStart;
        if (inTail && options.forIrc) {
            break;
        }
        // The character the codes come before; none in the blank tail, where nothing is
        // written (a cell never holds NUL, so it stands for none).
        const char32_t next = inTail ? NoCharacter : cell.ch;
        if (needsReset(cell.fg, cell.bg, before, next)) {
            out += static_cast<char>(ResetCode);
            remembered = Cell{};
            reversed = false;
            before = remembered;
        }
        if (wire.reversed != reversed) {
            out += static_cast<char>(ReverseCode);
            reversed = wire.reversed;
        }
        if ((cell.bold != 0) != (remembered.bold != 0)) {
            out += static_cast<char>(BoldCode);
            remembered.bold = cell.bold;
        }
        if ((cell.underline != 0) != (remembered.underline != 0)) {
            out += static_cast<char>(UnderlineCode);
            remembered.underline = cell.underline;
        }
        if (cell.fg != before.fg || cell.bg != before.bg) {
            appendColourCode(out, cell.fg, cell.bg, before, next);
            remembered.fg = cell.fg;
            remembered.bg = cell.bg;
        }
        if (inTail) {
            break;
        }
        appendCharacter(out, cell.ch, options.encoding);
        if (painted || !isBlankForText(drawn)) {
            floor = out.size();
        }
    }
    while (out.size() > floor && out.back() == static_cast<char>(Space)) {
        out.pop_back();
    }
    return out;
}

bool writeDrawingLines(const Grid& grid, int maxWidth,
                       const std::function<bool(std::string_view line)>& write,
                       const EncodeOptions& options) {
    const std::string lineEnd{static_cast<char>(CarriageReturn), static_cast<char>(LineFeed)};
    // Blank rows wait until a row below them writes a line: an empty one, or, with Default
    // painted, the row painted to the width.
    int blankRowsAbove = 0;
    for (int row = 0; row < grid.rows(); ++row) {
        if (lastNonBlankColumn(grid, maxWidth, row) == 0) {
            ++blankRowsAbove;
            continue;
        }
        for (int blankRow = row - blankRowsAbove; blankRow < row; ++blankRow) {
            std::string line =
                encoderow(grid, maxWidth, blankRow, 1, maxWidth, options).value_or("");
            if (options.forIrc) {
                line = lineForClients(line);
            }
            if (!write(line + lineEnd)) {
                return false;
            }
        }
        blankRowsAbove = 0;
        auto line = encoderow(grid, maxWidth, row, 1, maxWidth, options);
        if (options.forIrc) {
            line = lineForClients(*line);
        }
        *line += lineEnd;
        if (row == 0 && options.encoding == TextEncoding::Utf8) {
            // Open takes a byte-order mark at the start of a file for no character.
            keepLeadingByteOrderMark(*line);
        }
        if (!write(*line)) {
            return false;
        }
    }
    return true;
}

std::string writeDrawing(const Grid& grid, int maxWidth, const EncodeOptions& options) {
    std::string text;
    writeDrawingLines(
        grid, maxWidth,
        [&text](std::string_view line) {
            text += line;
            return true;
        },
        options);
    return text;
}

std::string lineForClients(std::string_view line) {
    std::string text(line.empty() ? std::string_view(" ") : line);
    if (text.back() == static_cast<char>(Space)) {
        text += static_cast<char>(ResetCode);
    }
    return text;
}

std::size_t cellsBeyondBasicColours(const Grid& grid, int maxWidth) {
    std::size_t count = 0;
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 1; col <= maxWidth; ++col) {
            const Cell& cell = grid(col, row);
            if (basicColour(cell.fg) != cell.fg || basicColour(cell.bg) != cell.bg) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace quarnasc
