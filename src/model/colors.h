// The palette: a colour index is both a screen colour and a colour number in text, IRC's 0..98;
// and Default, the colours an IRC client shows where text gives none, which depend on its theme.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quarnasc {

// The sixteen colours that every IRC client shows (the swatch row); 16..98 are the extended
// colours that most modern clients show too.
inline constexpr int BasicColorCount = 16;
// The colour numbers a palette holds: 0..98, as IRC numbers them (Default is 99, shown through
// the theme as one of these).
inline constexpr int PaletteSize = 99;
// A foreground or background that is the client's own: no code in text, colour 99 in IRC's
// numbering and in JSON.
inline constexpr std::uint8_t DefaultColor = 99;

// The client's own colour of the other kind, which reverse (0x16) makes of Default: as a
// foreground, the colour of the client's background; as a background, the colour of its text.
// Text has no number for it (it is written as Default under reverse); JSON calls it 100.
inline constexpr std::uint8_t SwappedDefaultColor = 100;

// How a client shows Default: black text on white (Light) or light text on black (Dark).
enum class ClientTheme { Light, Dark };

// The palette colour a foreground or background index shows as under theme.
inline constexpr std::uint8_t shownBackground(std::uint8_t index, ClientTheme theme);
inline constexpr std::uint8_t shownForeground(std::uint8_t index, ClientTheme theme) {
    if (index == SwappedDefaultColor) {
        return shownBackground(DefaultColor, theme);
    }
    if (index != DefaultColor) {
        return index;
    }
    return theme == ClientTheme::Light ? 1 : 15; // black; silver
}
inline constexpr std::uint8_t shownBackground(std::uint8_t index, ClientTheme theme) {
    if (index == SwappedDefaultColor) {
        return shownForeground(DefaultColor, theme);
    }
    if (index != DefaultColor) {
        return index;
    }
    return theme == ClientTheme::Light ? 0 : 1; // white; black
}
// Whether index is a colour a cell can hold: a palette colour, Default or its swap.
inline constexpr bool isCellColor(int index) {
    return (index >= 0 && index < PaletteSize) || index == DefaultColor ||
           index == SwappedDefaultColor;
}
// Whether index is one of the client's own colours, which its theme decides.
inline constexpr bool isClientColour(int index) {
    return index == DefaultColor || index == SwappedDefaultColor;
}

// The colours a cell is written with where a reverse switch (IRC's 0x16, SGR 7) swaps the two
// on their way to the screen: the foreground and background to set, and whether reverse is on.
// Only the palette and Default are ever set; the swapped Default is Default under reverse. A cell
// that pairs Default with its swap (which no reverse can show: one of the client's colours on
// itself) gets the swap as a light client shows it.
struct WireColours {
    std::uint8_t fg = DefaultColor;
    std::uint8_t bg = DefaultColor;
    bool reversed = false;

    bool operator==(const WireColours&) const = default;
};
inline constexpr WireColours wireColours(std::uint8_t fg, std::uint8_t bg) {
    if (fg != SwappedDefaultColor && bg != SwappedDefaultColor) {
        return {fg, bg, false};
    }
    if (fg == DefaultColor || bg == DefaultColor) {
        return {fg == DefaultColor ? fg : shownForeground(fg, ClientTheme::Light),
                bg == DefaultColor ? bg : shownBackground(bg, ClientTheme::Light), false};
    }
    return {bg == SwappedDefaultColor ? DefaultColor : bg,
            fg == SwappedDefaultColor ? DefaultColor : fg, true};
}

// The colour step (+1 or -1) places from index along the swatch row, 0..15 then Default, round
// again; an extended colour steps among the extended ones (16..98), leaving them at their ends
// for the row (98 goes on to 0, 16 back to 15).
inline constexpr std::uint8_t steppedColour(std::uint8_t index, int step) {
    constexpr int Last = BasicColorCount; // Default's place in the row
    if (index >= BasicColorCount && index < PaletteSize) {
        const int next = index + step;
        return static_cast<std::uint8_t>(next >= PaletteSize ? 0 : next);
    }
    const int place = isClientColour(index) ? Last : index;
    const int next = (place + step + Last + 1) % (Last + 1);
    return next == Last ? DefaultColor : static_cast<std::uint8_t>(next);
}

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

