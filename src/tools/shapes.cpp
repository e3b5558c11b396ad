// Bresenham lines, rectangles, midpoint ellipses and brush tips.
#include "tools/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quarnasc {

// Both ends are included, and equal ends give one point. dy is kept negative so that one error
// value serves every slope. From (0, 0) to (3, 1) the error starts at 3 - 1 = 2 and the points are
// (0, 0), (1, 0), (2, 1) and (3, 1).
std::vector<CellPoint> linePoints(CellPoint a, CellPoint b) {
    std::vector<CellPoint> points;
    const int dx = std::abs(b.col - a.col);
    const int dy = -std::abs(b.row - a.row);
    const int sx = a.col < b.col ? 1 : -1;
    const int sy = a.row < b.row ? 1 : -1;
    int error = dx + dy;
    CellPoint p = a;
    for (;;) {
        points.push_back(p);
        if (p == b) {
            return points;
        }
        // Taken once, before either step changes the error, so both tests judge the same position;
        // when both pass, the step is diagonal.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.col += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.row += sy;
        }
    }
}

// The corners may come in any order and are part of the shape. Up to two cells wide or high,
// outline and filled are the same.
std::vector<CellPoint> rectanglePoints(CellPoint a, CellPoint b, bool filled) {
    const int left = std::min(a.col, b.col);
    const int right = std::max(a.col, b.col);
    const int top = std::min(a.row, b.row);
    const int bottom = std::max(a.row, b.row);
    std::vector<CellPoint> points;
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            if (filled || row == top || row == bottom || col == left || col == right) {
                points.push_back({col, row});
            }
        }
    }
    return points;
}

// Each row of the ellipse covers the columns whose centres lie inside it; the outline is the
// cells of that area with a neighbour (4-connected) outside it, so it is closed and one cell
// thick wherever the shape is.
std::vector<CellPoint> ellipsePoints(CellPoint a, CellPoint b, bool filled) {
    const int left = std::min(a.col, b.col);
    const int right = std::max(a.col, b.col);
    const int top = std::min(a.row, b.row);
    const int bottom = std::max(a.row, b.row);
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    // The extra half reaches from the centre of the outermost cell to its edge: columns 0..4 have
    // centre 2 and radius 2.5. It also keeps the radius of a single column or row at 0.5, so
    // inside() never divides by zero.
    const double rx = (right - left) / 2.0 + 0.5;
    const double ry = (bottom - top) / 2.0 + 0.5;
    const auto inside = [&](int col, int row) {
        if (col < left || col > right || row < top || row > bottom) {
            return false;
        }
        const double x = (col - cx) / rx;
        const double y = (row - cy) / ry;
        return x * x + y * y <= 1.0;
    };
    std::vector<CellPoint> points;
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            if (!inside(col, row)) {
                continue;
            }
            const bool edge = !inside(col - 1, row) || !inside(col + 1, row) ||
                              !inside(col, row - 1) || !inside(col, row + 1);
            if (filled || edge) {
                points.push_back({col, row});
            }
        }
    }
    return points;
}

std::vector<CellPoint> brushPoints(CellPoint at, int size, bool round) {
    size = std::clamp(size, 1, 9);
    // An even size has no middle cell, and the spare one goes right and down: size 4 covers one
    // cell before the point and two after it.
    const int before = (size - 1) / 2;
    const double centre = (size - 1) / 2.0;
    const double radius = size / 2.0;
    std::vector<CellPoint> points;
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            const double x = j - centre;
            const double y = i - centre;
            // Distances run from the tip's true centre to cell centres. At size 4 a corner is 1.5
            // off each way, and 4.5 exceeds 4, so the four corners go and 12 cells stay.
            if (round && size > 2 && x * x + y * y > radius * radius) {
                continue;
            }
            points.push_back({at.col - before + j, at.row - before + i});
        }
    }
    return points;
}

CellPoint constrainedLine(CellPoint a, CellPoint b) {
    const int dx = b.col - a.col;
    const int dy = b.row - a.row;
    // The nearest of the eight directions: along an axis when one step dominates twice over.
    if (std::abs(dx) >= 2 * std::abs(dy)) {
        return {b.col, a.row};
    }
    if (std::abs(dy) >= 2 * std::abs(dx)) {
        return {a.col, b.row};
    }
    // The longer step sets both, so the end may pass b on the shorter one: 5 across and 3 down
    // gives 5 and 5, while 7 and 3 was already made horizontal above.
    const int length = std::max(std::abs(dx), std::abs(dy));
    return {a.col + (dx < 0 ? -length : length), a.row + (dy < 0 ? -length : length)};
}

// Keeps the corner a and the direction of the drag: a step of -4 and 2 becomes -4 and 4. A zero
// step counts as right or down.
CellPoint constrainedSquare(CellPoint a, CellPoint b) {
    const int dx = b.col - a.col;
    const int dy = b.row - a.row;
    const int side = std::max(std::abs(dx), std::abs(dy));
    return {a.col + (dx < 0 ? -side : side), a.row + (dy < 0 ? -side : side)};
}

} // namespace quarnasc
