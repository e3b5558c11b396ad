// JSON conversion of a grid: written by hand in a fixed key order, read value by value into cells.
#include "cli/jsongrid.h"

#include "model/editorstate.h"
#include "model/gridwriter.h"
#include "model/unicode.h"

#include "cli/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace quarnasc {
namespace {

// Writes a grid as one JSON object, a row at a time, and reads such an object back in a single
// pass. Reading descends from the document to its members, rows and cells, and the first false
// ends it. Syntax errors are recorded in syntax_ through the JSON reader, faults of shape or range
// go straight to error_, and read() turns the former into a message with a position. Cells go
// directly into a grid if its size is known when the rows begin; otherwise they wait until the end
// of the document.
struct FieldRule {
    const char* name;
    int max;
};

// In the order of the numbers in a cell, since readCell uses the position as the index. The lower
// bound is 0 for all five; the character is checked further once the whole cell is read.
constexpr std::array<FieldRule, 5> CellFields = {{
    {"character", static_cast<int>(LastCodePoint)},
    {"foreground", SwappedDefaultColor},
    {"background", SwappedDefaultColor},
    {"bold", 1},
    {"underline", 1},
}};

void appendCellJson(std::string& out, const Cell& cell) {
    // "[1114111,100,100,1,1]" at most.
    char text[32];
    char* at = text;
    *at++ = '[';
    // to_chars adds no terminator and its error code is not looked at, so the buffer has to be
    // large enough: even a ten-digit character and four three-digit fields come to 28 bytes.
    at = std::to_chars(at, text + sizeof text, static_cast<std::uint32_t>(cell.ch)).ptr;
    for (const std::uint8_t field : {cell.fg, cell.bg, cell.bold, cell.underline}) {
        *at++ = ',';
        at = std::to_chars(at, text + sizeof text, field).ptr;
    }
    *at++ = ']';
    out.append(text, at);
}

// A JSON number that is a whole number from min to max; otherwise sets error to where (made only
// then: it is a string) and what is wrong with the value called name.
template <typename Where>
std::optional<int> boundedInteger(const JsonScalar& value, int min, int max, const Where& where,
                                  const char* name, std::string& error) {
    const double d = value.number;
    // The range is tested on the double because casting one that int cannot hold is undefined. 3.0
    // and 3e0 both pass as 3.
    if (value.isNumber() && d >= min && d <= max && d == std::floor(d)) {
        return static_cast<int>(d);
    }
    // A fraction is told as not an integer even when it is also out of range, so the range message
    // below is only for whole numbers.
    if (!value.isNumber() || d != std::floor(d)) {
        error = where() + ": " + name + " must be an integer";
        return std::nullopt;
    }
    char number[32];
    // This format shows a whole number without a row of decimals: 100000 stays "100000", and 1e20
    // becomes "1e+20". The longest double takes 24 characters.
    std::snprintf(number, sizeof number, "%.17g", d);
    error = where() + ": " + name + " " + number + " is out of range " + std::to_string(min) +
            ".." + std::to_string(max);
    return std::nullopt;
}

std::string topLevel() {
    return "top level";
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
    // Grid columns count from 1 and rows from 0, so only the cell index is raised.
    place += std::to_string(cell + 1);
    place += ")";
    return place;
}

constexpr const char* NotACell =
    ": a cell must be an array of 5 integers [ch,fg,bg,bold,underline]";

// Reads the document in the order it is written and keeps only the cells: memory is the
// drawing's own, whatever the text holds, and the first value that does not fit the shape stops
// the reading there. Where the width and height come before the rows (as dump writes them), the
// rows are laid straight into the grid, which is all the memory a drawing takes; else each row is
// kept as read until the end tells the grid's size.
class DrawingReader {
  public:
    // Text picks the JsonReader constructor: a string_view is read whole and has to outlive the
    // reader, a More is read piece by piece.
    template <typename Text>
    DrawingReader(Text text, std::optional<int> widthOverride, std::string& error)
        : in_(std::move(text), syntax_), widthOverride_(widthOverride), error_(error) {}

    // Good for one call, since the text is used up and build may move the grid out. A false from
    // readDocument without a syntax error means that error_ already holds its message.
    std::optional<JsonDrawing> read() {
        if (!readDocument()) {
            if (in_.failed()) {
                error_ = in_.position(syntax_.offset) + ": invalid JSON: " + syntax_.message;
            }
            return std::nullopt;
        }
        return build();
    }

  private:
    bool refuse(std::string message) {
        error_ = std::move(message);
        return false;
    }

