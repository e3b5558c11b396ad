// The 99-colour table and the nearest-colour search in OKLab.
#include "codetext/ircpalette.h"

#include <array>
#include <cmath>
#include <limits>

namespace quarnasc {
namespace {

// Colours 0..98 as 0xRRGGBB: the 16 classic ones, six bands of twelve hues from dark to pale,
// then eleven greys.
constexpr std::array<std::uint32_t, 99> IrcColours = {
    0xffffff, 0x000000, 0x00007f, 0x009300, 0xff0000, 0x7f0000, 0x9c009c, 0xfc7f00, // 0-7
    0xffff00, 0x00fc00, 0x009393, 0x00ffff, 0x0000fc, 0xff00ff, 0x7f7f7f, 0xd2d2d2, // 8-15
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

constexpr double LightnessWeight = 0.5;

struct Lab {
    double l;
    double a;
    double b;
};

double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Lab oklab(Rgb rgb) {
    const double r = linear(rgb.red);
    const double g = linear(rgb.green);
    const double b = linear(rgb.blue);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

} // namespace

Rgb ircColourValue(int number) {
    const std::uint32_t value = IrcColours[static_cast<std::size_t>(number)];
    return Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value)};
}

std::uint8_t nearestPaletteColour(Rgb rgb) {
    const Lab target = oklab(rgb);
    std::uint8_t best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (int colour = 0; colour < ColorCount; ++colour) {
        const Lab candidate = oklab(ircColourValue(colour));
        const double dl = (candidate.l - target.l) * LightnessWeight;
        const double da = candidate.a - target.a;
        const double db = candidate.b - target.b;
        const double distance = dl * dl + da * da + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::uint8_t>(colour);
        }
    }
    return best;
}

} // namespace quarnasc
