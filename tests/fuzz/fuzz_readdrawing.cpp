// Reads any bytes into a drawing, in either encoding, and checks what every read drawing must
// satisfy. The drawings are sized to the text (not to a new drawing's 80 x 51), so that a run
// costs what its input does.
#include "codetext/drawingreader.h"
#include "codetext/encoder.h"
#include "fuzzcheck.h"
#include "model/unicode.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace quarnasc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr CanvasSize least{1, 1};
    const Grid grid = readDrawing(text, least);

    check(grid.columns() >= 1 && grid.columns() <= MaxCanvasColumns);
    check(grid.rows() >= 1 && grid.rows() <= MaxCanvasRows);
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 1; col <= grid.columns(); ++col) {
            const Cell& cell = grid(col, row);
            check(isCellColor(cell.fg) && isCellColor(cell.bg) && cell.bold <= 1 &&
                  cell.underline <= 1);
            check(!isControlCharacter(cell.ch) && isScalarValue(cell.ch));
        }
    }

    // The same text in chunks of a size taken from the text lays the same drawing, read in the
    // same encoding.
    const std::size_t chunk = size == 0 ? 1 : 1 + data[0] % 13;
    EncodingDetectingReader whole(least);
    whole.feed(text);
    whole.finish();
    EncodingDetectingReader reader(least);
    for (std::size_t at = 0; at < size && reader.feed(text.substr(at, chunk)); at += chunk) {
    }
    reader.finish();
    check(reader.drawing() == grid && whole.drawing() == grid);
    check(reader.encoding() == whole.encoding());

    // Once saved, in the encoding that Save chooses, a drawing comes back exactly: saving what
    // was read and reading it again is stable from the first save on.
    const auto save = [](const Grid& drawing) {
        EncodeOptions options;
        options.encoding = saveEncoding(drawing, drawing.columns(), EncodingChoice::Automatic);
        return writeDrawing(drawing, drawing.columns(), options);
    };
    const Grid saved = readDrawing(save(grid), least);
    check(readDrawing(save(saved), least) == saved);
    return 0;
}