    bool readDocument() {
        if (!in_.take('{')) {
            return in_.failed() ? false : refuse("top level: must be an object with \"rows\"");
        }
        if (!in_.take('}')) {
            do {
                if (!readMember()) {
                    return false;
                }
            } while (in_.moreAfterItem('}', "missing comma or closing brace in an object"));
            // The loop ends the same way at a closing brace and at a syntax error.
            if (in_.failed()) {
                return false;
            }
        }
        if (!in_.atEnd()) {
            return in_.fail("garbage at the end of the document");
        }
        // An empty array is a valid value and leaves no rows behind either, so only the flag tells
        // it from a missing key.
        if (!rowsSeen_) {
            return refuse("top level: \"rows\" is missing");
        }
        return true;
    }

    bool readMember() {
        if (!in_.next('"')) {
            return in_.fail("a key must be a string");
        }
        std::string key;
        if (!in_.readString(key)) {
            return false;
        }
        if (!in_.take(':')) {
            return in_.fail("missing colon after a key");
        }
        // A misspelt key would otherwise give a blank drawing without a word.
        static constexpr std::array<std::string_view, 4> Keys = {"width", "height", "encoding",
                                                                 "rows"};
        // The position found here also picks the entry of seen_, which therefore needs as many
        // entries as there are keys.
        const auto known = std::find(Keys.begin(), Keys.end(), key);
        if (known == Keys.end()) {
            return refuse("top level: unknown key \"" + key +
                          "\" (the keys are \"width\", \"height\", \"encoding\" and \"rows\")");
        }
        // A key given twice is refused: which of the two values counts is left open by JSON,
        // and readers disagree.
        bool& seen = seen_[static_cast<std::size_t>(known - Keys.begin())];
        if (seen) {
            return in_.fail("duplicate key \"" + key + "\"");
        }
        seen = true;
        if (key == "rows") {
            rowsSeen_ = true;
            return readRows();
        }
        JsonScalar value;
        if (!in_.readScalar(value)) {
            return false;
        }
        if (key == "width") {
            width_ = boundedInteger(value, MinWidth, MaxWidth, topLevel, "width", error_);
            // --width makes the document's number irrelevant, not a value of another kind.
            if (!width_ && widthOverride_ && value.isNumber()) {
                // boundedInteger has already written its message, which must not outlive a
                // successful read. width_ stays empty, which does no harm as readRows and build
                // ask for the override first.
                error_.clear();
                return true;
            }
            return width_.has_value();
        }
        if (key == "height") {
            height_ = boundedInteger(value, 1, MaxCanvasRows, topLevel, "height", error_);
            return height_.has_value();
        }
        // A missing encoding leaves encoding_ empty and is passed on so; one that is given but not
        // known is refused.
        encoding_ = value.isString() ? encodingNamed(value.string) : std::nullopt;
        return encoding_ ? true
                         : refuse("top level: \"encoding\" must be \"utf-8\" or \"windows-1252\"");
    }

    bool readRows() {
        if (!in_.take('[')) {
            return in_.failed() ? false : refuse("rows: must be an array of rows");
        }
        const std::optional<int> width = widthOverride_ ? widthOverride_ : width_;
        // Only what has been read by now counts. With an override and a height before the rows,
        // they are laid directly even if "width" follows; with the height after them, they are
        // kept in rows_.
        if (width && height_) {
            laid_.emplace(*width, *height_);
        }
        if (in_.take(']')) {
            return true;
        }
        do {
            // Tested before the next row is read, so the row over the limit costs no memory. This
            // bound holds whatever the height says.
            if (rowsRead_ == static_cast<std::size_t>(MaxCanvasRows)) {
                return refuse("rows: more than " + std::to_string(MaxCanvasRows) +
                              " rows; at most " + std::to_string(MaxCanvasRows) + " are allowed");
            }
            // The reference into rows_ stays good because nothing is added to rows_ until this row
            // is done.
            std::vector<Cell>& cells = laid_ ? laid_->reading : rows_.emplace_back();
            // The reused vector still holds the row before.
            cells.clear();
            if (!readRow(rowsRead_, cells)) {
                return false;
            }
            if (laid_) {
                laid_->lay(rowsRead_, cells);
            } else {
                // Growing cell by cell can leave spare room, which would otherwise be held for
                // each row until the end.
                cells.shrink_to_fit();
            }
            ++rowsRead_;
        } while (in_.moreAfterItem(']', "missing comma or closing bracket in an array"));
        return !in_.failed();
    }

    // Cells are only collected here; whether they fit the width is judged by lay or build. The
    // limit below bounds a row even where the surplus cells are blank.
    bool readRow(std::size_t row, std::vector<Cell>& cells) {
        const auto place = [row] { return "rows[" + std::to_string(row) + "]"; };
        if (!in_.take('[')) {
            return in_.failed() ? false : refuse(place() + ": a row must be an array of cells");
        }
        if (in_.take(']')) {
            return true;
        }
        do {
            if (cells.size() == static_cast<std::size_t>(MaxCanvasColumns)) {
                return refuse(place() + ": more than " + std::to_string(MaxCanvasColumns) +
                              " cells; at most " + std::to_string(MaxCanvasColumns) +
                              " are allowed");
            }
            Cell cell;
            if (!readCell(row, cells.size(), cell)) {
                return false;
            }
            cells.push_back(cell);
        } while (in_.moreAfterItem(']', "missing comma or closing bracket in an array"));
        return !in_.failed();
    }

