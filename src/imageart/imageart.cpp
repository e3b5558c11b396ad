// Pictures to art. The picture is averaged into samples (two a cell, one above the other) in
// linear light, its alpha kept; a sample less than half opaque is the client's Default. Each
// sample's colour is then chosen among the candidates by the nearest in OKLab, and dithering
// carries what the choice missed to the samples not yet chosen (Floyd-Steinberg) or nudges each
// sample by a 4 x 4 Bayer pattern (ordered).
#include "imageart/imageart.h"

#include "codetext/ircpalette.h"
#include "model/gridwriter.h"
#include "model/oklab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace quarnasc {
namespace {

constexpr char32_t UpperHalf = 0x2580;
constexpr char32_t LowerHalf = 0x2584;
constexpr char32_t Shades[] = {0x2591, 0x2592, 0x2593}; // ░ ▒ ▓: a quarter, half, three quarters
constexpr float ShadeLevels[] = {0.25F, 0.5F, 0.75F};
constexpr int CellWidth = 8;
constexpr int CellHeight = 15;
// With more colours than the 16 (and Default), how many of the colours nearest a cell's tone its
// shading tries as its two colours; with the 16 every pair is tried.
constexpr std::size_t ShadeCandidates = 12;

using Linear = LinearRgb<float>;
using Lab = OkLab<float>;

const std::array<float, 256>& linearTable() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            t[static_cast<std::size_t>(i)] = linearFromSrgb(static_cast<float>(i) / 255.0F);
        }
        return t;
    }();
    return table;
}

Linear linearOf(Rgb rgb) {
    const auto& t = linearTable();
    return {t[rgb.red], t[rgb.green], t[rgb.blue]};
}

struct Sample {
    Linear colour;
    float alpha = 0;
};

// The picture averaged into columns x rows samples: each covers its share of the picture, the
// pixels on its edges counted by the part they have in it, colours weighted by their alpha.
std::vector<Sample> averaged(const RgbaImage& image, int columns, int rows) {
    const auto& table = linearTable();
    struct Sum {
        float r = 0, g = 0, b = 0, a = 0;
    };
    // A picture row at a time: reduced across to columns sums, which go down into the sample
    // rows it overlaps, each by the part of the row's height it has in them (no copy of the
    // picture at the samples' width is kept).
    std::vector<Sum> sums(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    std::vector<Sum> across(static_cast<std::size_t>(columns));
    const double xScale = static_cast<double>(image.width) / columns;
    const double yScale = static_cast<double>(image.height) / rows;
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row =
            &image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)];
        for (int x = 0; x < columns; ++x) {
            const double x0 = x * xScale;
            const double x1 = (x + 1) * xScale;
            Sum sum;
            for (int px = static_cast<int>(x0);
                 px < std::min(image.width, static_cast<int>(std::ceil(x1))); ++px) {
                const auto w =
                    static_cast<float>(std::min<double>(px + 1, x1) - std::max<double>(px, x0));
                const std::uint32_t p = row[px];
                const float a = static_cast<float>(p >> 24) / 255.0F * w;
                sum.r += table[(p >> 16) & 0xFF] * a;
                sum.g += table[(p >> 8) & 0xFF] * a;
                sum.b += table[p & 0xFF] * a;
                sum.a += a;
            }
            across[static_cast<std::size_t>(x)] = sum;
        }
        const int first = std::min(rows - 1, static_cast<int>(y / yScale));
        const int last = std::min(rows - 1, static_cast<int>(std::ceil((y + 1) / yScale)) - 1);
        for (int sy = first; sy <= last; ++sy) {
            const auto w = static_cast<float>(std::min<double>(y + 1, (sy + 1) * yScale) -
                                              std::max<double>(y, sy * yScale));
            if (w <= 0) {
                continue;
            }
            Sum* out = &sums[static_cast<std::size_t>(sy) * static_cast<std::size_t>(columns)];
            for (int x = 0; x < columns; ++x) {
                const Sum& part = across[static_cast<std::size_t>(x)];
                out[x].r += part.r * w;
                out[x].g += part.g * w;
                out[x].b += part.b * w;
                out[x].a += part.a * w;
            }
        }
    }
    std::vector<Sample> samples(sums.size());
    const auto area = static_cast<float>(xScale * yScale);
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const Sum& sum = sums[i];
        samples[i].alpha = area > 0 ? sum.a / area : 0;
        if (sum.a > 0) {
            samples[i].colour = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a};
        }
    }
    return samples;
}

