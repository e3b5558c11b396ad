// JSON conversion of a grid: written by hand in a fixed key order, read with QJsonDocument.
#include "cli/jsongrid.h"

#include "model/editorstate.h"
#include "model/gridwriter.h"
#include "model/unicode.h"

#include "cli/json.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace quarnasc {
namespace {

struct FieldRule {
    const char* name;
    int max;
};

constexpr std::array<FieldRule, 5> CellFields = {{
    {"character", static_cast<int>(LastCodePoint)},
    {"foreground", DefaultColor},
    {"background", DefaultColor},
    {"bold", 1},
    {"underline", 1},
}};

void appendCellJson(std::string& out, const Cell& cell) {
    out += '[';
    out += std::to_string(cell.ch);
    for (const std::uint8_t field : {cell.fg, cell.bg, cell.bold, cell.underline}) {
        out += ',';
        out += std::to_string(field);
    }
    out += ']';
}

// A JSON number that is a whole number from min to max; otherwise sets error to where and
// what is wrong with the value called name.
std::optional<int> boundedInteger(const JsonValue& value, int min, int max,
                                  const std::string& where, const char* name, std::string& error) {
    const double d = value.number;
    if (!value.isNumber() || d != std::floor(d)) {
        error = where + ": " + name + " must be an integer";
        return std::nullopt;
    }
    if (d < min || d > max) {
        char number[32];
        std::snprintf(number, sizeof number, "%.17g", d);
        error = where + ": " + name + " " + number + " is out of range " + std::to_string(min) +
                ".." + std::to_string(max);
        return std::nullopt;
    }
    return static_cast<int>(d);
}

// Line and column (both from 1) of a byte offset, for parse errors.
std::string textPosition(std::string_view json, std::size_t offset) {
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < offset && i < json.size(); ++i) {
        if (json[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// "rows[2][5] (row 2, column 6)", or with a field index "rows[2][5][1] (row 2, column 6)".
// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string.
std::string cellPlace(std::size_t row, std::size_t cell, std::optional<std::size_t> field = {}) {
    std::string place = "rows[";
    place += std::to_string(row);
    place += "][";
    place += std::to_string(cell);
    place += "]";
    if (field) {
        place += "[";
        place += std::to_string(*field);
        place += "]";
    }
    place += " (row ";
    place += std::to_string(row);
    place += ", column ";
    place += std::to_string(cell + 1);
    place += ")";
    return place;
}

std::optional<Cell> readCell(const JsonValue& value, std::size_t row, std::size_t index,
                             std::string& error) {
    if (!value.isArray() || value.array.size() != 5) {
        error = cellPlace(row, index) +
                ": a cell must be an array of 5 integers [ch,fg,bg,bold,underline]";
        return std::nullopt;
    }
    const std::vector<JsonValue>& fields = value.array;
    std::array<int, 5> numbers{};
    for (std::size_t i = 0; i < 5; ++i) {
        const FieldRule& rule = CellFields[static_cast<std::size_t>(i)];
        const auto number =
            boundedInteger(fields[i], 0, rule.max, cellPlace(row, index, i), rule.name, error);
        if (!number) {
            return std::nullopt;
        }
        if ((i == 1 || i == 2) && !isCellColor(*number)) {
            error = cellPlace(row, index, i) + ": " + rule.name + " " + std::to_string(*number) +
                    " is not a colour: 0 to 15, or 99 for the client's default";
            return std::nullopt;
        }
        numbers[static_cast<std::size_t>(i)] = *number;
    }
    const auto character = static_cast<char32_t>(numbers[0]);
    if (!isScalarValue(character) || isControlCharacter(character)) {
        // A control character would reach the saved text and whoever reads it as a command.
        error = cellPlace(row, index, 0) + ": character " + std::to_string(numbers[0]) +
                " is a control character or a surrogate, which no cell holds";
        return std::nullopt;
    }
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(numbers[i]); };
    return Cell{character, byte(1), byte(2), byte(3), byte(4)};
}

std::optional<int> resolveWidth(const JsonValue& root, std::optional<int> widthOverride,
                                std::size_t longestRow, std::string& error) {
    if (widthOverride) {
        return *widthOverride;
    }
    if (const JsonValue* width = root.find("width")) {
        return boundedInteger(*width, MinWidth, MaxWidth, "top level", "width", error);
    }
    return std::max(DefaultColumns, static_cast<int>(longestRow));
}

std::optional<int> resolveHeight(const JsonValue& root, std::size_t rowsGiven, std::string& error) {
    if (const JsonValue* height = root.find("height")) {
        const auto rows = boundedInteger(*height, 1, MaxCanvasRows, "top level", "height", error);
        if (rows && static_cast<std::size_t>(*rows) < rowsGiven) {
            error = "top level: \"height\" is " + std::to_string(*rows) + " but \"rows\" holds " +
                    std::to_string(rowsGiven) + " rows";
            return std::nullopt;
        }
        return rows;
    }
    return std::max(DefaultRows, static_cast<int>(rowsGiven));
}

} // namespace

std::string gridToJson(const Grid& grid, TextEncoding encoding) {
    std::string out = "{\"width\":" + std::to_string(grid.columns()) +
                      ",\"height\":" + std::to_string(grid.rows()) + ",\"encoding\":\"";
    out += encodingName(encoding);
    out += "\",\"rows\":[\n";
    // About a dozen bytes a cell.
    out.reserve(static_cast<std::size_t>(grid.rows()) * static_cast<std::size_t>(grid.columns()) *
                14);
    for (int row = 0; row < grid.rows(); ++row) {
        out += '[';
        for (int col = 1; col <= grid.columns(); ++col) {
            appendCellJson(out, grid(col, row));
            if (col < grid.columns()) {
                out += ',';
            }
        }
        out += row < grid.lastRow() ? "],\n" : "]\n";
    }
    out += "]}\n";
    return out;
}

std::optional<JsonDrawing> gridFromJson(std::string_view json, std::optional<int> widthOverride,
                                        std::string& error) {
    JsonError parseError;
    const std::optional<JsonValue> document = parseJson(json, parseError);
    if (!document) {
        error = textPosition(json, parseError.offset) + ": invalid JSON: " + parseError.message;
        return std::nullopt;
    }
    if (!document->isObject()) {
        error = "top level: must be an object with \"rows\"";
        return std::nullopt;
    }
    const JsonValue& root = *document;
    // A misspelt key would otherwise give a blank drawing without a word.
    for (const std::string& key : root.keys) {
        if (key != "width" && key != "height" && key != "encoding" && key != "rows") {
            error = "top level: unknown key \"" + key +
                    "\" (the keys are \"width\", \"height\", \"encoding\" and \"rows\")";
            return std::nullopt;
        }
    }
    JsonDrawing drawing;
    if (const JsonValue* name = root.find("encoding")) {
        drawing.encoding = encodingNamed(name->string);
        if (!name->isString() || !drawing.encoding) {
            error = "top level: \"encoding\" must be \"utf-8\" or \"windows-1252\"";
            return std::nullopt;
        }
    }

    const JsonValue* rowsValue = root.find("rows");
    if (rowsValue == nullptr) {
        error = "top level: \"rows\" is missing";
        return std::nullopt;
    }
    if (!rowsValue->isArray()) {
        error = "rows: must be an array of rows";
        return std::nullopt;
    }
    const std::vector<JsonValue>& rows = rowsValue->array;
    if (rows.size() > static_cast<std::size_t>(MaxCanvasRows)) {
        error = "rows: " + std::to_string(rows.size()) + " rows, at most " +
                std::to_string(MaxCanvasRows) + " are allowed";
        return std::nullopt;
    }
    std::size_t longestRow = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string place = "rows[" + std::to_string(row) + "]";
        if (!rows[row].isArray()) {
            error = place + ": a row must be an array of cells";
            return std::nullopt;
        }
        const std::size_t cells = rows[row].array.size();
        if (cells > static_cast<std::size_t>(MaxCanvasColumns)) {
            error = place + ": " + std::to_string(cells) + " cells, at most " +
                    std::to_string(MaxCanvasColumns) + " are allowed";
            return std::nullopt;
        }
        longestRow = std::max(longestRow, cells);
    }
    const auto width = resolveWidth(root, widthOverride, longestRow, error);
    if (!width) {
        return std::nullopt;
    }
    const auto height = resolveHeight(root, rows.size(), error);
    if (!height) {
        return std::nullopt;
    }
    drawing.maxWidth = *width;
    drawing.grid = Grid(*width, *height);
    GridWriter writer(drawing.grid, GridWriter::Record::Unrecorded);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::vector<JsonValue>& cells = rows[row].array;
        for (std::size_t index = 0; index < cells.size(); ++index) {
            const auto cell = readCell(cells[index], row, index, error);
            if (!cell) {
                return std::nullopt;
            }
            const int col = static_cast<int>(index) + 1;
            if (col > drawing.maxWidth && !(*cell == BlankCell)) {
                error = cellPlace(row, index) + ": beyond width " +
                        std::to_string(drawing.maxWidth) + " a cell must be blank [32,1,0,0,0]";
                return std::nullopt;
            }
            if (col <= drawing.maxWidth) {
                writer.set(col, static_cast<int>(row), *cell);
            }
        }
    }
    return drawing;
}

} // namespace quarnasc
