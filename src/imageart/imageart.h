// Pictures turned into IRC art: the picture scaled to the art's cells by area averaging (in linear
// light), its colours adjusted, and each cell drawn with half blocks, one colour, shading or the
// best of these, from the 16, the 99 or the 16 and the client's Default, with or without
// dithering. Colours are compared in OKLab. Plain C++: the window and the converter's helper
// read the picture with Qt and hand over its pixels.
#pragma once

#include "model/cell.h"
#include "model/colors.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quarnasc {

// Pixels row by row as 0xAARRGGBB (Qt's ARGB32, not premultiplied).
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

enum class ArtMode {
    HalfBlocks, // two samples a cell: ▀ in the upper one's colour on the lower one's
    FullBlocks, // one colour a cell
    Shading,    // ░ ▒ ▓ █ mixing two colours
    Best,       // whichever of these shows the cell's two samples best
};
enum class ArtColours { Sixteen, NinetyNine, SixteenAndDefault };
enum class Dithering { None, FloydSteinberg, Ordered };

struct ImageArtOptions {
    int columns = 80;
    int rows = 0; // 0: as the picture's aspect gives (artRows)
    ArtMode mode = ArtMode::HalfBlocks;
    ArtColours colours = ArtColours::Sixteen;
    // With SixteenAndDefault: the picture's colour that becomes the client's Default (as
    // transparent pixels always do); none: only transparency does.
    std::optional<Rgb> defaultColour;
    Dithering dithering = Dithering::FloydSteinberg;
    double brightness = 0.0; // -1..1, added
    double contrast = 1.0;   // 0..3, about mid grey
    double saturation = 1.0; // 0..3; 0 is grey
};

// The rows that keep the picture's aspect at columns columns, cells being 8 x 15 pixels: at
// least 1, at most the largest canvas.
int artRows(int width, int height, int columns);

// The art: a grid of options.columns x rows cells (within the canvas limits). An empty picture
// gives blank cells.
Grid imageToArt(const RgbaImage& image, const ImageArtOptions& options);

} // namespace quarnasc
