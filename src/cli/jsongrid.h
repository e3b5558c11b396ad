// A drawing as JSON: {"width":W,"rows":[[[ch,fg,bg,bold,underline],...],...]}.
#pragma once

#include "model/cell.h"

#include <QByteArray>

#include <optional>
#include <string>

namespace quarnasc {

// All 51 rows of 80 cells, width 80, one row to a line.
std::string gridToJson(const Grid& grid);

struct JsonDrawing {
    Grid grid;
    int maxWidth = MaxColumns;
};

// Reads a drawing from JSON. Rows and cells left out are blank. The width is widthOverride
// when given (the caller checks it is 10..80), else the document's "width", else 80, which
// must be 10..80; cells beyond the width must be blank. On failure returns nothing and sets
// error to where and what is wrong.
std::optional<JsonDrawing> gridFromJson(const QByteArray& json, std::optional<int> widthOverride,
                                        std::string& error);

} // namespace quarnasc
