// Row encoder: the codes a cell needs, then its character, and the trim of trailing spaces.
#include "codetext/encoder.h"

#include "codetext/controlcodes.h"

#include <optional>

namespace quarnasc {
namespace {

// No colour has this number; a "colour before" set to it forces a code.
constexpr std::uint8_t ColorCountSentinel = 0xFF;

// The shortest code that reads back as fg and bg after a line in the colours before, given the
// character written right after it (none at the line's end). A colour code reads at most two
// digits for each number, so a digit after a one-digit number gets that number a leading zero.
// The foreground alone is enough when the background stays, unless a comma follows, which
// (with a digit after it) would read as the start of a background.
void appendColourCode(std::string& out, const Cell& cell, const Cell& before,
                      std::optional<char32_t> next) {
    const bool digitFollows = next && isDigit(*next);
    const auto number = [&](int value) {
        if (digitFollows && value < 10) {
            out += '0';
        }
        out += std::to_string(value);
    };
    out += static_cast<char>(ColourCode);
    if (cell.bg == before.bg && next != ColourSeparator) {
        number(cell.fg);
        return;
    }
    out += std::to_string(cell.fg);
    out += static_cast<char>(ColourSeparator);
    number(cell.bg);
}

int lastNonBlankColumn(const Grid& grid, int maxWidth, int row) {
    for (int col = maxWidth; col >= 1; --col) {
        if (!isBlankForText(grid(col, row))) {
            return col;
        }
    }
    return 0;
}

// The foreground of the first cell after col, up to last, that shows one; fallback if none does.
std::uint8_t nextShownForeground(const Grid& grid, int row, int col, int last,
                                 std::uint8_t fallback) {
    for (int c = col + 1; c <= last; ++c) {
        if (showsForeground(grid(c, row))) {
            return grid(c, row).fg;
        }
    }
    return fallback;
}

} // namespace

std::optional<std::string> encoderow(const Grid& grid, int maxWidth, int row, int first, int last,
                                     const EncodeOptions& options) {
    bool blank = true;
    for (int col = first; col <= last && blank; ++col) {
        blank = isBlankForText(grid(col, row));
    }
    if (blank) {
        return std::nullopt;
    }

    const int tailStart = lastNonBlankColumn(grid, maxWidth, row) + 1;
    std::string out;
    Cell remembered;
    std::size_t floor = 0;
    for (int col = first; col <= last; ++col) {
        Cell cell = grid(col, row);
        Cell before = remembered;
        if (options.forIrc && options.explicitColours && col == first) {
            // Colours no cell has, so that the line's first code carries both.
            before.bg = ColorCountSentinel;
            before.fg = ColorCountSentinel;
        }
        if (options.forIrc && !showsForeground(cell)) {
            // Take the foreground that costs nothing: the one in force, or, where the
            // background needs a code anyway, the one the next shown character wants.
            cell.fg = cell.bg == before.bg
                          ? remembered.fg
                          : nextShownForeground(grid, row, col, last, remembered.fg);
        }
        if ((cell.bold != 0) != (remembered.bold != 0)) {
            out += static_cast<char>(BoldCode);
            remembered.bold = cell.bold;
        }
        if ((cell.underline != 0) != (remembered.underline != 0)) {
            out += static_cast<char>(UnderlineCode);
            remembered.underline = cell.underline;
        }
        // The codes of the first tail cell are still written; its character is not.
        const bool inTail = col >= tailStart;
        if (cell.fg != before.fg || cell.bg != before.bg) {
            appendColourCode(out, cell, before,
                             inTail ? std::nullopt : std::optional<char32_t>(cell.ch));
            remembered.fg = cell.fg;
            remembered.bg = cell.bg;
        }
        if (inTail) {
            break;
        }
        appendCharacter(out, cell.ch, options.encoding);
        if (cell.bg != 0) {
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
    // Blank rows wait until a row below them writes a line.
    int blankRowsAbove = 0;
    for (int row = 0; row < grid.rows(); ++row) {
        auto line = encoderow(grid, maxWidth, row, 1, maxWidth, options);
        if (!line) {
            ++blankRowsAbove;
            continue;
        }
        for (; blankRowsAbove > 0; --blankRowsAbove) {
            if (!write(lineEnd)) {
                return false;
            }
        }
        *line += lineEnd;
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

} // namespace quarnasc
