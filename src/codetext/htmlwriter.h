// Writing a drawing as a web page: one self-contained HTML file with the art as text in the
// palette's colours, as the window shows it.
#pragma once

#include "model/cell.h"
#include "model/colors.h"

#include <string>

namespace quarnasc {

struct HtmlOptions {
    ClientTheme theme = ClientTheme::Light; // how Default colours show
    ColorTable colours = PaletteColors;     // the numbers' colours
    std::string title = "untitled";         // the page's title (UTF-8)
    // The window's font size and cell, in pixels: every character takes exactly a cell, as in
    // the window, whatever advance the browser's font has.
    int fontPixels = 13;
    int cellWidth = 8;
    int cellHeight = 15;
};

// Columns 1..width of every row of grid, in a <pre> of the window's font and cell size: each
// run of cells that look alike a span in its colours (bold, underline), the background the
// theme's, the rest of a row in it. Characters are UTF-8; &, < and > escaped.
std::string writeHtml(const Grid& grid, int width, const HtmlOptions& options = {});

} // namespace quarnasc
