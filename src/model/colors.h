// The 16-colour palette: a colour index is both a screen colour and a colour number in text.
#pragma once

#include <array>
#include <cstdint>

namespace quarnasc {

inline constexpr int ColorCount = 16;

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

using ColorTable = std::array<Rgb, ColorCount>;

// The swatch colours of the palette, by colour index.
inline constexpr ColorTable PaletteColors = {{
    {255, 255, 255}, // 0 white
    {0, 0, 0},       // 1 black
    {0, 0, 128},     // 2 navy
    {0, 128, 0},     // 3 green
    {255, 0, 0},     // 4 red
    {128, 64, 64},   // 5 brown
    {128, 0, 128},   // 6 purple
    {255, 128, 0},   // 7 orange
    {255, 255, 0},   // 8 yellow
    {128, 255, 0},   // 9 light green
    {0, 128, 128},   // 10 teal
    {0, 255, 255},   // 11 aqua
    {0, 0, 255},     // 12 blue
    {255, 0, 255},   // 13 fuchsia
    {128, 128, 128}, // 14 grey
    {192, 192, 192}, // 15 silver
}};

} // namespace quarnasc
