// Reading ANSI art: its SAUCE record, its characters, and the screen (ansiscreen.*) it is played
// on, with the wrap convention that gives SAUCE's count of rows; what could not be shown, in words.
#include "codetext/ansireader.h"

#include "codetext/ansiscreen.h"

#include <algorithm>

namespace quarnasc {

std::string AnsiReport::summary() const {
    std::string text;
    const auto add = [&text](int count, const std::string& one, const std::string& many) {
        if (count == 0) {
            return;
        }
        if (!text.empty()) {
            text += ", ";
        }
        text += std::to_string(count) + ' ' + (count == 1 ? one : many);
    };
    add(sequencesSkipped, "escape sequence skipped", "escape sequences skipped");
    add(rowsCut, "character below row " + std::to_string(MaxCanvasRows - 1) + " left out",
        "characters below row " + std::to_string(MaxCanvasRows - 1) + " left out");
    if (widthCut) {
        text += (text.empty() ? "" : ", ") + std::string("columns beyond ") +
                std::to_string(MaxCanvasColumns) + " left out";
    }
    return text;
}

AnsiCharacters ansiCharacters(std::string_view art, const SauceRecord& sauce) {
    // The Amiga's fonts, as SAUCE names them.
    for (const char* amiga : {"Amiga", "Topaz", "P0T-NOoDLE", "MicroKnight", "mO'sOul"}) {
        if (sauce.font.rfind(amiga, 0) == 0) {
            return AnsiCharacters::Latin1;
        }
    }
    if (!sauce.font.empty()) {
        return AnsiCharacters::Cp437;
    }
    Utf8Check check;
    check.feed(art);
    return check.valid() && check.sawNonAscii() ? AnsiCharacters::Utf8 : AnsiCharacters::Cp437;
}

AnsiDrawing readAnsi(std::string_view bytes, const AnsiOptions& options) {
    AnsiDrawing drawing;
    drawing.sauce = readSauce(bytes);
    int width = options.width.value_or(drawing.sauce.width > 0 ? drawing.sauce.width : 80);
    if (width > MaxCanvasColumns) {
        width = MaxCanvasColumns;
        drawing.report.widthCut = true;
    }
    drawing.width = std::max(1, width);
    const std::string_view art = bytes.substr(0, artEnd(bytes, drawing.sauce));
    drawing.characters = ansiCharacters(art, drawing.sauce);
    const bool ice = options.iceColours.value_or(drawing.sauce.iceColours);
    const bool widthCut = drawing.report.widthCut;
    AnsiScreen screen(drawing.width, ice, drawing.characters, drawing.report);
    screen.feed(art);
    drawing.grid = screen.grid();
    if (drawing.sauce.rows > 0 && screen.rowsWritten() != drawing.sauce.rows) {
        // SAUCE's count of rows tells which convention the art was made for: a full row
        // followed by CR LF leaves an empty row where the viewer wraps at once.
        AnsiReport report;
        report.widthCut = widthCut;
        AnsiScreen atOnce(drawing.width, ice, drawing.characters, report);
        atOnce.wrapAtOnce();
        atOnce.feed(art);
        if (atOnce.rowsWritten() == drawing.sauce.rows) {
            drawing.report = report;
            drawing.grid = atOnce.grid();
        }
    }
    return drawing;
}

} // namespace quarnasc
