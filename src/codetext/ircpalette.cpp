// The 99-colour table and the nearest-colour search in OKLab.
#include "codetext/ircpalette.h"

#include "model/oklab.h"

#include <array>
#include <cmath>
#include <limits>

namespace quarnasc {
namespace {

// Applied before squaring, so lightness counts a quarter in the squared distance: a difference of
// 0.2 adds 0.01 instead of 0.04.
constexpr double LightnessWeight = 0.5;

using Lab = OkLab<double>;

// Components are scaled from 0..255 to 0..1 and made linear first, because OKLab is defined on
// linear light, not on sRGB values.
Lab oklab(Rgb rgb) {
    return oklabOf(LinearRgb<double>{linearFromSrgb(rgb.red / 255.0),
                                     linearFromSrgb(rgb.green / 255.0),
                                     linearFromSrgb(rgb.blue / 255.0)});
}

// The candidates in OKLab, worked out once.
const std::array<Lab, PaletteSize>& candidates() {
    // A local static is built on the first call, and C++ makes that initialisation run once even
    // when threads race for it.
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

// Count must not exceed PaletteSize, as it bounds the index into labs. The squared distance is
// enough, since a square root would not change which candidate is nearest.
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
        // Strictly less, so a later candidate at the same distance does not displace a lower
        // number.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::uint8_t>(colour);
        }
    }
    return best;
}

} // namespace

// The number indexes the table unchecked, so the default colour's 99 has to be handled before
// calling.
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
        // The first sixteen map to themselves by number without a search, so they would stay
        // distinct even if two had the same value.
        for (int c = 0; c < PaletteSize; ++c) {
            table[static_cast<std::size_t>(c)] = c < BasicColorCount
                                                     ? static_cast<std::uint8_t>(c)
                                                     : nearestBasicColour(ircColourValue(c));
        }
        return table;
    }();
    // The size test also guards the index: numbers past the table, such as Default, come back
    // unchanged.
    return colour < PaletteSize ? basic[colour] : colour;
}

} // namespace quarnasc
