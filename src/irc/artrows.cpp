/*
 * Runs the grid through writeDrawingLines() and collects each line its callback receives as one
 * UTF-8 string, trailing CRs and LFs cut off, since the message writer adds its own line end.
 */
#include "irc/artrows.h"

namespace quarnasc {

std::vector<std::string> artRows(const Grid& grid, int maxWidth, ClientTheme theme,
                                 bool basicColoursOnly) {
    std::vector<std::string> rows;
    writeDrawingLines(
        grid, maxWidth,
        [&rows](std::string_view line) {
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
                line.remove_suffix(1);
            }
            rows.emplace_back(line);
            return true;
        },
        EncodeOptions{true, true, theme, TextEncoding::Utf8, basicColoursOnly});
    return rows;
}

} // namespace quarnasc
