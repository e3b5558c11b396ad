// Reads any bytes as the converter's drawing JSON. What it accepts has blank cells beyond its
// width, and encodes to text that, once read, saves and reads back to itself.
#include "cli/jsongrid.h"
#include "codetext/drawingreader.h"
#include "codetext/encoder.h"
#include "fuzzcheck.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace quarnasc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::string error;
    const auto drawing = gridFromJson(json, std::nullopt, error);
    if (!drawing) {
        check(!error.empty());
        return 0;
    }
    check(drawing->maxWidth >= MinWidth && drawing->maxWidth <= MaxColumns);
    // A cell the format cannot carry (a code byte as a character, a blank tail's attributes)
    // comes back otherwise; once read and saved, the drawing must stay as it is.
    const Grid read = readDrawing(writeDrawing(drawing->grid, drawing->maxWidth));
    const Grid saved = readDrawing(writeDrawing(read, MaxColumns));
    check(readDrawing(writeDrawing(saved, MaxColumns)) == saved);
    for (int row = 0; row <= LastRow; ++row) {
        for (int col = drawing->maxWidth + 1; col <= MaxColumns; ++col) {
            check(drawing->grid(col, row) == BlankCell);
        }
    }
    return 0;
}
