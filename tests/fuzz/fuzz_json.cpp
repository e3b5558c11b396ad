// Reads any bytes as the converter's drawing JSON. What it accepts has blank cells beyond its
// width, and encodes to text that, once read, saves and reads back to itself.
#include "cli/jsongrid.h"
#include "codetext/drawingreader.h"
#include "codetext/encoder.h"
#include "codetext/textencoding.h"
#include "fuzzcheck.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace quarnasc;

namespace {

// A cell outside a grid reads as blank, as the rows and columns a drawing does not have are.
const Cell& cellOf(const Grid& grid, int col, int row) {
    return grid.contains(col, row) ? grid(col, row) : BlankCell;
}

// A cell as text gives it back: Default paired with its swap, which no code shows, comes back
// as the light look (see wireColours); every other pair of colours as it is.
Cell asWritten(Cell cell) {
    const WireColours wire = wireColours(cell.fg, cell.bg);
    if (!wire.reversed) {
        cell.fg = wire.fg;
        cell.bg = wire.bg;
    }
    return cell;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto drawing = gridFromJson(json, std::nullopt, error);
    if (!drawing) {
        check(!error.empty());
        return 0;
    }
    check(drawing->maxWidth >= MinWidth && drawing->maxWidth <= MaxWidth);
    // A control character UTF-8 text does not carry, in a drawing saved in UTF-8, would change:
    // encode refuses such a drawing (and says which cell) rather than write it.
    if (saveEncoding(drawing->grid, drawing->maxWidth, EncodingChoice::Automatic) ==
            TextEncoding::Utf8 &&
        utf8Replaces(drawing->grid, drawing->maxWidth)) {
        return 0;
    }
    // Saved in the encoding that Save chooses, a drawing reads back with every cell of its width
    // but the attributes of a blank tail, which are not written.
    const auto save = [](const Grid& grid, int width) {
        EncodeOptions options;
        options.encoding = saveEncoding(grid, width, EncodingChoice::Automatic);
        return writeDrawing(grid, width, options);
    };
    const Grid read = readDrawing(save(drawing->grid, drawing->maxWidth));
    for (int row = 0; row < drawing->grid.rows(); ++row) {
        for (int col = 1; col <= drawing->maxWidth; ++col) {
            const Cell& a = drawing->grid(col, row);
            const Cell& b = cellOf(read, col, row);
            check(asWritten(a) == b || (isBlankForText(a) && b == BlankCell));
        }
    }
    check(readDrawing(save(read, read.columns())) == read);
    for (int row = 0; row < drawing->grid.rows(); ++row) {
        for (int col = drawing->maxWidth + 1; col <= drawing->grid.columns(); ++col) {
            check(drawing->grid(col, row) == BlankCell);
        }
    }
    return 0;
}
