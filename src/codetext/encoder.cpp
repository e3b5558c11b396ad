// Row encoder: the codes a cell needs, then its character, and the trim of trailing spaces.
#include "codetext/encoder.h"

#include "codetext/controlcodes.h"

namespace quarnasc {
namespace {

// A digit character written right after a one-digit background would read back as the
// background's second digit, so such a background is written with a leading zero.
void appendColourCode(std::string& out, int fg, int bg, bool digitFollows) {
    out += static_cast<char>(ColourCode);
    out += std::to_string(fg);
    out += static_cast<char>(ColourSeparator);
    if (digitFollows && bg < 10) {
        out += '0';
    }
    out += std::to_string(bg);
}

int lastNonBlankColumn(const Grid& grid, int maxWidth, int row) {
    for (int col = maxWidth; col >= 1; --col) {
        if (!isBlankForText(grid(col, row))) {
            return col;
        }
    }
    return 0;
}

} // namespace

std::optional<std::string> encoderow(const Grid& grid, int maxWidth, int row, int first, int last) {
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
        const Cell& cell = grid(col, row);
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
        if (cell.fg != remembered.fg || cell.bg != remembered.bg) {
            appendColourCode(out, cell.fg, cell.bg, !inTail && isDigit(cell.ch));
            remembered.fg = cell.fg;
            remembered.bg = cell.bg;
        }
        if (inTail) {
            break;
        }
        out += static_cast<char>(cell.ch);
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
                       const std::function<bool(std::string_view line)>& write) {
    for (int row = 0; row <= LastRow; ++row) {
        if (auto line = encoderow(grid, maxWidth, row, 1, maxWidth)) {
            *line += static_cast<char>(CarriageReturn);
            *line += static_cast<char>(LineFeed);
            if (!write(*line)) {
                return false;
            }
        }
    }
    return true;
}

std::string writeDrawing(const Grid& grid, int maxWidth) {
    std::string text;
    writeDrawingLines(grid, maxWidth, [&text](std::string_view line) {
        text += line;
        return true;
    });
    return text;
}

} // namespace quarnasc