    // Tells well-formed JSON of the wrong shape from broken JSON. "[32,99]" and a sixth number get
    // the NotACell message with the cell's place, while "[32 99" is a syntax error with line and
    // column.
    bool readCell(std::size_t row, std::size_t index, Cell& cell) {
        if (!in_.take('[')) {
            return in_.failed() ? false : refuse(cellPlace(row, index) + NotACell);
        }
        std::array<int, 5> numbers{};
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (i > 0 && !in_.take(',')) {
                return in_.next(']') ? refuse(cellPlace(row, index) + NotACell)
                                     : in_.fail("missing comma or closing bracket in an array");
            }
            // An empty array has to be caught before readScalar, which would call the bracket an
            // illegal value.
            if (i == 0 && in_.next(']')) {
                return refuse(cellPlace(row, index) + NotACell);
            }
            JsonScalar value;
            if (!in_.readScalar(value)) {
                return false;
            }
            const FieldRule& rule = CellFields[i];
            const auto place = [&] { return cellPlace(row, index, i); };
            // A nested array or object arrives here as a scalar of another kind and is refused as
            // not an integer, so its content is never read.
            const auto number = boundedInteger(value, 0, rule.max, place, rule.name, error_);
            if (!number) {
                return false;
            }
            numbers[i] = *number;
        }
        if (!in_.take(']')) {
            return in_.next(',') ? refuse(cellPlace(row, index) + NotACell)
                                 : in_.fail("missing comma or closing bracket in an array");
        }
        const auto character = static_cast<char32_t>(numbers[0]);
        if (!isScalarValue(character) || isControlCharacter(character)) {
            // A control character would reach the saved text and whoever reads it as a command.
            return refuse(cellPlace(row, index, 0) + ": character " + std::to_string(numbers[0]) +
                          " is a control character or a surrogate, which no cell holds");
        }
        // The narrowing loses nothing as long as the maximum of each such field in CellFields fits
        // a byte.
        const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(numbers[i]); };
        cell = Cell{character, byte(1), byte(2), byte(3), byte(4)};
        return true;
    }

    // Runs after the whole document was read without a fault, so width and height count here even
    // if they came after the rows.
    std::optional<JsonDrawing> build() {
        if (laid_) {
            return laid_->finish(*this);
        }
        std::size_t longestRow = 0;
        for (const std::vector<Cell>& row : rows_) {
            longestRow = std::max(longestRow, row.size());
        }
        // The override wins over the document's width. With neither, the grid is at least as wide
        // as the longest row, so no cell can fall outside it.
        const int width = widthOverride_ ? *widthOverride_
                          : width_       ? *width_
                                         : std::max(DefaultColumns, static_cast<int>(longestRow));
        // Tested before the grid is made, as every row index below has to lie inside it.
        if (height_ && static_cast<std::size_t>(*height_) < rows_.size()) {
            return tooManyRows();
        }
        const int height =
            height_ ? *height_ : std::max(DefaultRows, static_cast<int>(rows_.size()));
        JsonDrawing drawing;
        drawing.encoding = encoding_;
        drawing.maxWidth = width;
        drawing.grid = Grid(width, height);
        GridWriter writer(drawing.grid, GridWriter::Record::Unrecorded);
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            const std::vector<Cell>& cells = rows_[row];
            for (std::size_t index = 0; index < cells.size(); ++index) {
                const int col = static_cast<int>(index) + 1;
                // With width 3, a row of five cells has its last two at columns 4 and 5: they are
                // dropped if blank, and the first that is not refuses the drawing. A shorter row
                // leaves the rest of its line as the new grid has it.
                if (col <= width) {
                    writer.set(col, static_cast<int>(row), cells[index]);
                } else if (!(cells[index] == BlankCell)) {
                    error_ = beyondWidth(row, index, width);
                    return std::nullopt;
                }
            }
            // Each row read is let go once it is in the grid: the two never both hold it all.
            rows_[row] = std::vector<Cell>();
        }
        return drawing;
    }

    // Counts with rowsRead_ because rows_ stays empty when rows are laid directly. height_ must be
    // set: build tests it first, and a Laying is only made with one.
    std::nullopt_t tooManyRows() {
        error_ = "top level: \"height\" is " + std::to_string(*height_) + " but \"rows\" holds " +
                 std::to_string(rowsRead_) + " rows";
        return std::nullopt;
    }
    static std::string beyondWidth(std::size_t row, std::size_t index, int width) {
        return cellPlace(row, index) + ": beyond width " + std::to_string(width) +
               " a cell must be blank [32,99,99,0,0]";
    }

    // The grid that rows are laid into as they are read, when its size is known first. What
    // would make it fail is kept until the whole document has been read, so that a fault of the
    // text itself is told first, as where rows are kept.
    struct Laying {
        Laying(int width, int height)
            : grid(width, height), writer(grid, GridWriter::Record::Unrecorded) {}

        void lay(std::size_t rowIndex, const std::vector<Cell>& cells) {
            const auto row = static_cast<int>(rowIndex);
            // The row is only noted, not refused, so reading goes on and the message can give the
            // full number of rows.
            if (row >= grid.rows()) {
                tooMany = true;
                return;
            }
            for (std::size_t index = 0; index < cells.size(); ++index) {
                const int col = static_cast<int>(index) + 1;
                if (col <= grid.columns()) {
                    writer.set(col, row, cells[index]);
                } else if (!(cells[index] == BlankCell) && !firstBeyond) {
                    firstBeyond = beyondWidth(rowIndex, index, grid.columns());
                }
            }
        }

        std::optional<JsonDrawing> finish(DrawingReader& reader) {
            // Tested before the cells beyond the width, as in build, so the order of the keys does
            // not change which message a drawing gets.
            if (tooMany) {
                return reader.tooManyRows();
            }
            if (firstBeyond) {
                reader.error_ = *firstBeyond;
                return std::nullopt;
            }
            JsonDrawing drawing;
            drawing.encoding = reader.encoding_;
            // Has to be read before the grid is moved away on the next line.
            drawing.maxWidth = grid.columns();
            drawing.grid = std::move(grid);
            return drawing;
        }

        // Must stay declared before writer, which is constructed from it: members are initialized
        // in the order of their declaration.
        Grid grid;
        GridWriter writer;
        std::vector<Cell> reading; // the row being read, reused
        bool tooMany = false;
        std::optional<std::string> firstBeyond;
    };

    // in_ writes its errors here through a reference.
    JsonError syntax_;
    JsonReader in_;
    std::optional<int> widthOverride_;
    std::string& error_;
    // One entry for each of the keys in readMember, in the same order.
    std::array<bool, 4> seen_{};
    bool rowsSeen_ = false;
    std::optional<int> width_;
    std::optional<int> height_;
    std::optional<TextEncoding> encoding_;
    std::vector<std::vector<Cell>> rows_;
    std::optional<Laying> laid_;
    // Counts rows in both ways of reading, and is the index of the row being read.
    std::size_t rowsRead_ = 0;
};

} // namespace

