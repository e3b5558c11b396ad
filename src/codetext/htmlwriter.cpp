// The web page writer: runs of cells that look alike as spans.
#include "codetext/htmlwriter.h"

#include "model/unicode.h"

#include <cstdio>

namespace quarnasc {
namespace {

std::string hex(const Rgb& rgb) {
    // Eight characters are exactly '#', two hex digits for each of three components, and the
    // terminating zero, so a component must not exceed 255. The 02 in the format keeps the leading
    // zero: 10 is written 0a.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

// Works byte by byte, which cannot break a UTF-8 character: the bytes of a multi-byte sequence are
// 0x80 or above and never equal one of these three. Quotes pass unchanged, so the result suits
// element text, not attribute values.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
}

// How a cell looks: its colours as shown, bold and underline.
struct Look {
    Rgb fg;
    Rgb bg;
    bool bold = false;
    bool underline = false;

    // Compares the RGB values shown, not colour numbers, so two numbers that show alike do not
    // split a run.
    bool operator==(const Look&) const = default;
};

} // namespace

std::string writeHtml(const Grid& grid, int width, const HtmlOptions& options) {
    const Rgb paper = options.colours[shownBackground(DefaultColor, options.theme)];
    const Rgb ink = options.colours[shownForeground(DefaultColor, options.theme)];
    // The look that the style of the <pre> already gives, so a run that equals it needs no span.
    const Look plain{ink, paper, false, false};
    const auto lookOf = [&](const Cell& cell) {
        return Look{options.colours[shownForeground(cell.fg, options.theme)],
                    options.colours[shownBackground(cell.bg, options.theme)], cell.bold != 0,
                    cell.underline != 0};
    };
    std::string out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
    appendEscaped(out, options.title);
    // The letter-spacing adds what the font's advance lacks to the cell: with cellWidth 8 and a
    // "0" 7.8 pixels wide, each character gets 0.2 pixels more.
    out += "</title>\n<style>\nbody { margin: 0; background: " + hex(paper) +
           "; }\npre { margin: 0; padding: 8px; font-family: \"DejaVu Sans Mono\", monospace; "
           "font-size: " +
           std::to_string(options.fontPixels) +
           "px; line-height: " + std::to_string(options.cellHeight) + "px; letter-spacing: calc(" +
           std::to_string(options.cellWidth) + "px - 1ch); color: " + hex(ink) +
           "; background: " + hex(paper) +
           "; }\n.b { font-weight: bold; }\n.u { text-decoration: underline; }\n"
           "</style>\n</head>\n<body>\n<pre>";
    for (int row = 0; row < grid.rows(); ++row) {
        // The row ends with its last cell that shows anything on the theme's paper.
        int last = 0;
        // A row that shows nothing leaves last at 0, and the span loop below then writes nothing
        // for it.
        for (int col = 1; col <= width; ++col) {
            const Cell& cell = grid(col, row);
            if (cell.ch != Space || cell.underline != 0 || !(lookOf(cell).bg == paper)) {
                last = col;
            }
        }
        // The inner loop advances col. It takes at least one cell, as look comes from the cell at
        // col, so the outer loop always moves on. With last at 5, three red cells and two plain
        // ones give one span, then bare text.
        for (int col = 1; col <= last;) {
            const Look look = lookOf(grid(col, row));
            std::string text;
            for (; col <= last && lookOf(grid(col, row)) == look; ++col) {
                std::string character;
                appendUtf8(character, grid(col, row).ch);
                appendEscaped(text, character);
            }
            if (look == plain) {
                out += text;
                continue;
            }
            out += "<span";
            if (look.bold || look.underline) {
                out += std::string(" class=\"") + (look.bold ? "b" : "") +
                       (look.bold && look.underline ? " " : "") + (look.underline ? "u" : "") +
                       "\"";
            }
            out += " style=\"color: " + hex(look.fg) + "; background: " + hex(look.bg) + "\">" +
                   text + "</span>";
        }
        out += '\n';
    }
    out += "</pre>\n</body>\n</html>\n";
    return out;
}

} // namespace quarnasc
