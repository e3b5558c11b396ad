// A drawing as JSON: {"width":W,"height":H,"encoding":E,"rows":[[[ch,fg,bg,bold,underline],...],
// ...]}, ch a Unicode code point.
#pragma once

#include "cli/json.h"
#include "codetext/textencoding.h"
#include "model/cell.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quarnasc {

// Every row of the grid with every cell of it, the grid's width and height, the encoding of the
// text read, one row to a line.
std::string gridToJson(const Grid& grid, TextEncoding encoding);
// The same handed to write a row at a time (the end of the document last); stops, returning
// false, when write does.
bool writeGridJson(const Grid& grid, TextEncoding encoding,
                   const std::function<bool(std::string_view)>& write);

// The most JSON text a drawing can take: the largest canvas with the longest cell on every row,
// "[1114111, 100, 100, 1, 1], " (a space after every comma, as many writers put one). Text
// beyond it is refused before it is read.
inline constexpr std::size_t MaxDrawingJsonBytes =
    static_cast<std::size_t>(MaxCanvasRows) *
        (static_cast<std::size_t>(MaxCanvasColumns) * 27 + 8) +
    4096;

struct JsonDrawing {
    Grid grid;
    int maxWidth = DefaultColumns;
    // The "encoding" the document names, if it names one.
    std::optional<TextEncoding> encoding;
};

// Reads a drawing from JSON. Rows and cells left out are blank. The width is widthOverride
// when given (the caller checks it is 10..1000), else the document's "width" (10..1000), else
// 80 or the longest row when that is longer; cells beyond the width must be blank. The grid
// has the document's "height" rows (1..10000, at least as many as "rows" holds), else 51 or
// as many as "rows" holds when that is more; at most 10000 rows of at most 1000 cells. A cell's
// character is a Unicode scalar value that is not a control character. On failure returns nothing
// and sets error to where and what is wrong.
std::optional<JsonDrawing> gridFromJson(std::string_view json, std::optional<int> widthOverride,
                                        std::string& error);
// The same, reading the text piece by piece as far as it gets (see JsonReader::More).
std::optional<JsonDrawing> gridFromJson(JsonReader::More more, std::optional<int> widthOverride,
                                        std::string& error);

} // namespace quarnasc
