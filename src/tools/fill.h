// Flood fill in cell coordinates: the 4-connected area of cells that look like the one clicked,
// found without recursion, so that any canvas fills within bounded stack.
#pragma once

#include "model/cell.h"
#include "tools/shapes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarnasc {

// A run of cells of one row, columns first..last.
struct CellRun {
    int row = 0;
    int first = 1;
    int last = 1;

    bool operator==(const CellRun&) const = default;
};

// Whether two cells look alike: the same character, background, bold and underline, and the
// same foreground where it shows (a space that is not underlined shows none). With
// backgroundOnly, the background alone decides.
bool looksAlike(const Cell& a, const Cell& b, bool backgroundOnly);

// The runs of the 4-connected area around (col, row) of a width x height field (columns
// 1..width, rows 0..height - 1) whose places satisfy fits(col, row), found by a scanline fill
// with an explicit stack of seeds and a mark per place. Each place is in exactly one run.
template <typename Fits>
std::vector<CellRun> fillRuns(int width, int height, int col, int row, Fits fits) {
    std::vector<CellRun> runs;
    if (col < 1 || col > width || row < 0 || row >= height) {
        return runs;
    }
    std::vector<std::uint8_t> filled(static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(height));
    const auto open = [&](int c, int r) {
        return filled[static_cast<std::size_t>(r) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(c - 1)] == 0 &&
               fits(c, r);
    };
    std::vector<CellPoint> seeds{{col, row}};
    while (!seeds.empty()) {
        const CellPoint seed = seeds.back();
        seeds.pop_back();
        if (!open(seed.col, seed.row)) {
            continue;
        }
        int first = seed.col;
        int last = seed.col;
        while (first > 1 && open(first - 1, seed.row)) {
            --first;
        }
        while (last < width && open(last + 1, seed.row)) {
            ++last;
        }
        std::uint8_t* marks =
            &filled[static_cast<std::size_t>(seed.row) * static_cast<std::size_t>(width)];
        for (int c = first; c <= last; ++c) {
            marks[c - 1] = 1;
        }
        runs.push_back({seed.row, first, last});
        // One seed for each stretch of open places above and below the run.
        for (const int next : {seed.row - 1, seed.row + 1}) {
            if (next < 0 || next >= height) {
                continue;
            }
            bool inStretch = false;
            for (int c = first; c <= last; ++c) {
                const bool fit = open(c, next);
                if (fit && !inStretch) {
                    seeds.push_back({c, next});
                }
                inStretch = fit;
            }
        }
    }
    return runs;
}

// The runs of the area that holds (col, row) within columns 1..maxWidth of grid: every cell
// 4-connected to it that looks like it. Each cell is in exactly one run; runs come row by row
// as they are found.
std::vector<CellRun> fillArea(const Grid& grid, int maxWidth, int col, int row,
                              bool backgroundOnly);

} // namespace quarnasc
