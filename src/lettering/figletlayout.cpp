// FIGlet's layout: the output line is built a character at a time; each new character moves
// left over the line by as many columns as every row allows (smushAmount) and the overlapping
// columns are smushed; a character that does not fit ends the line, breaking it at the last
// run of spaces where there is one.
#include "lettering/figletlayout.h"

#include <algorithm>

namespace quarnasc {
namespace {

bool among(char32_t c, std::u32string_view set) {
    return c != 0 && set.find(c) != std::u32string_view::npos;
}

// Lays one text for one call: lay() drives the line, addChar() fits and joins each character, and
// put() moves finished rows to out_. rows_ and input_ describe the same unfinished line, as drawn
// rows and as text, and must change together, because splitLine() rebuilds the rows from the text.
class FigletLayout {
  public:
    // Widths below 1 count as 1, so limit_ is at least 0. A width of 80 gives lines of up to 79
    // columns and up to 420 characters; the second bound also stops a line whose characters add no
    // columns.
    FigletLayout(const FigletFont& font, const FigletOptions& options)
        : font_(font), width_(std::max(options.width, 1)), limit_(width_ - 1),
          inputLimit_(width_ * 4 + 100), rows_(static_cast<std::size_t>(font.height)) {
        switch (options.spacing) {
        case Spacing::FontDefault:
            mode_ = font.layout;
            break;
        case Spacing::FullWidth:
            mode_ = 0;
            break;
        case Spacing::Kerning:
            mode_ = figlet::Kerning;
            break;
        case Spacing::Smushing:
            // Only the Smushing bit is forced on; the font's rule bits stay. A font without rule
            // bits therefore gets universal smushing.
            mode_ = figlet::Smushing | font.layout;
            break;
        }
        justification_ = options.justify && font.rightToLeft ? 2 : 0;
    }

    // Tabs count as single spaces, the vertical breaks as newlines, and other control characters
    // are skipped. The result is moved out of out_, so an object serves one call.
    std::vector<std::u32string> lay(std::u32string_view text) {
        int wordBreak = 0;
        for (char32_t c : text) {
            if (c == U'\t' || c == U' ') {
                c = U' ';
            } else if (c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f') {
                c = U'\n';
            } else if (c < U' ' || c == 127) {
                continue;
            }
            // The state of the word being written: 0 none, 1 in a word, 2 spaces after a
            // word, 3 a word after spaces; -1 just broken (spaces that follow are dropped).
            bool retry = false;
            // A character that did not fit is tried again after the line has ended. This stops,
            // because on an empty line it either fits or takes the branch that lets it stand
            // alone.
            do {
                retry = false;
                if (wordBreak == -1) {
                    if (c == U' ') {
                        break;
                    }
                    // The line has already been ended by the width, so a newline here is
                    // swallowed; printing again would add an empty line of font height.
                    if (c == U'\n') {
                        wordBreak = 0;
                        break;
                    }
                    wordBreak = 0;
                }
                if (c == U'\n') {
                    printLine();
                    wordBreak = 0;
                } else if (addChar(c)) {
                    if (c != U' ') {
                        wordBreak = wordBreak >= 2 ? 3 : 1;
                    } else {
                        wordBreak = wordBreak > 0 ? 2 : 0;
                    }
                } else if (rows_[0].empty()) {
                    // A character wider than the whole line stands alone, cut at the width.
                    for (const std::u32string& row : *current_) {
                        // put() keeps the first columns of a row, so a right-to-left row is cut
                        // here first to keep its right end. With a width of 10 the limit is 9, and
                        // a row of 12 columns loses its first 3.
                        put(font_.rightToLeft && width_ > 1 && row.size() > limitSize()
                                ? row.substr(row.size() - limitSize())
                                : row);
                    }
                    wordBreak = -1;
                } else if (c == U' ') {
                    // In state 2 the line ends in spaces, and splitting prints it without them. In
                    // the other states the line is printed whole, as the space that did not fit
                    // comes right after a word or after leading spaces.
                    if (wordBreak == 2) {
                        splitLine();
                    } else {
                        printLine();
                    }
                    wordBreak = -1;
                } else {
                    if (wordBreak >= 2) {
                        splitLine();
                    } else {
                        printLine();
                    }
                    // From state 3 the split has carried the unfinished word to the new line, so
                    // the state is 1 again. Otherwise the new line is empty and the retry starts
                    // from 0.
                    wordBreak = wordBreak == 3 ? 1 : 0;
                    retry = true;
                }
            } while (retry);
        }
        // Text that ends in a newline has printed its last line already and gets no further one.
        // An empty line between two newlines still gives its rows, because the newline branch
        // prints without this test.
        if (!rows_[0].empty()) {
            printLine();
        }
        return std::move(out_);
    }