using SixteenColors = std::array<Rgb, BasicColorCount>;

// The palette as data: the colour each number 0..98 shows as. The document, the window and
// pictures read it; the swatches show it.
struct ColorTable {
    std::array<Rgb, PaletteSize> rgb{};

    constexpr const Rgb& operator[](std::size_t index) const { return rgb[index]; }
    constexpr Rgb& operator[](std::size_t index) { return rgb[index]; }
    bool operator==(const ColorTable&) const = default;
};

// Colours 16..98 as IRC clients share them: six bands of twelve hues from dark to pale, then
// eleven greys.
inline constexpr std::array<std::uint32_t, PaletteSize - BasicColorCount> ExtendedColors = {
    0x470000, 0x472100, 0x474700, 0x324700, 0x004700, 0x00472c, 0x004747, 0x002747, // 16-23
    0x000047, 0x2e0047, 0x470047, 0x47002a, 0x740000, 0x743a00, 0x747400, 0x517400, // 24-31
    0x007400, 0x007449, 0x007474, 0x004074, 0x000074, 0x4b0074, 0x740074, 0x740045, // 32-39
    0xb50000, 0xb56300, 0xb5b500, 0x7db500, 0x00b500, 0x00b571, 0x00b5b5, 0x0063b5, // 40-47
    0x0000b5, 0x7500b5, 0xb500b5, 0xb5006b, 0xff0000, 0xff8c00, 0xffff00, 0xb2ff00, // 48-55
    0x00ff00, 0x00ffa0, 0x00ffff, 0x008cff, 0x0000ff, 0xa500ff, 0xff00ff, 0xff0098, // 56-63
    0xff5959, 0xffb459, 0xffff71, 0xcfff60, 0x6fff6f, 0x65ffc9, 0x6dffff, 0x59b4ff, // 64-71
    0x5959ff, 0xc459ff, 0xff66ff, 0xff59bc, 0xff9c9c, 0xffd39c, 0xffff9c, 0xe2ff9c, // 72-79
    0x9cff9c, 0x9cffdb, 0x9cffff, 0x9cd3ff, 0x9c9cff, 0xdc9cff, 0xff9cff, 0xff94d3, // 80-87
    0x000000, 0x131313, 0x282828, 0x363636, 0x4d4d4d, 0x656565, 0x818181, 0x9f9f9f, // 88-95
    0xbcbcbc, 0xe2e2e2, 0xffffff,                                                   // 96-98
};

// A palette of the sixteen given and the shared colours 16..98.
inline constexpr ColorTable withExtendedColors(const SixteenColors& sixteen) {
    ColorTable table;
    for (std::size_t i = 0; i < sixteen.size(); ++i) {
        table.rgb[i] = sixteen[i];
    }
    for (std::size_t i = 0; i < ExtendedColors.size(); ++i) {
        const std::uint32_t rgb = ExtendedColors[i];
        table.rgb[BasicColorCount + i] = {static_cast<std::uint8_t>(rgb >> 16),
                                          static_cast<std::uint8_t>(rgb >> 8),
                                          static_cast<std::uint8_t>(rgb)};
    }
    return table;
}

// The swatch colours of the palette, by colour index.
inline constexpr ColorTable PaletteColors = withExtendedColors({{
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
}});

// The colours that IRC clients show for the numbers, as their authors document them (mIRC's
// table, which most clients follow): 5 is maroon and 9 green, where the classic palette has
// brown and light green.
inline constexpr ColorTable IrcClientColors = withExtendedColors({{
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
}});

// Which of the two tables the swatches, the drawing and pictures show.
enum class PaletteChoice { Classic, IrcClients };

inline constexpr const ColorTable& paletteColors(PaletteChoice choice) {
    return choice == PaletteChoice::IrcClients ? IrcClientColors : PaletteColors;
}

} // namespace quarnasc
