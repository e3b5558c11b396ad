// Setting text in each kind of font.
#include "lettering/lettering.h"

#include <algorithm>

namespace quarnasc {
namespace {

// Columns a space takes in a TheDraw font, which has no space of its own.
constexpr int TheDrawSpaceColumns = 3;

// A block made of rows of cells of different lengths, each cell with whether it is drawn.
class BlockBuilder {
  public:
    // Grows the block to take the cell; places skipped on the way are filled as not drawn.
    // Negative positions are ignored, and a second put at one place replaces the first.
    void put(int x, int y, const Cell& cell) {
        if (x < 0 || y < 0) {
            return;
        }
        if (static_cast<std::size_t>(y) >= rows_.size()) {
            rows_.resize(static_cast<std::size_t>(y) + 1);
        }
        auto& row = rows_[static_cast<std::size_t>(y)];
        if (static_cast<std::size_t>(x) >= row.size()) {
            row.resize(static_cast<std::size_t>(x) + 1, {Cell{}, false});
        }
        row[static_cast<std::size_t>(x)] = {cell, true};
    }
    // Makes the block at least x columns by y rows without drawing. These are counts, not
    // positions: a cell at column 4 needs an x of 5.
    void reach(int x, int y) {
        width_ = std::max(width_, x);
        height_ = std::max(height_, y);
    }

    Lettering finish() {
        Lettering block;
        block.height = std::max(height_, static_cast<int>(rows_.size()));
        // The width must be settled over all rows before the cells are laid out, since they are
        // stored row after row: at width 10, column 3 of row 2 is cell 23.
        for (const auto& row : rows_) {
            width_ = std::max(width_, static_cast<int>(row.size()));
        }
        block.width = width_;
        const auto size =
            static_cast<std::size_t>(block.width) * static_cast<std::size_t>(block.height);
        // Everything starts undrawn, which covers the ends of short rows and the rows that only
        // reach() asked for.
        block.cells.assign(size, Cell{});
        block.drawn.assign(size, 0);
        for (std::size_t y = 0; y < rows_.size(); ++y) {
            for (std::size_t x = 0; x < rows_[y].size(); ++x) {
                const std::size_t i = y * static_cast<std::size_t>(block.width) + x;
                block.cells[i] = rows_[y][x].first;
                block.drawn[i] = rows_[y][x].second ? 1 : 0;
            }
        }
        return block;
    }

  private:
    std::vector<std::vector<std::pair<Cell, bool>>> rows_;
    int width_ = 0;
    int height_ = 0;
};

// The style's colours and other attributes with the character replaced.
Cell inked(const LetteringStyle& style, char32_t ch) {
    Cell cell = style.ink;
    cell.ch = ch;
    return cell;
}

// A blank is left undrawn only if the style wants transparent blanks and the blank would not show
// anyway. With always set it is drawn regardless, as for hardblanks.
void putBlank(BlockBuilder& block, const LetteringStyle& style, int x, int y, bool always) {
    const Cell blank = inked(style, Space);
    if (always || !style.transparentBlanks || !isBlankLook(blank)) {
        block.put(x, y, blank);
    }
}

Lettering plainLettering(std::u32string_view text, const LetteringStyle& style) {
    BlockBuilder block;
    int x = 0;
    int y = 0;
    for (const char32_t c : text) {
        if (c == U'\n') {
            x = 0;
            ++y;
            continue;
        }
        // At a width of 80 the columns 0 to 78 are used. The loop goes on instead of stopping,
        // because a later newline brings x back to 0.
        if (x >= style.width - 1 || y >= MaxCanvasRows) {
            continue; // past the width (lines shorter than it, as FIGlet's): left out
        }
        if (c == Space) {
            putBlank(block, style, x, y, false);
        } else {
            block.put(x, y, inked(style, c));
        }
        ++x;
    }
    // Counts the last line even if nothing on it was drawn, so empty text gives one row and a
    // final newline adds one.
    block.reach(0, y + 1);
    return block.finish();
}

Lettering figletLettering(const FigletFont& font, std::u32string_view text,
                          const LetteringStyle& style) {
    FigletOptions options;
    options.width = style.width;
    options.spacing = style.spacing;
    options.justify = style.justify;
    BlockBuilder block;
    // Takes the rows with hardblanks still marked; figletRows() would make them ordinary spaces,
    // and the two are drawn differently below.
    const std::vector<std::u32string> rows = layFiglet(font, text, options);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const int row = static_cast<int>(y);
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const char32_t c = rows[y][x];
            if (c == HardblankMark) {
                putBlank(block, style, static_cast<int>(x), row, true);
            } else if (c == Space) {
                putBlank(block, style, static_cast<int>(x), row, false);
            } else {
                block.put(static_cast<int>(x), row, inked(style, c));
            }
        }
    }
    // Keeps rows at the bottom whose blanks were all left undrawn, so the height stays a whole
    // number of text lines.
    block.reach(0, static_cast<int>(rows.size()));
    return block.finish();
}

