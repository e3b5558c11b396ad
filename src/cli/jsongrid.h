// A drawing as JSON: {"width":W,"encoding":E,"rows":[[[ch,fg,bg,bold,underline],...],...]}, ch
// a Unicode code point.
#pragma once

#include "codetext/textencoding.h"
#include "model/cell.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarnasc {

// All 51 rows of 80 cells, width 80, the encoding of the text read, one row to a line.
std::string gridToJson(const Grid& grid, TextEncoding encoding);

struct JsonDrawing {
    Grid grid;
    int maxWidth = MaxColumns;
    // The "encoding" the document names, if it names one.
    std::optional<TextEncoding> encoding;
};

// Reads a drawing from JSON. Rows and cells left out are blank. The width is widthOverride
// when given (the caller checks it is 10..80), else the document's "width", else 80, which
// must be 10..80; cells beyond the width must be blank. A cell's character is a Unicode scalar
// value that is not a control character. On failure returns nothing and sets error to where and
// what is wrong.
std::optional<JsonDrawing> gridFromJson(std::string_view json, std::optional<int> widthOverride,
                                        std::string& error);

} // namespace quarnasc