  private:
    // The limit as an unsigned size for cutting rows.
    std::size_t limitSize() const { return static_cast<std::size_t>(std::max(limit_, 0)); }

    // Past the end of a row this gives 0, which the callers take as no character.
    static char32_t at(const std::u32string& s, std::size_t i) { return i < s.size() ? s[i] : 0; }

    // Points current_ at the glyph even if addChar() then refuses it; lay() relies on that to
    // print a character too wide for the line. The width is that of the first row and stands for
    // the whole glyph.
    void getLetter(char32_t c) {
        current_ = &font_.glyph(c);
        previousWidth_ = currentWidth_;
        currentWidth_ = current_->empty() ? 0 : static_cast<int>((*current_)[0].size());
    }

    // A glyph with fewer rows than the font's height reads as empty in the rows it lacks.
    std::u32string_view currentRow(std::size_t row) const {
        return row < current_->size() ? std::u32string_view((*current_)[row]) : U"";
    }

    // The character that shows where lch (on the left) and rch overlap; 0 where they may not.
    char32_t smush(char32_t lch, char32_t rch) const {
        // Spaces give way before any mode or width is looked at, so blank columns overlap under
        // kerning too.
        if (lch == U' ') {
            return rch;
        }
        if (rch == U' ') {
            return lch;
        }
        if (previousWidth_ < 2 || currentWidth_ < 2) {
            return 0; // narrow characters never overlap
        }
        if ((mode_ & figlet::Smushing) == 0) {
            return 0; // kerning
        }
        const char32_t hard = font_.hardblank;
        if ((mode_ & figlet::Rules) == 0) {
            // Universal smushing: the visible character wins, else the later one in the text.
            if (lch == hard) {
                return rch;
            }
            if (rch == hard) {
                return lch;
            }
            // In a right-to-left font the new character lies on the left, so the later one in the
            // text is lch.
            return font_.rightToLeft ? lch : rch;
        }
        // This must come before the next test, which refuses any other pair with a hardblank in
        // it, so that the rules below see visible characters only.
        if ((mode_ & figlet::HardblankRule) != 0 && lch == hard && rch == hard) {
            return lch;
        }
        if (lch == hard || rch == hard) {
            return 0;
        }
        if ((mode_ & figlet::EqualRule) != 0 && lch == rch) {
            return lch;
        }
        if ((mode_ & figlet::UnderscoreRule) != 0) {
            if (lch == U'_' && among(rch, U"|/\\[]{}()<>")) {
                return rch;
            }
            if (rch == U'_' && among(lch, U"|/\\[]{}()<>")) {
                return lch;
            }
        }
        if ((mode_ & figlet::HierarchyRule) != 0) {
            // Classes in rank: | then /\ then [] then {} then () then <>; the higher rank wins.
            static constexpr std::u32string_view classes[] = {U"|",  U"/\\", U"[]",
                                                              U"{}", U"()",  U"<>"};
            for (std::size_t k = 0; k + 1 < std::size(classes); ++k) {
                std::u32string above;
                for (std::size_t j = k + 1; j < std::size(classes); ++j) {
                    above += classes[j];
                }
                // With / against ( the second class holds / and the classes above it hold (, so (
                // shows. Two characters of one class match nothing here and go on to the rules
                // below, where [ and ] may become a bar.
                if (among(lch, classes[k]) && among(rch, above)) {
                    return rch;
                }
                if (among(rch, classes[k]) && among(lch, above)) {
                    return lch;
                }
            }
        }
        if ((mode_ & figlet::OppositePairRule) != 0) {
            const auto pair = [&](char32_t a, char32_t b) {
                return (lch == a && rch == b) || (lch == b && rch == a);
            };
            if (pair(U'[', U']') || pair(U'{', U'}') || pair(U'(', U')')) {
                return U'|';
            }
        }
        if ((mode_ & figlet::BigXRule) != 0) {
            if (lch == U'/' && rch == U'\\') {
                return U'|';
            }
            if (rch == U'/' && lch == U'\\') {
                return U'Y';
            }
            if (lch == U'>' && rch == U'<') {
                return U'X';
            }
        }
        return 0;
    }