// Hands write one piece per row, the first with the opening keys in front, then a last piece that
// closes the document. Width and height come before the rows so that reading it back can lay them
// straight into a grid. When write returns false the work stops there, and what was written is
// left unclosed.
bool writeGridJson(const Grid& grid, TextEncoding encoding,
                   const std::function<bool(std::string_view)>& write) {
    std::string out = "{\"width\":" + std::to_string(grid.columns()) +
                      ",\"height\":" + std::to_string(grid.rows()) + ",\"encoding\":\"";
    out += encodingName(encoding);
    out += "\",\"rows\":[\n";
    for (int row = 0; row < grid.rows(); ++row) {
        out += '[';
        // Columns run from 1 to columns(), so column 1 becomes index 0 of the row. Two blank cells
        // come out as "[[32,99,99,0,0],[32,99,99,0,0]]".
        for (int col = 1; col <= grid.columns(); ++col) {
            appendCellJson(out, grid(col, row));
            if (col < grid.columns()) {
                out += ',';
            }
        }
        // lastRow() decides the comma, since JSON allows none after the last row.
        out += row < grid.lastRow() ? "],\n" : "]\n";
        if (!write(out)) {
            return false;
        }
        // Emptied after each row, so the string never holds more than one piece.
        out.clear();
    }
    out += "]}\n";
    return write(out);
}

// The result of writeGridJson can be ignored, as this callback never returns false.
std::string gridToJson(const Grid& grid, TextEncoding encoding) {
    std::string out;
    writeGridJson(grid, encoding, [&out](std::string_view piece) {
        out += piece;
        return true;
    });
    return out;
}

// json is viewed, not copied, and has to stay alive during the call. error is for the case of an
// empty result.
std::optional<JsonDrawing> gridFromJson(std::string_view json, std::optional<int> widthOverride,
                                        std::string& error) {
    return DrawingReader(json, widthOverride, error).read();
}

// more is called only as the reading needs it, so after a fault the rest of its source may be left
// unread.
std::optional<JsonDrawing> gridFromJson(JsonReader::More more, std::optional<int> widthOverride,
                                        std::string& error) {
    return DrawingReader(std::move(more), widthOverride, error).read();
}

} // namespace quarnasc
