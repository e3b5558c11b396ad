// How an IRC client shows a cell, written apart from the editor's own theme code: what a test
// compares when it asks whether art looks the same after a round trip, in a light-theme client
// and in a dark-theme one.
#pragma once

#include "model/cell.h"
#include "model/colors.h"

#include <QString>

namespace quarnasc {

enum class Client { Light, Dark };

// A cell as seen: its character, style and screen colours. The foreground counts only where it
// shows (not on a space that is not underlined).
struct SeenCell {
    char32_t ch = Space;
    Rgb fg;
    Rgb bg;
    bool bold = false;
    bool underline = false;

    bool operator==(const SeenCell&) const = default;
};

// The client's own colours where the text gives none: black on white in a light theme, and in a
// dark one light grey on near black, which no palette colour equals.
inline Rgb clientColour(std::uint8_t index, bool foreground, Client client) {
    if (index != 99) {
        return PaletteColors[index];
    }
    if (client == Client::Light) {
        return foreground ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
    }
    return foreground ? Rgb{211, 215, 207} : Rgb{30, 30, 30};
}

inline SeenCell seenBy(Client client, const Cell& cell) {
    SeenCell seen;
    seen.ch = cell.ch;
    seen.bg = clientColour(cell.bg, false, client);
    const bool foregroundShows = cell.ch != Space || cell.underline != 0;
    seen.fg = foregroundShows ? clientColour(cell.fg, true, client) : seen.bg;
    seen.bold = cell.bold != 0;
    seen.underline = cell.underline != 0;
    return seen;
}

inline QString describe(const SeenCell& c) {
    const auto rgb = [](const Rgb& v) {
        return QString("%1,%2,%3").arg(v.red).arg(v.green).arg(v.blue);
    };
    return QString("[U+%1 %2 on %3%4%5]")
        .arg(static_cast<unsigned>(c.ch), 4, 16, QChar('0'))
        .arg(rgb(c.fg), rgb(c.bg), c.bold ? " bold" : "", c.underline ? " underlined" : "");
}

} // namespace quarnasc