    // How many columns the current character moves left over the line.
    int smushAmount() const {
        if ((mode_ & (figlet::Smushing | figlet::Kerning)) == 0) {
            return 0;
        }
        int most = currentWidth_;
        const int lineLength = static_cast<int>(rows_[0].size());
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            const std::u32string& line = rows_[row];
            const std::u32string_view glyph = currentRow(row);
            char32_t ch1 = 0;
            char32_t ch2 = 0;
            int amount = 0;
            if (font_.rightToLeft) {
                // The line cannot give up more columns than it has. On an empty line this makes
                // the shift 0, so a right-to-left line keeps the blank edge of its first glyph.
                most = std::min(most, static_cast<int>(line.size()));
                int charEnd = static_cast<int>(glyph.size());
                // The glyph is on the left here, so its right edge is searched backwards and the
                // line's left edge forwards; the scan starts one past the end, where 0 is read.
                for (;; --charEnd) {
                    ch1 = static_cast<std::size_t>(charEnd) < glyph.size() ? glyph[charEnd] : 0;
                    if (!(charEnd > 0 && (ch1 == 0 || ch1 == U' '))) {
                        break;
                    }
                }
                int lineStart = 0;
                while ((ch2 = at(line, static_cast<std::size_t>(lineStart))) == U' ') {
                    ++lineStart;
                }
                amount = lineStart + currentWidth_ - 1 - charEnd;
            } else {
                int lineEnd = static_cast<int>(line.size());
                for (;; --lineEnd) {
                    ch1 = at(line, static_cast<std::size_t>(lineEnd));
                    if (!(lineEnd > 0 && (ch1 == 0 || ch1 == U' '))) {
                        break;
                    }
                }
                int charStart = 0;
                while ((ch2 = charStart < static_cast<int>(glyph.size()) ? glyph[charStart] : 0) ==
                       U' ') {
                    ++charStart;
                }
                // For a line row "ab " and a glyph row " cd", lineEnd stops at 1 and charStart at
                // 1, so the amount is 1 + 3 - 1 - 1 = 2 blank columns. If b and c may smush it
                // becomes 3.
                amount = charStart + lineLength - 1 - lineEnd;
            }
            // The scan reached column 0 without finding anything visible, so that column is free
            // as well. An empty line thus gives the glyph's leading blanks as the amount, and a
            // left-to-right line starts without the columns that are blank in all rows.
            if (ch1 == 0 || ch1 == U' ') {
                ++amount;
            } else if (ch2 != 0 && smush(ch1, ch2) != 0) {
                ++amount;
            }
            most = std::min(most, amount);
        }
        return most;
    }

    // Returns false with rows_ and input_ untouched when the character does not fit. With a limit
    // of 79, a line of 75 columns and a glyph of 6, a shift of 2 gives 79 and fits, while a shift
    // of 1 gives 80 and does not.
    bool addChar(char32_t c) {
        getLetter(c);
        const int amount = smushAmount();
        const int lineLength = static_cast<int>(rows_[0].size());
        if (lineLength + currentWidth_ - amount > limit_ ||
            static_cast<int>(input_.size()) + 1 > inputLimit_) {
            return false;
        }
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            std::u32string& line = rows_[row];
            const std::u32string glyph(currentRow(row));
            if (font_.rightToLeft) {
                // The new glyph goes in front, and its last columns overlap the line's first. A
                // glyph of 5 columns shifted by 2 merges its columns 3 and 4 with the line's 0 and
                // 1, and the line follows from column 2.
                std::u32string joined = glyph;
                for (int k = 0; k < amount; ++k) {
                    const int place = currentWidth_ - amount + k;
                    if (place >= 0 && place < static_cast<int>(joined.size())) {
                        joined[static_cast<std::size_t>(place)] =
                            smush(joined[static_cast<std::size_t>(place)],
                                  at(line, static_cast<std::size_t>(k)));
                    }
                }
                if (static_cast<std::size_t>(amount) < line.size()) {
                    joined += line.substr(static_cast<std::size_t>(amount));
                }
                line = std::move(joined);
            } else {
                for (int k = 0; k < amount; ++k) {
                    const int place = lineLength - amount + k;
                    // At the start of a line the places are negative: a shift of 2 on an empty
                    // line gives -2 and -1. They are skipped, and the substr below drops the
                    // glyph's blank columns.
                    if (place >= 0 && place < static_cast<int>(line.size())) {
                        line[static_cast<std::size_t>(place)] =
                            smush(line[static_cast<std::size_t>(place)],
                                  at(glyph, static_cast<std::size_t>(k)));
                    }
                }
                if (static_cast<std::size_t>(amount) < glyph.size()) {
                    line += glyph.substr(static_cast<std::size_t>(amount));
                }
            }
        }
        // The text is recorded only once the rows have taken the character, so that splitLine()
        // can lay it again.
        input_.push_back(c);
        return true;
    }

