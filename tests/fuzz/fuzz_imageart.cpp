// Turns any bytes into a small picture and conversion options, and checks the art: the size
// asked for, only the characters the modes draw with, and colours of the set chosen.
#include "fuzzcheck.h"
#include "imageart/imageart.h"

#include <cstdint>

using namespace quarnasc;

// The first eight bytes choose the options and the bytes after them size and fill the picture, so
// the same input gives the same conversion. imageToArt runs once on the result, and its grid is
// then tested cell by cell through check, which aborts at the first property that fails. Inputs
// under eight bytes return before any option is read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) {
        return 0;
    }
    ImageArtOptions options;
    options.columns = 1 + data[0] % 64;
    options.rows = data[1] % 33; // 0: from the aspect
    options.mode = static_cast<ArtMode>(data[2] % 4);
    options.colours = static_cast<ArtColours>(data[3] % 3);
    options.dithering = static_cast<Dithering>(data[4] % 3);
    // Bytes 0 to 200 span -1.0 to 1.0 in steps of 0.01; 201 wraps back to -1.0.
    options.brightness = (data[5] % 201 - 100) / 100.0;
    options.contrast = (data[6] % 31) / 10.0;
    options.saturation = (data[7] % 31) / 10.0;
    if (data[3] & 0x80) {
        options.defaultColour = Rgb{data[5], data[6], data[7]};
    }
    RgbaImage image;
    const std::size_t rest = size - 8;
    image.width = 1 + (rest > 0 ? data[8] % 48 : 0);
    // With 40 bytes left and a width of 4, 40 / 4 / 4 gives 2, so the height is 3.
    image.height = 1 + static_cast<int>(rest / 4 / static_cast<std::size_t>(image.width)) % 48;
    for (int i = 0; i < image.width * image.height; ++i) {
        std::uint32_t pixel = 0;
        for (int k = 0; k < 4; ++k) {
            // Bytes are taken modulo rest, so a short input repeats: 12 pixels need 48 bytes and
            // reread the first 8 of 40. The first of each four lands in the top byte, the alpha.
            pixel =
                (pixel << 8) |
                (rest > 0
                     ? data[8 +
                            (static_cast<std::size_t>(i) * 4 + static_cast<std::size_t>(k)) % rest]
                     : 0);
        }
        image.pixels.push_back(pixel);
    }

    const Grid art = imageToArt(image, options);
    check(art.columns() == options.columns);
    check(options.rows == 0 ? art.rows() == artRows(image.width, image.height, options.columns)
                            : art.rows() == options.rows);
    const bool sixteen = options.colours != ArtColours::NinetyNine;
    for (int row = 0; row < art.rows(); ++row) {
        for (int col = 1; col <= art.columns(); ++col) {
            const Cell& cell = art(col, row);
            check(cell.ch == Space || cell.ch == 0x2580 || cell.ch == 0x2584 ||
                  (cell.ch >= 0x2591 && cell.ch <= 0x2593));
            for (const std::uint8_t colour : {cell.fg, cell.bg}) {
                check(colour == DefaultColor || colour < (sixteen ? BasicColorCount : PaletteSize));
            }
            check(cell.bold == 0 && cell.underline == 0);
        }
    }
    return 0;
}
