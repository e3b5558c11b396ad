// TheDraw font files made byte by byte for the tests: a font record of each type, and a file of
// records.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace quarnasc {

// A character of a font being made: its rows, each byte a cell (a colour font: a byte and its
// attribute).
struct Made {
    char ch;
    std::vector<std::string> rows;
};

inline std::string fontRecord(const std::string& name, int type, int spacing,
                              const std::vector<Made>& characters) {
    std::string data;
    std::vector<int> offsets(94, 0xFFFF);
    for (const Made& made : characters) {
        offsets[static_cast<std::size_t>(made.ch - '!')] = static_cast<int>(data.size());
        std::size_t width = 0;
        for (const std::string& row : made.rows) {
            width = std::max(width, type == 2 ? row.size() / 2 : row.size());
        }
        data += static_cast<char>(width);
        data += static_cast<char>(made.rows.size());
        for (std::size_t r = 0; r < made.rows.size(); ++r) {
            data += made.rows[r];
            data += r + 1 < made.rows.size() ? '\r' : '\0';
        }
    }
    std::string font("\x55\xAA\x00\xFF", 4);
    font += static_cast<char>(name.size());
    font += name;
    font += std::string(12 - name.size(), '\0');
    font += std::string(4, '\0');
    font += static_cast<char>(type);
    font += static_cast<char>(spacing + 1);
    font += static_cast<char>(data.size() & 0xFF);
    font += static_cast<char>(data.size() >> 8);
    for (const int offset : offsets) {
        font += static_cast<char>(offset & 0xFF);
        font += static_cast<char>(offset >> 8);
    }
    return font + data;
}

inline std::string fontFile(const std::vector<std::string>& records) {
    std::string file = "\x13TheDraw FONTS file\x1A";
    for (const std::string& record : records) {
        file += record;
    }
    return file + '\0';
}

} // namespace quarnasc
