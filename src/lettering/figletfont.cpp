// Reading FIGlet fonts.
#include "lettering/figletfont.h"

#include "model/unicode.h"

#include <cerrno>
#include <cstdlib>

namespace quarnasc {
namespace {

// The characters every font has, in the order the file gives them: ASCII 32 to 126, then the
// seven German letters (which a font may leave out at its end).
constexpr int FirstRequired = 32;
constexpr int LastAscii = 126;
// This is the order of the file, not of the codes (223 comes last); sorting it would give the rows
// to the wrong letters.
constexpr char32_t GermanLetters[] = {196, 214, 220, 228, 246, 252, 223};

// A no-break space (160) is not in the list, so glyphRow() keeps it at the end of a row.
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\v' || c == U'\f';
}

// A cursor over the font's bytes. The lines are views into the caller's buffer, which must outlive
// them, and may still end in a carriage return. A newline at the very end of the file adds no
// empty line after it.
class Lines {
  public:
    Lines(std::string_view bytes, bool utf8) : bytes_(bytes), utf8_(utf8) {}

    bool atEnd() const { return at_ >= bytes_.size(); }
    int number() const { return number_; }

    std::string_view next() {
        const std::size_t end = bytes_.find('\n', at_);
        const std::size_t stop = end == std::string_view::npos ? bytes_.size() : end;
        const std::string_view line = bytes_.substr(at_, stop - at_);
        at_ = end == std::string_view::npos ? bytes_.size() : end + 1;
        // Counts lines handed out, so number() is the line last read, from 1, as the error
        // messages need it. It grows even when next() is called at the end, hence callers test
        // atEnd() first.
        ++number_;
        return line;
    }

    std::u32string decode(std::string_view line) const {
        if (utf8_) {
            return decodeUtf8(line);
        }
        std::u32string text;
        text.reserve(line.size());
        for (const char c : line) {
            // Without the cast a signed char would turn byte 0xC4 into 0xFFFFFFC4 instead of 196.
            text.push_back(static_cast<unsigned char>(c)); // Latin-1
        }
        return text;
    }

  private:
    std::string_view bytes_;
    bool utf8_;
    std::size_t at_ = 0;
    int number_ = 0;
};

// A row as the file has it, less its trailing white space and then every end mark at its end
// (the last character and its repeats).
std::u32string glyphRow(std::u32string row) {
    // White space goes first, or the carriage return of a CR LF file would be taken for the end
    // mark. Blanks before the mark are part of the glyph and stay: "_  @@" becomes "_  ".
    while (!row.empty() && isSpace(row.back())) {
        row.pop_back();
    }
    if (!row.empty()) {
        const char32_t mark = row.back();
        while (!row.empty() && row.back() == mark) {
            row.pop_back();
        }
    }
    return row;
}

// The header's numbers after the signature and the hardblank.
std::vector<long> headerNumbers(std::string_view text) {
    std::vector<long> numbers;
    // strtol needs a terminating NUL, which a string_view does not promise.
    std::string copy(text);
    const char* at = copy.c_str();
    while (numbers.size() < 8) {
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(at, &end, 10);
        // The list ends at the first word that is not a number or does not fit a long, so a caller
        // learns of a bad header from its being short.
        if (end == at || errno == ERANGE) {
            break;
        }
        numbers.push_back(value);
        at = end;
    }
    return numbers;
}

std::string describe(char32_t ch) {
    std::string text = std::to_string(static_cast<unsigned long>(ch));
    if (ch > 32 && ch < 127) {
        text += " ('" + std::string(1, static_cast<char>(ch)) + "')";
    }
    return text;
}

} // namespace

const FigletGlyph& FigletFont::glyph(char32_t ch) const {
    // Static, so that the reference returned stays valid after the call. It has no rows at all, so
    // a caller cannot count on font.height rows.
    static const FigletGlyph none;
    if (const auto found = glyphs.find(ch); found != glyphs.end()) {
        return found->second;
    }
    // Code 0 holds the font's own glyph for missing characters, if a code tag defined one.
    const auto missing = glyphs.find(0);
    return missing != glyphs.end() ? missing->second : none;
}

