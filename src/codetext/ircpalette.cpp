// The 99-colour table and the nearest-colour search in OKLab.
#include "codetext/ircpalette.h"

#include <array>
#include <cmath>
#include <limits>

namespace quarnasc {
namespace {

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

// The candidates in OKLab, worked out once.
const std::array<Lab, PaletteSize>& candidates() {
    static const std::array<Lab, PaletteSize> table = [] {
        std::array<Lab, PaletteSize> labs{};
        for (int colour = 0; colour < PaletteSize; ++colour) {
            labs[static_cast<std::size_t>(colour)] =
                oklab(IrcClientColors[static_cast<std::size_t>(colour)]);
        }
        return labs;
    }();
    return table;
}

std::uint8_t nearestOf(Rgb rgb, int count) {
    const Lab target = oklab(rgb);
    const std::array<Lab, PaletteSize>& labs = candidates();
    std::uint8_t best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (int colour = 0; colour < count; ++colour) {
        const Lab& candidate = labs[static_cast<std::size_t>(colour)];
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

} // namespace

Rgb ircColourValue(int number) {
    return IrcClientColors[static_cast<std::size_t>(number)];
}

std::uint8_t nearestColour(Rgb rgb) {
    return nearestOf(rgb, PaletteSize);
}

std::uint8_t nearestBasicColour(Rgb rgb) {
    return nearestOf(rgb, BasicColorCount);
}

std::uint8_t basicColour(std::uint8_t colour) {
    static const std::array<std::uint8_t, PaletteSize> basic = [] {
        std::array<std::uint8_t, PaletteSize> table{};
        for (int c = 0; c < PaletteSize; ++c) {
            table[static_cast<std::size_t>(c)] = c < BasicColorCount
                                                     ? static_cast<std::uint8_t>(c)
                                                     : nearestBasicColour(ircColourValue(c));
        }
        return table;
    }();
    return colour < PaletteSize ? basic[colour] : colour;
}

} // namespace quarnasc