// Brightness, contrast and saturation, worked on the colour as the eye's scale has it.
Linear adjusted(const Linear& c, const ImageArtOptions& options) {
    if (options.brightness == 0.0 && options.contrast == 1.0 && options.saturation == 1.0) {
        return c;
    }
    float r = srgbFromLinear(c.r);
    float g = srgbFromLinear(c.g);
    float b = srgbFromLinear(c.b);
    const float grey = 0.299F * r + 0.587F * g + 0.114F * b;
    const auto saturation = static_cast<float>(options.saturation);
    r = grey + (r - grey) * saturation;
    g = grey + (g - grey) * saturation;
    b = grey + (b - grey) * saturation;
    const auto contrast = static_cast<float>(options.contrast);
    const auto brightness = static_cast<float>(options.brightness);
    const auto shift = [&](float v) {
        return linearFromSrgb(std::clamp((v - 0.5F) * contrast + 0.5F + brightness, 0.0F, 1.0F));
    };
    return {shift(r), shift(g), shift(b)};
}

struct Candidate {
    std::uint8_t colour;
    Linear linear;
    Lab lab;
};

class Palette {
  public:
    explicit Palette(const ImageArtOptions& options) {
        // Default first: of equally near candidates the first wins, and the colour chosen to be
        // Default is Default even where it is one of the palette's too.
        if (options.colours == ArtColours::SixteenAndDefault && options.defaultColour) {
            add(DefaultColor, *options.defaultColour);
        }
        const int count = options.colours == ArtColours::NinetyNine ? PaletteSize : BasicColorCount;
        for (int colour = 0; colour < count; ++colour) {
            add(static_cast<std::uint8_t>(colour), ircColourValue(colour));
        }
        if (candidates_.size() <= BasicColorCount + 1) {
            makeMixes();
        }
    }

    const Candidate& nearest(const Linear& c) const {
        const Lab lab = oklabOf(c);
        const Candidate* best = &candidates_.front();
        float bestDistance = std::numeric_limits<float>::max();
        for (const Candidate& candidate : candidates_) {
            const float d = squaredDistance(lab, candidate.lab);
            if (d < bestDistance) {
                bestDistance = d;
                best = &candidate;
            }
        }
        return *best;
    }

    // The count candidates nearest c, nearest first.
    std::vector<const Candidate*> nearestFew(const Linear& c, std::size_t count) const {
        const Lab lab = oklabOf(c);
        std::vector<const Candidate*> all;
        for (const Candidate& candidate : candidates_) {
            all.push_back(&candidate);
        }
        count = std::min(count, all.size());
        std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count), all.end(),
                          [&](const Candidate* x, const Candidate* y) {
                              return squaredDistance(lab, x->lab) < squaredDistance(lab, y->lab);
                          });
        all.resize(count);
        return all;
    }

    std::size_t size() const { return candidates_.size(); }
    const Candidate& at(std::size_t i) const { return candidates_[i]; }
    std::size_t indexOf(const Candidate* candidate) const {
        return static_cast<std::size_t>(candidate - candidates_.data());
    }
    // The colour shade s of ink over paper shows, and its OKLab: from a table worked out once
    // for the 16 (where every pair is tried), else worked out when asked.
    Linear mix(std::size_t ink, std::size_t paper, std::size_t s) const {
        if (mixes_.empty()) {
            return candidates_[ink].linear * ShadeLevels[s] +
                   candidates_[paper].linear * (1 - ShadeLevels[s]);
        }
        return mixes_[(ink * candidates_.size() + paper) * std::size(ShadeLevels) + s];
    }
    Lab mixLab(std::size_t ink, std::size_t paper, std::size_t s) const {
        if (mixLabs_.empty()) {
            return oklabOf(mix(ink, paper, s));
        }
        return mixLabs_[(ink * candidates_.size() + paper) * std::size(ShadeLevels) + s];
    }

  private:
    void add(std::uint8_t colour, Rgb rgb) {
        const Linear linear = linearOf(rgb);
        candidates_.push_back({colour, linear, oklabOf(linear)});
    }

    void makeMixes() {
        for (const Candidate& ink : candidates_) {
            for (const Candidate& paper : candidates_) {
                for (const float k : ShadeLevels) {
                    mixes_.push_back(ink.linear * k + paper.linear * (1 - k));
                    mixLabs_.push_back(oklabOf(mixes_.back()));
                }
            }
        }
    }

    std::vector<Candidate> candidates_;
    std::vector<Linear> mixes_;
    std::vector<Lab> mixLabs_;
};