Lettering theDrawLettering(const TheDrawFont& font, std::u32string_view text,
                           const LetteringStyle& style) {
    // Kerning and smushing both just remove the font's own gap between letters; glyphs are not
    // overlapped here.
    const int spacing =
        style.spacing == Spacing::Kerning || style.spacing == Spacing::Smushing ? 0 : font.spacing;
    const int height = font.lineHeight();
    BlockBuilder block;
    int x = 0;
    int top = 0;
    bool lineStart = true;
    for (const char32_t c : text) {
        if (c == U'\n') {
            x = 0;
            top += height;
            lineStart = true;
            continue;
        }
        // From here on a null glyph means a space, as characters the font lacks are skipped by the
        // next test.
        const TheDrawGlyph* glyph = c == Space ? nullptr : font.glyph(c);
        // Only the starting column is tested, so a letter is drawn whole: at width 80, one of 6
        // columns starting at 78 ends at 84. A skipped character takes no columns and leaves
        // lineStart as it was.
        if ((c != Space && glyph == nullptr) || x >= style.width - 1 || top >= MaxCanvasRows) {
            continue; // the font does not draw it, or it would start past the width
        }
        // The columns between letters and those of a space are blanks of the lettering.
        const auto blanks = [&](int columns) {
            // Covers the full line height, so a background colour runs unbroken between the
            // letters; x moves on even where nothing was drawn.
            for (int y = top; y < top + height; ++y) {
                for (int k = 0; k < columns; ++k) {
                    putBlank(block, style, x + k, y, false);
                }
            }
            x += columns;
        };
        // The gap goes before each letter or space but the first of a line. With a gap of 1, a
        // letter of 5 columns followed by a space ends at 5 + 1 + 3 = 9, and the next letter
        // starts at 10.
        if (!lineStart) {
            blanks(spacing);
        }
        lineStart = false;
        if (glyph == nullptr) {
            blanks(TheDrawSpaceColumns);
            // Transparent blanks leave no cells behind, so trailing spaces would otherwise be
            // missing from the width.
            block.reach(x, top + 1);
            continue;
        }
        for (std::size_t r = 0; r < glyph->rows.size(); ++r) {
            const int y = top + static_cast<int>(r);
            const auto& row = glyph->rows[r];
            for (int gx = 0; gx < glyph->width; ++gx) {
                const TheDrawCell cell = static_cast<std::size_t>(gx) < row.size()
                                             ? row[static_cast<std::size_t>(gx)]
                                             : TheDrawCell{};
                Cell out = inked(style, cell.ch);
                // Only colour fonts bring their own colours; outline and block letters keep the
                // style's ink.
                if (font.type == TheDrawType::Colour) {
                    out.fg = cell.fg;
                    out.bg = cell.bg;
                }
                switch (cell.kind) {
                case TheDrawCell::Kind::Clear:
                    // Nothing is put, so the cell stays undrawn whatever the style says about
                    // blanks.
                    break;
                case TheDrawCell::Kind::Character:
                    block.put(x + gx, y, out);
                    break;
                case TheDrawCell::Kind::Hard:
                case TheDrawCell::Kind::Blank:
                    out.ch = Space;
                    // A hard blank belongs to the letter and is always drawn. An ordinary one
                    // follows the rule of putBlank(), but is judged with the colours of its own
                    // cell.
                    if (cell.kind == TheDrawCell::Kind::Hard || !style.transparentBlanks ||
                        !isBlankLook(out)) {
                        block.put(x + gx, y, out);
                    }
                    break;
                }
            }
        }
        x += glyph->width;
        // Glyphs may have fewer rows than the font's line, and their last columns may be undrawn;
        // the block still takes in the full letter.
        block.reach(x, top + height);
    }
    block.reach(0, top + height);
    return block.finish();
}

} // namespace

// The font is a variant, and what is neither FIGlet nor TheDraw is set as plain text. A further
// kind of font needs its own branch here and in lineHeight(), or it would be treated as plain.
Lettering letter(const LetteringFont& font, std::u32string_view text, const LetteringStyle& style) {
    if (const auto* figlet = std::get_if<FigletFont>(&font.font)) {
        return figletLettering(*figlet, text, style);
    }
    if (const auto* theDraw = std::get_if<TheDrawFont>(&font.font)) {
        return theDrawLettering(*theDraw, text, style);
    }
    return plainLettering(text, style);
}

int lineHeight(const LetteringFont& font) {
    if (const auto* figlet = std::get_if<FigletFont>(&font.font)) {
        return figlet->height;
    }
    if (const auto* theDraw = std::get_if<TheDrawFont>(&font.font)) {
        return theDraw->lineHeight();
    }
    // The plain font uses one cell for each character.
    return 1;
}

std::vector<std::u32string> letteringRows(const Lettering& lettering) {
    std::vector<std::u32string> rows;
    for (int y = 0; y < lettering.height; ++y) {
        std::u32string row;
        for (int x = 0; x < lettering.width; ++x) {
            // Undrawn cells show as spaces whatever character they hold, so each row is exactly
            // lettering.width long and the columns stay aligned.
            row.push_back(lettering.drawnAt(x, y) ? lettering.at(x, y).ch : Space);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace quarnasc