// Reads strictly forward, so one wrong row count shifts everything after it. The font is built
// aside and handed over only at the end; a return with an error carries no half-read font.
FigletRead readFigletFont(std::string_view bytes) {
    FigletRead read;
    if (bytes.size() > MaxFontBytes) {
        read.error =
            "the font is larger than " + std::to_string(MaxFontBytes / (1024 * 1024)) + " MiB";
        return read;
    }
    if (bytes.substr(0, 4) == std::string_view("PK\x03\x04", 4)) {
        read.error = "the font is compressed (a ZIP file): unzip it to use it";
        return read;
    }
    const bool flf = bytes.substr(0, 5) == "flf2a";
    const bool tlf = bytes.substr(0, 5) == "tlf2a";
    if (!flf && !tlf) {
        read.error = "not a FIGlet font (it does not begin with flf2a or tlf2a)";
        return read;
    }
    // The signature settles the encoding: tlf2a is read as UTF-8, flf2a as Latin-1.
    Lines lines(bytes, tlf);
    const std::u32string header = lines.decode(lines.next());
    // The hardblank is the sixth character, counted after decoding because in UTF-8 it may take
    // several bytes.
    if (header.size() < 6) {
        read.error = "the header line is cut short";
        return read;
    }
    FigletFont font;
    font.hardblank = header[5];
    std::string rest;
    for (std::size_t i = 6; i < header.size(); ++i) {
        // A character outside ASCII becomes '?', which ends the list in headerNumbers().
        rest.push_back(header[i] < 128 ? static_cast<char>(header[i]) : '?');
    }
    const std::vector<long> numbers = headerNumbers(rest);
    if (numbers.size() < 5) {
        read.error = "the header lacks the height, baseline, length, layout or comment count";
        return read;
    }
    // Tested as a long, before the cast to int and before any row is reserved from it.
    if (numbers[0] < 1 || numbers[0] > MaxFigletHeight) {
        read.error = "the header's height " + std::to_string(numbers[0]) + " is not 1 to " +
                     std::to_string(MaxFigletHeight);
        return read;
    }
    font.height = static_cast<int>(numbers[0]);
    const long oldLayout = numbers[3];
    const long comments = numbers[4];
    if (comments < 0) {
        read.error = "the header's comment count is negative";
        return read;
    }
    font.rightToLeft = numbers.size() > 5 && numbers[5] == 1;
    if (numbers.size() > 6) {
        // When present, the full layout overrides the old one. The mask drops the vertical layout
        // bits: 24463 becomes 143.
        font.layout = static_cast<int>(numbers[6] & 0xFF);
    } else if (oldLayout == 0) {
        font.layout = figlet::Kerning;
    } else if (oldLayout > 0) {
        // Keeps the five smushing rules of the old layout, so 15 stays 15 with Smushing added. A
        // negative old layout leaves font.layout at its initial value.
        font.layout = static_cast<int>(oldLayout & 31) | figlet::Smushing;
    }
    for (long i = 0; i < comments; ++i) {
        // Tested on each pass, so a huge comment count ends with the file.
        if (lines.atEnd()) {
            read.error = "the font ends in its comment";
            return read;
        }
        lines.next();
    }

    // A character's rows; false when the file ends first.
    const auto readGlyph = [&](char32_t ch, bool keep) {
        // The rows are read even when keep is false, so that the next tag line is found in its
        // place.
        FigletGlyph glyph;
        glyph.reserve(static_cast<std::size_t>(font.height));
        for (int row = 0; row < font.height; ++row) {
            if (lines.atEnd()) {
                return false;
            }
            glyph.push_back(glyphRow(lines.decode(lines.next())));
        }
        if (keep) {
            font.glyphs[ch] = std::move(glyph);
        }
        return true;
    };
    for (int ch = FirstRequired; ch <= LastAscii; ++ch) {
        if (!readGlyph(static_cast<char32_t>(ch), true)) {
            read.error = "the font ends in character " + describe(static_cast<char32_t>(ch)) +
                         " at line " + std::to_string(lines.number()) + " (its header says " +
                         std::to_string(font.height) + " rows a character)";
            return read;
        }
    }
    for (const char32_t ch : GermanLetters) {
        // Ending between two letters is accepted; ending inside one is an error.
        if (lines.atEnd()) {
            break; // fonts may end before the German letters
        }
        if (!readGlyph(ch, true)) {
            read.error = "the font ends in character " + describe(ch);
            return read;
        }
    }
    // Code-tagged characters: a line with the code (decimal, 0x hex or 0 octal) and a name,
    // then the rows. A later definition of a code replaces an earlier one.
    while (!lines.atEnd()) {
        const std::string_view tagLine = lines.next();
        if (tagLine.find_first_not_of(" \t\r") == std::string_view::npos) {
            continue;
        }
        const std::string tag(tagLine);
        char* end = nullptr;
        errno = 0;
        // Base 0 lets the prefix choose: 196, 0xC4 and 0304 all give 196. The name after the
        // number is not looked at.
        const long long code = std::strtoll(tag.c_str(), &end, 0);
        if (end == tag.c_str() || errno == ERANGE) {
            read.error = "line " + std::to_string(lines.number()) +
                         " should give a character code (the rows before it do not match the "
                         "header's height of " +
                         std::to_string(font.height) + ")";
            return read;
        }
        // A code outside Unicode, such as -2, still has its rows read but is not stored; the 0
        // passed in its place below therefore never replaces the glyph for missing characters.
        const bool usable = code >= 0 && code <= 0x10FFFF;
        if (!readGlyph(usable ? static_cast<char32_t>(code) : 0, usable)) {
            read.error = "the font ends in character " + std::to_string(code);
            return read;
        }
    }
    read.font = std::move(font);
    return read;
}

} // namespace quarnasc
