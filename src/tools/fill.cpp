// A scanline fill with an explicit stack of seeds and a mark per cell.
#include "tools/fill.h"

#include <algorithm>
#include <cstdint>

namespace quarnasc {

bool looksAlike(const Cell& a, const Cell& b, bool backgroundOnly) {
    if (backgroundOnly) {
        return a.bg == b.bg;
    }
    return a.ch == b.ch && a.bg == b.bg && (a.bold != 0) == (b.bold != 0) &&
           (a.underline != 0) == (b.underline != 0) &&
           (a.fg == b.fg || (!showsForeground(a) && !showsForeground(b)));
}

std::vector<CellRun> fillArea(const Grid& grid, int maxWidth, int col, int row,
                              bool backgroundOnly) {
    const int width = std::min(maxWidth, grid.columns());
    std::vector<CellRun> runs;
    if (col < 1 || col > width || row < 0 || row >= grid.rows()) {
        return runs;
    }
    const Cell target = grid(col, row);
    std::vector<std::uint8_t> filled(static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(grid.rows()));
    const auto mark = [&](int c, int r) -> std::uint8_t& {
        return filled[static_cast<std::size_t>(r) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(c - 1)];
    };
    const auto fits = [&](int c, int r) {
        return mark(c, r) == 0 && looksAlike(grid(c, r), target, backgroundOnly);
    };
    std::vector<CellPoint> seeds{{col, row}};
    while (!seeds.empty()) {
        const CellPoint seed = seeds.back();
        seeds.pop_back();
        if (!fits(seed.col, seed.row)) {
            continue;
        }
        int first = seed.col;
        int last = seed.col;
        while (first > 1 && fits(first - 1, seed.row)) {
            --first;
        }
        while (last < width && fits(last + 1, seed.row)) {
            ++last;
        }
        for (int c = first; c <= last; ++c) {
            mark(c, seed.row) = 1;
        }
        runs.push_back({seed.row, first, last});
        // One seed for each stretch of fitting cells above and below the run.
        for (const int next : {seed.row - 1, seed.row + 1}) {
            if (next < 0 || next >= grid.rows()) {
                continue;
            }
            bool inStretch = false;
            for (int c = first; c <= last; ++c) {
                const bool fit = fits(c, next);
                if (fit && !inStretch) {
                    seeds.push_back({c, next});
                }
                inStretch = fit;
            }
        }
    }
    return runs;
}

} // namespace quarnasc
