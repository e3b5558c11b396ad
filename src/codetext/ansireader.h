// Reading ANSI art (.ans): code page 437 bytes, ANSI escape sequences for colour and cursor
// movement, and the SAUCE record at the end, into a drawing that IRC can show.
#pragma once

#include "codetext/sauce.h"
#include "model/cell.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarnasc {

// The most bytes of ANSI art read: far more than any piece holds.
inline constexpr std::size_t MaxAnsiBytes = 64u * 1024 * 1024;

// What the caller may decide instead of the SAUCE record.
struct AnsiOptions {
    std::optional<int> width;
    std::optional<bool> iceColours;
};

// What reading had to leave out or could not show.
struct AnsiReport {
    int sequencesSkipped = 0; // escape sequences and SGR numbers that cells cannot show
    int rowsCut = 0;          // characters written below the largest canvas's last row
    bool widthCut = false;    // the art's width was more than a drawing holds

    bool empty() const { return sequencesSkipped == 0 && rowsCut == 0 && !widthCut; }
    // "3 escape sequences skipped, 2 characters below row 9999 left out"; empty when nothing.
    std::string summary() const;
};

// What the bytes of the art stand for: code page 437 (the PC's), ISO-8859-1 (the Amiga's fonts)
// or UTF-8 (what terminal tools write).
enum class AnsiCharacters { Cp437, Latin1, Utf8 };

struct AnsiDrawing {
    Grid grid{1, 1}; // the art's cells, as wide as width and as tall as the art
    int width = 80;  // the drawing's width: SAUCE's, the option's or 80
    SauceRecord sauce;
    AnsiCharacters characters = AnsiCharacters::Cp437;
    AnsiReport report;
};

// The characters of art (the bytes before SAUCE): ISO-8859-1 when SAUCE names an Amiga font, code
// page 437 when it names another; with no font named, UTF-8 when the art is valid UTF-8 holding
// something beyond ASCII, else code page 437.
AnsiCharacters ansiCharacters(std::string_view art, const SauceRecord& sauce);

// The 16 ANSI colours as IRC numbers them: black, red, green, yellow, blue, magenta, cyan and
// white, then their bright forms.
inline constexpr std::uint8_t AnsiToIrc[16] = {1,  5, 3, 7, 2,  6,  10, 15,
                                               14, 4, 9, 8, 12, 13, 11, 0};

// The drawing the art paints on a terminal as wide as the drawing, from a cleared screen (light
// grey spaces on black) down to the last row it writes. Text wraps at the width; 0x1A ends the
// art. Never more than the largest canvas: what falls below it is counted.
AnsiDrawing readAnsi(std::string_view bytes, const AnsiOptions& options = {});

} // namespace quarnasc
