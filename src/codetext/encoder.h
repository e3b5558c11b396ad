// Turning rows of the grid into lines of control-code text.
#pragma once

#include "model/cell.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quarnasc {

// An IRC message holds 512 bytes with the sender and "PRIVMSG #channel :"; about this much of
// a line survives being sent.
inline constexpr std::size_t IrcLineBudget = 400;

// Whether a cell writes nothing at the end of a line: a space on background 0, whatever its
// foreground and flags.
inline bool isBlankForText(const Cell& cell) {
    return cell.ch == Space && cell.bg == 0;
}

// The line for columns first..last of row, without its line end, or nothing when those
// cells are all blank. The row's blank tail is judged up to maxWidth, not up to last.
std::optional<std::string> encoderow(const Grid& grid, int maxWidth, int row, int first, int last);

// The whole drawing as saved: one CR LF terminated line for every row that has one, columns
// 1..maxWidth, from the top down.
std::string writeDrawing(const Grid& grid, int maxWidth);

// The same lines handed to write one at a time, each with its CR LF; stops at the first line
// that write refuses and returns false then.
bool writeDrawingLines(const Grid& grid, int maxWidth,
                       const std::function<bool(std::string_view line)>& write);

} // namespace quarnasc
