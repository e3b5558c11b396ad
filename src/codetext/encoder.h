// Turning rows of the grid into lines of control-code text.
#pragma once

#include "codetext/textencoding.h"
#include "model/cell.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quarnasc {

// An IRC message holds 512 bytes with the sender and "PRIVMSG #channel :"; about this much of
// a line survives being sent.
inline constexpr std::size_t IrcLineBudget = 400;

// Whether a cell writes nothing at the end of a line: a space in the Default background, not
// underlined, whatever its foreground and bold.
inline bool isBlankForText(const Cell& cell) {
    return isBlankLook(cell);
}

// How lines are written. For editing (the default) every cell reads back exactly. For IRC the
// text is meant to be sent, not opened again: the foreground of a space that is not
// underlined, which no client shows, is left as it stands unless a code is needed there
// anyway, and with explicitColours Default is written as theme shows it and every line starts
// with a full colour code, so that the art looks the same whatever a client's default colours
// are. With basicColoursOnly the extended colours 16..98 are written as the nearest of the
// sixteen, for clients that show only those. Characters are written in encoding.
struct EncodeOptions {
    bool forIrc = false;
    bool explicitColours = true;
    ClientTheme theme = ClientTheme::Light;
    TextEncoding encoding = TextEncoding::Windows1252;
    bool basicColoursOnly = false;
};

// Whether Default is written as the theme shows it; every row is then written to the full width.
inline bool paintsDefault(const EncodeOptions& options) {
    return options.forIrc && options.explicitColours;
}

// A line as IRC clients and servers keep it: a line ending in a space (an empty one becomes a
// single space) gets a reset code after it. Servers and clients drop a text's trailing spaces and
// skip empty lines, which would take a blank row away and the coloured spaces at a row's end with
// it. Read back, the reset changes nothing.
std::string lineForClients(std::string_view line);

// The cells of columns 1..maxWidth that a drawing limited to the sixteen colours writes
// differently: those with a colour 16..98.
std::size_t cellsBeyondBasicColours(const Grid& grid, int maxWidth);

// The line for columns first..last of row, without its line end, or nothing when those
// cells are all blank. The row's blank tail is judged up to maxWidth, not up to last. With
// Default painted (paintsDefault) every cell of first..last is written, blank or not.
std::optional<std::string> encoderow(const Grid& grid, int maxWidth, int row, int first, int last,
                                     const EncodeOptions& options = {});

// The whole drawing as saved, columns 1..maxWidth, from the top down: one CR LF terminated line
// for every row that has one, and an empty one for every blank row above the last of those, so
// that each row reads back where it was; blank rows at the bottom write nothing. With Default
// painted, a blank row above the last line is written painted to the full width like any other.
// For IRC every line is written as lineForClients() keeps it.
std::string writeDrawing(const Grid& grid, int maxWidth, const EncodeOptions& options = {});

// The same lines handed to write one at a time, each with its CR LF; stops at the first line
// that write refuses and returns false then.
bool writeDrawingLines(const Grid& grid, int maxWidth,
                       const std::function<bool(std::string_view line)>& write,
                       const EncodeOptions& options = {});

} // namespace quarnasc
