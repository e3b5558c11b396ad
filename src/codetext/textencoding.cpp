// Encoding names, characters written in an encoding, and Save's choice.
#include "codetext/textencoding.h"

#include "model/unicode.h"
#include "model/windows1252.h"

#include <cstdio>

namespace quarnasc {

std::string_view encodingName(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? "utf-8" : "windows-1252";
}

std::optional<TextEncoding> encodingNamed(std::string_view name) {
    if (name == "utf-8") {
        return TextEncoding::Utf8;
    }
    if (name == "windows-1252") {
        return TextEncoding::Windows1252;
    }
    return std::nullopt;
}

void appendCharacter(std::string& out, char32_t character, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        appendUtf8(out, character);
        return;
    }
    out += static_cast<char>(byteOf(character).value_or('?'));
}

std::optional<CellPlace> firstCellOutsideWindows1252(const Grid& grid, int maxWidth) {
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 1; col <= maxWidth; ++col) {
            if (!byteOf(grid(col, row).ch)) {
                return CellPlace{col, row};
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> windows1252Lacks(const Grid& grid, int maxWidth) {
    const auto place = firstCellOutsideWindows1252(grid, maxWidth);
    if (!place) {
        return std::nullopt;
    }
    const char32_t character = grid(place->col, place->row).ch;
    char codePoint[16];
    std::snprintf(codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned>(character));
    std::string text = "Windows-1252 has no \"";
    appendUtf8(text, character);
    text += "\" (";
    text += codePoint;
    text += "), in row " + std::to_string(place->row) + ", column " + std::to_string(place->col);
    return text;
}

TextEncoding saveEncoding(const Grid& grid, int maxWidth, EncodingChoice choice) {
    switch (choice) {
    case EncodingChoice::Windows1252:
        return TextEncoding::Windows1252;
    case EncodingChoice::Utf8:
        return TextEncoding::Utf8;
    case EncodingChoice::Automatic:
        break;
    }
    if (firstCellOutsideWindows1252(grid, maxWidth)) {
        return TextEncoding::Utf8;
    }
    // Codes and line ends are ASCII, so the saved text reads as UTF-8 exactly when the
    // characters of each row do, taken in runs between the cells that are ASCII.
    Utf8Check check;
    std::string run;
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 1; col <= maxWidth; ++col) {
            const char32_t ch = grid(col, row).ch;
            if (ch < 0x80) {
                check.feed(run);
                check.feed("\n");
                run.clear();
            } else {
                appendCharacter(run, ch, TextEncoding::Windows1252);
            }
        }
        check.feed(run);
        check.feed("\n");
        run.clear();
    }
    return check.valid() && check.sawNonAscii() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

} // namespace quarnasc