// A 4 x 4 Bayer pattern's nudge at (x, y), -0.5..0.5.
float bayer(int x, int y) {
    static constexpr int Pattern[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (static_cast<float>(Pattern[y & 3][x & 3]) + 0.5F) / 16.0F - 0.5F;
}

// Samples in a grid whose chosen colours carry their error on (Floyd-Steinberg), or are nudged
// by the Bayer pattern: choose(x, y, colour) gives the colour shown for the sample's colour.
class Ditherer {
  public:
    Ditherer(std::vector<Linear> colours, int width, int height, Dithering dithering)
        : colours_(std::move(colours)), width_(width), height_(height), dithering_(dithering) {}

    // The colour the sample at (x, y) asks for, with what dithering adds.
    Linear wanted(int x, int y) const {
        Linear c = colours_[index(x, y)];
        if (dithering_ == Dithering::Ordered) {
            // Nudged on the eye's scale, by about the step between neighbouring colours.
            const float nudge = bayer(x, y) * OrderedSpread;
            c = {linearFromSrgb(std::clamp(srgbFromLinear(c.r) + nudge, 0.0F, 1.0F)),
                 linearFromSrgb(std::clamp(srgbFromLinear(c.g) + nudge, 0.0F, 1.0F)),
                 linearFromSrgb(std::clamp(srgbFromLinear(c.b) + nudge, 0.0F, 1.0F))};
        }
        return c;
    }

    // The sample at (x, y) is shown as shown: with Floyd-Steinberg, what it misses goes on to
    // the samples to its right and below.
    void shown(int x, int y, const Linear& shownColour) {
        if (dithering_ != Dithering::FloydSteinberg) {
            return;
        }
        const Linear error = colours_[index(x, y)] - shownColour;
        spread(x + 1, y, error * (7.0F / 16));
        spread(x - 1, y + 1, error * (3.0F / 16));
        spread(x, y + 1, error * (5.0F / 16));
        spread(x + 1, y + 1, error * (1.0F / 16));
    }

  private:
    static constexpr float OrderedSpread = 0.25F;

    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    void spread(int x, int y, const Linear& part) {
        if (x < 0 || x >= width_ || y >= height_) {
            return;
        }
        Linear& c = colours_[index(x, y)];
        // Kept within light's range (a little beyond, so that an error is not lost at once).
        c = {std::clamp(c.r + part.r, -0.1F, 1.1F), std::clamp(c.g + part.g, -0.1F, 1.1F),
             std::clamp(c.b + part.b, -0.1F, 1.1F)};
    }

    std::vector<Linear> colours_;
    int width_;
    int height_;
    Dithering dithering_;
};

// A cell's look: its character and colours, and the colour it shows in its upper and lower half.
struct Look {
    Cell cell;
    Linear upper;
    Linear lower;
    float error = 0;
};

Cell solid(std::uint8_t colour) {
    return Cell{Space, DefaultColor, colour, 0, 0};
}

Look halfLook(const Candidate& upper, const Candidate& lower) {
    Look look{{}, upper.linear, lower.linear};
    if (upper.colour == lower.colour) {
        look.cell = solid(upper.colour);
    } else if (upper.colour == DefaultColor) {
        look.cell = Cell{LowerHalf, lower.colour, DefaultColor, 0, 0};
    } else {
        look.cell = Cell{UpperHalf, upper.colour, lower.colour, 0, 0};
    }
    return look;
}

// The best shading of a cell of colour target: two of the colours nearest it, mixed by one of
// the shades (or one of them alone).
Look shadeLook(const Palette& palette, const Linear& target) {
    const Lab want = oklabOf(target);
    std::vector<const Candidate*> few;
    if (palette.size() <= BasicColorCount + 1) {
        for (std::size_t i = 0; i < palette.size(); ++i) {
            few.push_back(&palette.at(i));
        }
    } else {
        few = palette.nearestFew(target, ShadeCandidates);
    }
    const Candidate& first = palette.nearest(target);
    Look best{solid(first.colour), first.linear, first.linear, squaredDistance(want, first.lab)};
    for (const Candidate* ink : few) {
        const std::size_t i = palette.indexOf(ink);
        for (const Candidate* paper : few) {
            if (ink == paper || ink->colour == DefaultColor) {
                continue; // a shade's ink is a colour of its own
            }
            const std::size_t j = palette.indexOf(paper);
            for (std::size_t s = 0; s < std::size(Shades); ++s) {
                const float d = squaredDistance(want, palette.mixLab(i, j, s));
                if (d < best.error) {
                    const Linear mix = palette.mix(i, j, s);
                    best = {Cell{Shades[s], ink->colour, paper->colour, 0, 0}, mix, mix, d};
                }
            }
        }
    }
    return best;
}

} // namespace