    void put(std::u32string_view row) {
        std::u32string line;
        std::size_t length = row.size();
        if (width_ > 1) {
            length = std::min(length, limitSize());
            if (justification_ > 0) {
                // For right-to-left fonts justification_ is 2 and the condition becomes i + length
                // < width_. A row of 10 columns at width 80 gets 69 spaces and ends at column 79.
                for (int i = 1;
                     (3 - justification_) * i + static_cast<int>(length) + justification_ - 2 <
                     width_;
                     ++i) {
                    line.push_back(U' ');
                }
            }
        }
        for (std::size_t i = 0; i < length; ++i) {
            // Hardblanks are marked rather than turned into spaces, so a caller can still tell
            // them from the blanks around the letters.
            line.push_back(row[i] == font_.hardblank ? HardblankMark : row[i]);
        }
        out_.push_back(std::move(line));
    }

    void clearLine() {
        for (std::u32string& row : rows_) {
            row.clear();
        }
        input_.clear();
    }

    void printLine() {
        for (const std::u32string& row : rows_) {
            put(row);
        }
        clearLine();
    }

    // Ends the line at its last run of spaces: the words before it are printed, the word
    // after it begins the next line.
    void splitLine() {
        // Smushed columns cannot be taken apart again, so both halves are laid anew from input_.
        // Callers come here only in states 2 and 3, when a space follows a word. For "ab cd" the
        // scan finds the space at 2 and stops at b, so first is "ab" and second is "cd".
        bool gotSpace = false;
        int lastSpace = static_cast<int>(input_.size()) - 1;
        int i = static_cast<int>(input_.size()) - 1;
        for (; i >= 0; --i) {
            if (!gotSpace && input_[static_cast<std::size_t>(i)] == U' ') {
                gotSpace = true;
                lastSpace = i;
            }
            if (gotSpace && input_[static_cast<std::size_t>(i)] != U' ') {
                break;
            }
        }
        // Both halves are copied before clearLine() empties input_.
        const std::u32string first = input_.substr(0, static_cast<std::size_t>(i + 1));
        const std::u32string second = input_.substr(static_cast<std::size_t>(lastSpace + 1));
        clearLine();
        for (const char32_t c : first) {
            addChar(c);
        }
        printLine();
        for (const char32_t c : second) {
            addChar(c);
        }
    }

    // Held by reference, so the font must outlive the object; current_ is likewise a borrowed
    // pointer.
    const FigletFont& font_;
    int width_;
    int limit_;
    int inputLimit_;
    int mode_ = 0;
    int justification_ = 0;
    std::vector<std::u32string> rows_;
    std::u32string input_; // the characters of the line being built
    const FigletGlyph* current_ = nullptr;
    int previousWidth_ = 0;
    int currentWidth_ = 0;
    std::vector<std::u32string> out_;
};

} // namespace

// The layout object keeps state from its text, so each call makes a new one.
std::vector<std::u32string> layFiglet(const FigletFont& font, std::u32string_view text,
                                      const FigletOptions& options) {
    return FigletLayout(font, options).lay(text);
}

// Replaces the marks one for one, so row lengths and row count are those of layFiglet().
std::vector<std::u32string> figletRows(const FigletFont& font, std::u32string_view text,
                                       const FigletOptions& options) {
    std::vector<std::u32string> rows = layFiglet(font, text, options);
    for (std::u32string& row : rows) {
        std::replace(row.begin(), row.end(), HardblankMark, U' ');
    }
    return rows;
}

} // namespace quarnasc
