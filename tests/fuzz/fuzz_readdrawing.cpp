// Reads any bytes into a drawing and checks what every read drawing must satisfy.
#include "codetext/controlcodes.h"
#include "codetext/drawingreader.h"
#include "codetext/encoder.h"
#include "fuzzcheck.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace quarnasc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Grid grid = readDrawing(text);

    for (int row = 0; row <= LastRow; ++row) {
        for (int col = 1; col <= MaxColumns; ++col) {
            const Cell& cell = grid(col, row);
            check(cell.fg < 16 && cell.bg < 16 && cell.bold <= 1 && cell.underline <= 1);
            check(cell.ch != BoldCode && cell.ch != ColourCode && cell.ch != UnderlineCode &&
                  !isLineBreak(cell.ch));
        }
    }

    // The same text in chunks of a size taken from the text lays the same drawing.
    const std::size_t chunk = size == 0 ? 1 : 1 + data[0] % 13;
    Grid chunked;
    GridWriter writer(chunked);
    DrawingReader reader(writer, MaxColumns);
    for (std::size_t at = 0; at < size; at += chunk) {
        reader.feed(text.substr(at, chunk));
    }
    reader.finish();
    check(chunked == grid);

    // Once saved, a drawing comes back exactly: saving what was read and reading it again
    // is stable from the first save on.
    const Grid saved = readDrawing(writeDrawing(grid, MaxColumns));
    check(readDrawing(writeDrawing(saved, MaxColumns)) == saved);
    return 0;
}
