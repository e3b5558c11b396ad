// The text command: the words are set in the font as the editor's Text tool sets them (in the
// client's default colours unless --colours says), each line of lettering a row of the drawing,
// written as Save writes a drawing.
#include "cli/textcommand.h"

#include "cli/command.h"
#include "cli/printable.h"
#include "lettering/fontfiles.h"
#include "model/gridwriter.h"
#include "model/unicode.h"

#include <algorithm>
#include <charconv>

namespace quarnasc {
namespace {

// One pass over the arguments gathers options and words in any order, and only then are the
// combinations checked, so --list-fonts sees each folder wherever it stands. The helpers return
// nothing or false for a bad value, and textCommand turns that into a usage error. For lettering,
// the font is looked up, the words are joined and set by letter, and the drawn cells are copied
// into a Grid of the lettering's size, which is then written out.
std::optional<Spacing> spacingNamed(const std::string& name) {
    if (name == "font") {
        return Spacing::FontDefault;
    }
    if (name == "full") {
        return Spacing::FullWidth;
    }
    if (name == "kern") {
        return Spacing::Kerning;
    }
    if (name == "smush") {
        return Spacing::Smushing;
    }
    return std::nullopt;
}

// Both limits are included. The number must be the whole text, so "12a", "+5", an empty text and a
// value too large for int all give nothing.
std::optional<int> wholeNumber(const std::string& text, int min, int max) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// FG or FG,BG: colours 0-98, or 99 for the client's default.
bool takeColours(const std::string& text, Cell& ink) {
    const std::size_t comma = text.find(',');
    // Without a comma, find gives npos and substr takes the whole text.
    const auto fg = wholeNumber(text.substr(0, comma), 0, DefaultColor);
    if (!fg) {
        return false;
    }
    ink.fg = static_cast<std::uint8_t>(*fg);
    // "4" leaves ink.bg as it was and "4,12" sets both. "4," fails on the empty part and "4,5,6"
    // on "5,6". By then ink.fg is already changed, so a caller must drop ink when this returns
    // false.
    if (comma != std::string::npos) {
        const auto bg = wholeNumber(text.substr(comma + 1), 0, DefaultColor);
        if (!bg) {
            return false;
        }
        ink.bg = static_cast<std::uint8_t>(*bg);
    }
    return true;
}

int listFontsOut(const std::vector<std::string>& folders) {
    // Plain is listed by hand, ahead of what listFonts finds in the folders.
    std::string out = "Plain\tcells\t-\n";
    for (const FontListing& font : listFonts(folders)) {
        // printable also escapes tabs and line feeds, so a name or path holding one cannot break
        // the columns.
        out += printable(font.name) + "\t" + font.kind + "\t" + printable(font.path) + "\n";
    }
    return writeOut(out);
}

} // namespace

int textCommand(const std::vector<std::string>& args) {
    std::optional<std::string> fontName;
    std::vector<std::string> folders;
    std::vector<std::string> words;
    LetteringStyle style;
    style.justify = true;
    bool list = false;
    // Starts at 1 because args[0] is the command's own name.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--list-fonts") {
            list = true;
        } else if (arg == "--font") {
            if (!hasValue) {
                return usageError("--font needs a font's file or name");
            }
            // A later --font replaces this one, while each --fonts adds a folder.
            fontName = args[++i];
        } else if (arg == "--fonts") {
            if (!hasValue) {
                return usageError("--fonts needs a folder");
            }
            folders.push_back(args[++i]);
        } else if (arg == "--width") {
            // hasValue is tested before ++i, so a missing value and a bad one get the same message
            // and i never passes the end.
            const auto width =
                hasValue ? wholeNumber(args[++i], 1, MaxCanvasColumns + 1) : std::nullopt;
            if (!width) {
                return usageError("--width must be a whole number from 1 to 1001");
            }
            style.width = *width;
        } else if (arg == "--spacing") {
            const auto spacing = hasValue ? spacingNamed(args[++i]) : std::nullopt;
            if (!spacing) {
                return usageError("--spacing must be font, full, kern or smush");
            }
            style.spacing = *spacing;
        } else if (arg == "--colours") {
            if (!hasValue || !takeColours(args[++i], style.ink)) {
                return usageError("--colours must be FG or FG,BG, each 0 to 99");
            }
        } else if (arg.starts_with("--")) {
            return usageError("unexpected argument '" + arg + "'");
        } else {
            // "./-" lets a word start with two dashes: "./--hi" is written as "--hi". A word with
            // a single dash needs no prefix.
            words.push_back(arg.starts_with("./-") ? arg.substr(2) : arg);
        }
    }
    // Added after the user's folders, so those come first in the list given to findFont and
    // listFonts.
    for (const std::string& folder : systemFontFolders()) {
        folders.push_back(folder);
    }
    if (list) {
        if (fontName || !words.empty()) {
            return usageError("--list-fonts takes no font and no text");
        }
        return listFontsOut(folders);
    }
    if (!fontName) {
        return usageError("text needs --font FILE-OR-NAME");
    }
    if (words.empty()) {
        return usageError("text needs the TEXT to write");
    }
    FontLoad load = findFont(*fontName, folders);
    if (!load.font) {
        return fail(ExitBadInput, printable(load.error));
    }
    std::string joined;
    for (const std::string& word : words) {
        // One space between words; an empty first word adds none, because joined is still empty.
        joined += (joined.empty() ? "" : " ") + word;
    }
    const Lettering lettering = letter(*load.font, decodeUtf8(joined), style);
    // Lettering of no height or width still gets a grid of one cell, and what goes beyond the
    // canvas limits is cut off.
    const int rows = std::clamp(lettering.height, 1, MaxCanvasRows);
    const int columns = std::clamp(lettering.width, 1, MaxCanvasColumns);
    Grid grid(columns, rows);
    GridWriter writer(grid, GridWriter::Record::Unrecorded);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // Cells the lettering did not draw, and characters a cell must not hold, are skipped
            // and keep the new grid's blank. Lettering columns count from 0 and grid columns from
            // 1, hence x + 1.
            if (lettering.drawnAt(x, y) && isScalarValue(lettering.at(x, y).ch) &&
                !isControlCharacter(lettering.at(x, y).ch)) {
                writer.set(x + 1, y, lettering.at(x, y));
            }
        }
    }
    EncodeOptions options;
    // Chosen only now, since it depends on the characters in the finished grid.
    options.encoding = saveEncoding(grid, columns, EncodingChoice::Automatic);
    return writeDrawingOut(grid, columns, options);
}

} // namespace quarnasc
