// The two encodings a drawing's text is read and written in, and which one Save uses.
#pragma once

#include "model/cell.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarnasc {

enum class TextEncoding { Windows1252, Utf8 };

// What the user asked Save for: the encoding that holds the drawing (Windows-1252 when every
// character has a byte there, else UTF-8), or one of them forced.
enum class EncodingChoice { Automatic, Windows1252, Utf8 };

// "windows-1252" or "utf-8", as files and the converter name them.
// The UTF-8 bytes of U+FEFF, which at the start of a file or of pasted text are its byte-order
// mark and no character.
inline constexpr std::string_view ByteOrderMarkUtf8 = "\xEF\xBB\xBF";

// UTF-8 text as it must be written where its start would be read as a byte-order mark: when it
// starts with U+FEFF (a first cell holding it), one more goes in front, for the reader to drop.
inline void keepLeadingByteOrderMark(std::string& text) {
    if (text.starts_with(ByteOrderMarkUtf8)) {
        text.insert(0, ByteOrderMarkUtf8);
    }
}

std::string_view encodingName(TextEncoding encoding);
std::optional<TextEncoding> encodingNamed(std::string_view name);

// Appends character in encoding; a character that Windows-1252 has no byte for becomes "?",
// so callers check the drawing first.
void appendCharacter(std::string& out, char32_t character, TextEncoding encoding);

struct CellPlace {
    int col = 1;
    int row = 0;
};

// The first cell, in reading order within columns 1..maxWidth, whose character Windows-1252
// cannot hold; nothing when every one fits.
std::optional<CellPlace> firstCellOutsideWindows1252(const Grid& grid, int maxWidth);

// Where Windows-1252 fails the drawing, for a message: 'Windows-1252 has no "█" (U+2588), in
// row 3, column 7' (UTF-8; rows from 1), or nothing when every character of columns 1..maxWidth
// fits.
std::optional<std::string> windows1252Lacks(const Grid& grid, int maxWidth);

// The cells whose character UTF-8 text never carries: the C1 controls U+0080-U+009F, which a
// drawing holds for the bytes Windows-1252 leaves undefined. In UTF-8 each is written as U+FFFD
// (as a control it could act in a client's terminal); Windows-1252 keeps the five it has bytes
// for. How many, and the first in reading order.
struct ReplacedInUtf8 {
    std::size_t count = 0;
    CellPlace first;
};
ReplacedInUtf8 cellsReplacedInUtf8(const Grid& grid, int maxWidth);
// The same for a message: "2 control characters (U+0081 in row 1, column 3 the first), which
// UTF-8 text does not carry"; nothing when there are none.
std::optional<std::string> utf8Replaces(const Grid& grid, int maxWidth);

// What Save asks for after a drawing was read in encoding: a drawing read from UTF-8 stays
// UTF-8; any other is automatic.
inline EncodingChoice choiceAfterReading(std::optional<TextEncoding> encoding) {
    return encoding == TextEncoding::Utf8 ? EncodingChoice::Utf8 : EncodingChoice::Automatic;
}

// What one row of a drawing (columns 1..maxWidth) tells about the encoding that holds it.
struct EncodingFacts {
    bool outsideWindows1252 = false; // a character Windows-1252 has no byte for
    bool nonAscii = false;           // a character beyond ASCII
    // Its Windows-1252 bytes (once every character has one) read as valid UTF-8.
    bool readsAsUtf8 = true;
};
EncodingFacts rowEncodingFacts(const Grid& grid, int maxWidth, int row);

// The rows' facts added up, which decide the encoding: kept row by row, so that a change
// re-reads only the rows it touched.
struct EncodingTally {
    int outsideRows = 0;
    int nonAsciiRows = 0;
    int brokenRows = 0; // rows beyond ASCII whose bytes do not read as UTF-8

    // sign 1 adds a row's facts, -1 takes them away.
    void add(const EncodingFacts& facts, int sign);
    TextEncoding encoding(EncodingChoice choice) const;
};

// The encoding that Save writes the drawing in for choice. Automatic gives Windows-1252 when
// every character has a byte there, unless those bytes would read as UTF-8 when opened (such
// as "Ã©", whose bytes are the UTF-8 of "é"): then UTF-8, so that the drawing comes back as it
// was drawn.
TextEncoding saveEncoding(const Grid& grid, int maxWidth, EncodingChoice choice);

} // namespace quarnasc