int artRows(int width, int height, int columns) {
    if (width <= 0 || height <= 0) {
        return 1;
    }
    const double rows = static_cast<double>(columns) * CellWidth * height / (CellHeight * width);
    return std::clamp(static_cast<int>(std::lround(rows)), 1, MaxCanvasRows);
}

Grid imageToArt(const RgbaImage& image, const ImageArtOptions& options) {
    const int columns = std::clamp(options.columns, 1, MaxCanvasColumns);
    const int rows =
        std::clamp(options.rows > 0 ? options.rows : artRows(image.width, image.height, columns), 1,
                   MaxCanvasRows);
    Grid grid(columns, rows);
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() <
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        return grid;
    }
    GridWriter writer(grid, GridWriter::Record::Unrecorded);
    const Palette palette(options);
    const bool full = options.mode == ArtMode::FullBlocks || options.mode == ArtMode::Shading;
    const int sampleRows = full ? rows : rows * 2;
    const std::vector<Sample> samples = averaged(image, columns, sampleRows);
    std::vector<Linear> colours;
    colours.reserve(samples.size());
    for (const Sample& sample : samples) {
        colours.push_back(adjusted(sample.colour, options));
    }
    const auto clear = [&](int x, int y) {
        return samples[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) +
                       static_cast<std::size_t>(x)]
                   .alpha < 0.5F;
    };
    Ditherer dither(std::move(colours), columns, sampleRows, options.dithering);
    static const Candidate Transparent{DefaultColor, {}, {}};

    if (full) {
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                if (clear(x, y)) {
                    continue; // Default: the blank cell
                }
                const Linear want = dither.wanted(x, y);
                const Look look = options.mode == ArtMode::Shading
                                      ? shadeLook(palette, want)
                                      : halfLook(palette.nearest(want), palette.nearest(want));
                dither.shown(x, y, look.upper);
                writer.set(x + 1, y, look.cell);
            }
        }
        return grid;
    }
    if (options.mode == ArtMode::HalfBlocks) {
        // Every sample chosen in reading order, so that its error reaches the samples below.
        std::vector<const Candidate*> chosen(samples.size());
        for (int y = 0; y < sampleRows; ++y) {
            for (int x = 0; x < columns; ++x) {
                const Candidate* pick =
                    clear(x, y) ? &Transparent : &palette.nearest(dither.wanted(x, y));
                if (!clear(x, y)) {
                    dither.shown(x, y, pick->linear);
                }
                chosen[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) +
                       static_cast<std::size_t>(x)] = pick;
            }
        }
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                const std::size_t top =
                    static_cast<std::size_t>(2 * y) * static_cast<std::size_t>(columns) +
                    static_cast<std::size_t>(x);
                writer.set(
                    x + 1, y,
                    halfLook(*chosen[top], *chosen[top + static_cast<std::size_t>(columns)]).cell);
            }
        }
        return grid;
    }
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int top = 2 * y;
            const int bottom = top + 1;
            const Linear upperWant = dither.wanted(x, top);
            const Linear lowerWant = dither.wanted(x, bottom);
            const Candidate& upper = clear(x, top) ? Transparent : palette.nearest(upperWant);
            const Candidate& lower = clear(x, bottom) ? Transparent : palette.nearest(lowerWant);
            Look look = halfLook(upper, lower);
            if (!clear(x, top) && !clear(x, bottom)) {
                // Shading shows the cell's average in both halves: taken where that is nearer
                // the two samples than the half blocks are.
                const Lab upperLab = oklabOf(upperWant);
                const Lab lowerLab = oklabOf(lowerWant);
                const float halves =
                    squaredDistance(upperLab, upper.lab) + squaredDistance(lowerLab, lower.lab);
                const Look shaded = shadeLook(palette, (upperWant + lowerWant) * 0.5F);
                const Lab shadedLab = oklabOf(shaded.upper);
                if (squaredDistance(upperLab, shadedLab) + squaredDistance(lowerLab, shadedLab) <
                    halves) {
                    look = shaded;
                }
            }
            if (!clear(x, top)) {
                dither.shown(x, top, look.upper);
            }
            if (!clear(x, bottom)) {
                dither.shown(x, bottom, look.lower);
            }
            writer.set(x + 1, y, look.cell);
        }
    }
    return grid;
}

} // namespace quarnasc
