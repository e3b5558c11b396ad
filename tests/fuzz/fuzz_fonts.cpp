// Reads any bytes as a font (a TheDraw file when they begin as one, else a FIGlet font) and
// letters a text in every font read: a font is read whole or refused with a reason, and its
// lettering stays within the width asked for and within the block it says it is.
#include "fuzzcheck.h"
#include "lettering/lettering.h"

#include <cstdint>
#include <string_view>

using namespace quarnasc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const std::u32string text = U"Hi, you!\n\u00C4 a_b |/\\ [x]";
    constexpr int Width = 40;

    const auto checkBlock = [](const Lettering& lettering) {
        const auto cells =
            static_cast<std::size_t>(lettering.width) * static_cast<std::size_t>(lettering.height);
        check(lettering.cells.size() == cells && lettering.drawn.size() == cells);
    };
    if (bytes.starts_with("\x13TheDraw")) {
        TheDrawRead read = readTheDrawFonts(bytes);
        check(read.fonts.empty() != read.error.empty());
        LetteringStyle style;
        style.width = Width;
        for (TheDrawFont& font : read.fonts) {
            const LetteringFont theDraw{font.name, std::move(font)};
            const Lettering lettering = letter(theDraw, text, style);
            checkBlock(lettering);
            // No letter starts past the width; a letter is at most 255 columns and 64 rows, the
            // spacing at most 40 columns.
            check(lettering.width < Width + 40 + 255 && lettering.height <= 2 * 64);
        }
        return 0;
    }
    FigletRead read = readFigletFont(bytes);
    check(read.font.has_value() == read.error.empty());
    if (!read.font) {
        return 0;
    }
    for (const Spacing spacing :
         {Spacing::FontDefault, Spacing::FullWidth, Spacing::Kerning, Spacing::Smushing}) {
        FigletOptions options;
        options.width = Width;
        options.spacing = spacing;
        for (const std::u32string& row : layFiglet(*read.font, text, options)) {
            check(row.size() < static_cast<std::size_t>(Width));
        }
    }
    const LetteringFont font{"fuzzed", std::move(*read.font)};
    LetteringStyle style;
    style.width = Width;
    const Lettering lettering = letter(font, text, style);
    checkBlock(lettering);
    check(lettering.width < Width);
    return 0;
}
