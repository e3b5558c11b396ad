// Reads any bytes as ANSI art and checks what every imported drawing must satisfy: within the
// canvas limits, no control character in a cell, colours of the palette (the 256-colour table and
// 24-bit colours become the nearest of IRC's 99; never Default), and IRC text that opens back to
// the same cells.
#include "codetext/ansireader.h"
#include "codetext/drawingreader.h"
#include "codetext/encoder.h"
#include "fuzzcheck.h"
#include "model/unicode.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace quarnasc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first byte picks a narrow width now and then, so that wrapping is exercised.
    AnsiOptions options;
    if (size > 0 && data[0] % 4 == 0) {
        options.width = 1 + data[0] % 40;
    }
    const AnsiDrawing drawing = readAnsi(bytes, options);
    const Grid& grid = drawing.grid;
    check(grid.columns() == drawing.width && drawing.width >= 1 &&
          drawing.width <= MaxCanvasColumns);
    check(grid.rows() >= 1 && grid.rows() <= MaxCanvasRows);
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 1; col <= grid.columns(); ++col) {
            const Cell& cell = grid(col, row);
            check(cell.fg < PaletteSize && cell.bg < PaletteSize && cell.bold == 0 &&
                  cell.underline <= 1);
            check(!isControlCharacter(cell.ch) && isScalarValue(cell.ch));
        }
    }

    EncodeOptions encode;
    encode.encoding = saveEncoding(grid, grid.columns(), EncodingChoice::Automatic);
    const Grid back = readDrawing(writeDrawing(grid, grid.columns(), encode),
                                  CanvasSize{grid.columns(), grid.rows()});
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 1; col <= grid.columns(); ++col) {
            check(back(col, row) == grid(col, row));
        }
    }
    return 0;
}
