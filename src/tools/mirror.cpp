// The mirror table: pairs that turn into each other, each listed once.
#include "tools/mirror.h"

#include <array>
#include <cmath>
#include <utility>

namespace quarnasc {
namespace {

using Pair = std::pair<char32_t, char32_t>;

// Left-right: half and quadrant blocks, slashes, brackets, arrows, and box-drawing corners and
// tees in every weight.
constexpr std::array<Pair, 34> LeftRightPairs = {{
    {U'▌', U'▐'},  {U'▖', U'▗'}, {U'▘', U'▝'}, {U'▙', U'▟'}, {U'▛', U'▜'}, {U'▚', U'▞'},
    {U'/', U'\\'}, {U'(', U')'}, {U'<', U'>'}, {U'[', U']'}, {U'{', U'}'}, {U'«', U'»'},
    {U'‹', U'›'},  {U'◄', U'►'}, {U'←', U'→'}, {U'◀', U'▶'}, {U'┌', U'┐'}, {U'└', U'┘'},
    {U'├', U'┤'},  {U'╔', U'╗'}, {U'╚', U'╝'}, {U'╠', U'╣'}, {U'╒', U'╕'}, {U'╓', U'╖'},
    {U'╘', U'╛'},  {U'╙', U'╜'}, {U'╞', U'╡'}, {U'╟', U'╢'}, {U'┏', U'┓'}, {U'┗', U'┛'},
    {U'┣', U'┫'},  {U'╭', U'╮'}, {U'╰', U'╯'}, {U'╱', U'╲'},
}};

// Top-bottom: upper and lower halves, slashes, arrows, and box-drawing corners and tees.
constexpr std::array<Pair, 29> TopBottomPairs = {{
    {U'▀', U'▄'},  {U'▖', U'▘'}, {U'▗', U'▝'}, {U'▙', U'▛'}, {U'▟', U'▜'}, {U'▚', U'▞'},
    {U'/', U'\\'}, {U'▲', U'▼'}, {U'↑', U'↓'}, {U'^', U'v'}, {U'┌', U'└'}, {U'┐', U'┘'},
    {U'┬', U'┴'},  {U'╔', U'╚'}, {U'╗', U'╝'}, {U'╦', U'╩'}, {U'╒', U'╘'}, {U'╕', U'╛'},
    {U'╓', U'╙'},  {U'╖', U'╜'}, {U'╤', U'╧'}, {U'╥', U'╨'}, {U'┏', U'┗'}, {U'┓', U'┛'},
    {U'┳', U'┻'},  {U'╭', U'╰'}, {U'╮', U'╯'}, {U'╱', U'╲'}, {U'‾', U'_'},
}};

// Matches either side of a pair, so a pair listed once works both ways and applying the same table
// twice gives the character back. The first match wins, so a character may stand in just one pair
// of a table.
template <std::size_t N> char32_t partner(const std::array<Pair, N>& pairs, char32_t ch) {
    for (const auto& [a, b] : pairs) {
        if (ch == a) {
            return b;
        }
        if (ch == b) {
            return a;
        }
    }
    return ch;
}

} // namespace

char32_t mirroredLeftRight(char32_t ch) {
    return partner(LeftRightPairs, ch);
}

char32_t mirroredTopBottom(char32_t ch) {
    return partner(TopBottomPairs, ch);
}

// The point itself comes first, unflipped, and is the whole result when no mirroring is on. Places
// are not clipped to the drawing, and a point on an axis comes back again at the same place with
// its flip flag set.
std::vector<MirroredPoint> mirroredPoints(CellPoint at, Mirror mirror, double axisCol,
                                          double axisRow) {
    std::vector<MirroredPoint> points{{at, false, false}};
    // An axis lies midway between a cell and its image, so the image is twice the axis less the
    // cell: with axisCol 40.5, column 38 goes to 81 - 38 = 43. Rounding gives a whole column for
    // an axis that is not on a half.
    const CellPoint across{static_cast<int>(std::lround(2 * axisCol - at.col)), at.row};
    const CellPoint down{at.col, static_cast<int>(std::lround(2 * axisRow - at.row))};
    if (mirror == Mirror::LeftRight || mirror == Mirror::Both) {
        points.push_back({across, true, false});
    }
    if (mirror == Mirror::TopBottom || mirror == Mirror::Both) {
        points.push_back({down, false, true});
    }
    // The fourth point is the opposite corner, reached by both reflections, so its character must
    // flip both ways.
    if (mirror == Mirror::Both) {
        points.push_back({{across.col, down.row}, true, true});
    }
    return points;
}

} // namespace quarnasc
