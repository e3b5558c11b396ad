// Encoding names, characters written in an encoding, and Save's choice.
#include "codetext/textencoding.h"

#include "codetext/encoder.h"

#include "model/unicode.h"
#include "model/windows1252.h"

#include <algorithm>
#include <cstdio>

namespace quarnasc {

std::string_view encodingName(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? "utf-8" : "windows-1252";
}

// The match is exact, including case: "UTF-8" gives nothing, like any unknown name.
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
        // A byte Windows-1252 leaves undefined is held as the C1 control of its number; in
        // UTF-8 that would be a control, so it goes out as the replacement character.
        appendUtf8(out, isC1Control(character) ? ReplacementCharacter : character);
        return;
    }
    // In Windows-1252 every character takes exactly one byte, and one without a byte there becomes
    // '?'. firstCellOutsideWindows1252() finds such cells beforehand.
    out += static_cast<char>(byteOf(character).value_or('?'));
}

std::optional<CellPlace> firstCellOutsideWindows1252(const Grid& grid, int maxWidth) {
    // Searches row by row, so the first cell is the leftmost one in the topmost row that has any.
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
    // At least four digits, more when needed: U+00E9, but U+1F600.
    std::snprintf(codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned>(character));
    std::string text = "Windows-1252 has no \"";
    appendUtf8(text, character);
    text += "\" (";
    text += codePoint;
    // Rows counted from 1, as the status bar counts them.
    text += "), in row " + std::to_string(place->row + 1) + ", column " +
            std::to_string(place->col);
    return text;
}

std::optional<std::string> utf8Replaces(const Grid& grid, int maxWidth) {
    // Counts the cells that appendCharacter() would write as the replacement character, so the
    // message and the written text agree.
    const ReplacedInUtf8 replaced = cellsReplacedInUtf8(grid, maxWidth);
    if (replaced.count == 0) {
        return std::nullopt;
    }
    char codePoint[16];
    std::snprintf(codePoint, sizeof codePoint, "U+%04X",
                  static_cast<unsigned>(grid(replaced.first.col, replaced.first.row).ch));
    // Three such cells read "3 control characters (U+0081 in row 1, column 5 the first), which
    // UTF-8 text does not carry"; for a single one "the first" is left out.
    return std::to_string(replaced.count) +
           (replaced.count == 1 ? " control character (" : " control characters (") + codePoint +
           " in row " + std::to_string(replaced.first.row + 1) + ", column " +
           std::to_string(replaced.first.col) + (replaced.count == 1 ? ")" : " the first)") +
           ", which UTF-8 text does not carry";
}

ReplacedInUtf8 cellsReplacedInUtf8(const Grid& grid, int maxWidth) {
    ReplacedInUtf8 replaced;
    const int columns = std::min(maxWidth, grid.columns());
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 1; col <= columns; ++col) {
            // The order matters: the count rises only for a C1 control, and its old value of 0
            // marks the first one found.
            if (isC1Control(grid(col, row).ch) && replaced.count++ == 0) {
                replaced.first = CellPlace{col, row};
            }
        }
    }
    return replaced;
}

EncodingFacts rowEncodingFacts(const Grid& grid, int maxWidth, int row) {
    EncodingFacts facts;
    const int columns = std::min(maxWidth, grid.columns());
    for (int col = 1; col <= columns; ++col) {
        const char32_t ch = grid(col, row).ch;
        // ASCII is the same byte in both encodings and says nothing about the choice.
        if (ch < 0x80) {
            continue;
        }
        facts.nonAscii = true;
        if (!byteOf(ch)) {
            facts.outsideWindows1252 = true;
            // One such character settles the row, so readsAsUtf8 is not worked out here.
            // EncodingTally::add() does not look at it for these rows.
            return facts;
        }
    }
    if (facts.nonAscii) {
        // The bytes as Save writes them, codes included: a code between two characters breaks
        // what would otherwise read as one UTF-8 sequence.
        EncodeOptions options;
        options.encoding = TextEncoding::Windows1252;
        Utf8Check check;
        check.feed(encoderow(grid, maxWidth, row, 1, maxWidth, options).value_or(std::string()));
        // The line end makes a sequence left unfinished at the end of the row count as broken.
        // "Ã©" is written C3 A9, which is valid UTF-8, while a final "é" is E9, which a line feed
        // cannot continue.
        check.feed("\n");
        facts.readsAsUtf8 = check.valid();
    }
    return facts;
}

// An explicit choice wins over the counts. Automatic takes UTF-8 when some character needs it, and
// also when every non-ASCII row, written in Windows-1252, would pass as valid UTF-8 and be
// ambiguous. One broken row rules that out: three non-ASCII rows with one broken give
// Windows-1252, with none broken UTF-8. Pure ASCII stays Windows-1252.
TextEncoding EncodingTally::encoding(EncodingChoice choice) const {
    switch (choice) {
    case EncodingChoice::Windows1252:
        return TextEncoding::Windows1252;
    case EncodingChoice::Utf8:
        return TextEncoding::Utf8;
    case EncodingChoice::Automatic:
        break;
    }
    if (outsideRows > 0) {
        return TextEncoding::Utf8;
    }
    return nonAsciiRows > 0 && brokenRows == 0 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

// The sign is 1 to count a row and -1 to take it out again. A row must be taken out with the same
// facts it was added with, as EncodingTracker::reread() does, or the counts drift.
void EncodingTally::add(const EncodingFacts& facts, int sign) {
    outsideRows += facts.outsideWindows1252 ? sign : 0;
    nonAsciiRows += facts.nonAscii ? sign : 0;
    // Rows with a character outside Windows-1252 are kept out, because their readsAsUtf8 was never
    // determined.
    brokenRows += facts.nonAscii && !facts.outsideWindows1252 && !facts.readsAsUtf8 ? sign : 0;
}

TextEncoding saveEncoding(const Grid& grid, int maxWidth, EncodingChoice choice) {
    EncodingTally tally;
    // The rows are read only for Automatic, since an explicit choice is answered without the
    // counts.
    for (int row = 0; row < grid.rows() && (choice == EncodingChoice::Automatic); ++row) {
        tally.add(rowEncodingFacts(grid, maxWidth, row), 1);
        // The answer is UTF-8 from here on whatever the remaining rows hold, so the partial tally
        // gives the same result as a full one.
        if (tally.outsideRows > 0) {
            break;
        }
    }
    return tally.encoding(choice);
}

} // namespace quarnasc
