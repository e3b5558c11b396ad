// The 16-colour palette: a colour index is both a screen colour and a colour number in text; and
// Default, the colours an IRC client shows where text gives none, which depend on its theme.
#pragma once

#include <array>
#include <cstdint>

namespace quarnasc {

inline constexpr int ColorCount = 16;
// A foreground or background that is the client's own: no code in text, colour 99 in IRC's
// numbering and in JSON.
inline constexpr std::uint8_t DefaultColor = 99;

// How a client shows Default: black text on white (Light) or light text on black (Dark).
enum class ClientTheme { Light, Dark };

// The palette colour a foreground or background index shows as under theme.
inline constexpr std::uint8_t shownForeground(std::uint8_t index, ClientTheme theme) {
    if (index != DefaultColor) {
        return index;
    }
    return theme == ClientTheme::Light ? 1 : 15; // black; silver
}
inline constexpr std::uint8_t shownBackground(std::uint8_t index, ClientTheme theme) {
    if (index != DefaultColor) {
        return index;
    }
    return theme == ClientTheme::Light ? 0 : 1; // white; black
}
// Whether index is a colour a cell can hold: a palette colour or Default.
inline constexpr bool isCellColor(int index) {
    return (index >= 0 && index < ColorCount) || index == DefaultColor;
}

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

// The colours that IRC clients show for the sixteen numbers, as their authors document them
// (mIRC's table, which most clients follow): 5 is maroon and 9 green, where the classic
// palette has brown and light green.
inline constexpr ColorTable IrcClientColors = {{
    {255, 255, 255}, // 0 white
    {0, 0, 0},       // 1 black
    {0, 0, 127},     // 2 navy
    {0, 147, 0},     // 3 green
    {255, 0, 0},     // 4 red
    {127, 0, 0},     // 5 maroon
    {156, 0, 156},   // 6 purple
    {252, 127, 0},   // 7 orange
    {255, 255, 0},   // 8 yellow
    {0, 252, 0},     // 9 green
    {0, 147, 147},   // 10 teal
    {0, 255, 255},   // 11 aqua
    {0, 0, 252},     // 12 blue
    {255, 0, 255},   // 13 pink
    {127, 127, 127}, // 14 grey
    {210, 210, 210}, // 15 light grey
}};

// Which of the two tables the swatches, the drawing and pictures show.
enum class PaletteChoice { Classic, IrcClients };

inline constexpr const ColorTable& paletteColors(PaletteChoice choice) {
    return choice == PaletteChoice::IrcClients ? IrcClientColors : PaletteColors;
}

} // namespace quarnasc
