// The screen's bytes, sequences and cells.
#include "codetext/ansiscreen.h"

#include "codetext/cp437.h"
#include "codetext/ircpalette.h"
#include "model/gridwriter.h"
#include "model/unicode.h"

#include <algorithm>

namespace quarnasc {
namespace {

// Plays ANSI art byte by byte onto rows of cells. feed() hands each byte to byte(), a state
// machine that either shows it through put() or collects a control sequence's numbers in
// parameters_ until the final byte sends them to sequence(). Cursor moves go through moveTo(),
// which clamps them. Colours stay in fields that cellOf() reads when a cell is written, so a
// colour change affects later cells only. row() makes rows as they are first touched, and grid()
// copies out what has been written so far.
constexpr std::uint8_t Escape = 0x1B;
constexpr std::uint8_t Return = 0x0D;
constexpr std::uint8_t NewLine = 0x0A;
constexpr std::uint8_t Tab = 0x09;
constexpr std::uint8_t Bell = 0x07;
constexpr int TabWidth = 8;
// Keeps the arithmetic in range: one more digit gives at most 1000000 * 10 + 9, and a cursor
// position plus this limit also fits an int.
constexpr int LargestNumber = 1000000;
constexpr std::size_t MostParameters = 16;

} // namespace

void AnsiScreen::feed(std::string_view bytes) {
    for (const char c : bytes) {
        byte(static_cast<std::uint8_t>(c));
    }
    if (state_ != State::Text) {
        ++report_.sequencesSkipped;
    }
}

// Text goes on to the second switch. The other states use the byte up and return, except for a
// broken sequence, which breaks out so that its last byte is read as text.
void AnsiScreen::byte(std::uint8_t b) {
    switch (state_) {
    case State::Text:
        break;
    case State::OperatingSystem:
        // A terminal's title and the like, up to BEL or ESC \: skipped whole.
        if (b == Bell) {
            state_ = State::Text;
        } else if (b == Escape) {
            state_ = State::OperatingSystemEscape;
        }
        return;
    case State::OperatingSystemEscape:
        state_ = b == '\\' ? State::Text : State::OperatingSystem;
        return;
    case State::AfterEscape:
        if (b == '[') {
            state_ = State::Sequence;
            // One zero to start with, so front() and back() are valid even for a sequence without
            // numbers: ESC [ m becomes the single parameter 0, a reset.
            parameters_.assign(1, 0);
            privateSequence_ = false;
        } else if (b == ']') {
            ++report_.sequencesSkipped;
            state_ = State::OperatingSystem;
        } else {
            // Not a control sequence: the escape and the byte after it are skipped.
            ++report_.sequencesSkipped;
            state_ = State::Text;
        }
        return;
    case State::Sequence:
        if (b >= '0' && b <= '9') {
            int& value = parameters_.back();
            value = std::min(LargestNumber, value * 10 + (b - '0'));
        } else if (b == ';') {
            if (parameters_.size() < MostParameters) {
                parameters_.push_back(0);
            }
        } else if (b >= 0x3C && b <= 0x3F) {
            privateSequence_ = true; // "?7h" and the like: a terminal's settings
        } else if (b >= 0x20 && b <= 0x2F) {
            privateSequence_ = true; // intermediate bytes: no sequence art needs
        } else if (b >= 0x40 && b <= 0x7E) {
            state_ = State::Text;
            if (privateSequence_) {
                ++report_.sequencesSkipped;
            } else {
                sequence(static_cast<char>(b));
            }
        } else {
            // A broken sequence: skipped, and the byte read as text.
            ++report_.sequencesSkipped;
            state_ = State::Text;
            break;
        }
        return;
    }
    switch (b) {
    case Escape:
        state_ = State::AfterEscape;
        return;
    case Return:
        moveTo(0, y_);
        return;
    case NewLine:
        // moveTo() drops a pending wrap, so a line feed after a full row goes down one row, not
        // two.
        moveTo(0, y_ + 1);
        return;
    case Tab:
        // Goes to the next multiple of 8 without writing cells: from column 3 to 8, from 8 to 16,
        // and no further than the last column.
        moveTo((x_ / TabWidth + 1) * TabWidth, y_);
        return;
    default:
        // ISO-8859-1 has controls at 0x80-0x9F, which no cell holds: those stay code page 437's.
        if (b < 0x80 || characters_ == AnsiCharacters::Cp437 ||
            (characters_ == AnsiCharacters::Latin1 && b < 0xA0)) {
            put(cp437Character(b));
        } else if (characters_ == AnsiCharacters::Latin1) {
            put(b == 0xAD ? char32_t{0x2D} : char32_t{b}); // a soft hyphen shows as a hyphen
        } else {
            // A C1 control (U+0080-U+009F), which no cell holds either, stays code page 437's
            // character of its number, as in ISO-8859-1 art.
            utf8_.feed(b, [this](char32_t c) {
                put(isC1Control(c) ? cp437Character(static_cast<std::uint8_t>(c)) : c);
            });
        }
    }
}

// Runs a finished sequence by its final byte. Moves may compute positions off the screen, since
// moveTo() clamps them; parameter(i, 1) makes a missing or zero number count as 1.
void AnsiScreen::sequence(char final) {
    switch (final) {
    case 'A':
        moveTo(x_, y_ - parameter(0, 1));
        return;
    case 'B':
        moveTo(x_, y_ + parameter(0, 1));
        return;
    case 'C':
        moveTo(x_ + parameter(0, 1), y_);
        return;
    case 'D':
        moveTo(x_ - parameter(0, 1), y_);
        return;
    case 'E':
        moveTo(0, y_ + parameter(0, 1));
        return;
    case 'F':
        moveTo(0, y_ - parameter(0, 1));
        return;
    case 'G':
        moveTo(parameter(0, 1) - 1, y_);
        return;
    case 'H':
    case 'f':
        // The row comes first and both count from 1: ESC [ 5;10 H goes to x 9, y 4.
        moveTo(parameter(1, 1) - 1, parameter(0, 1) - 1);
        return;
    case 's':
        savedX_ = x_;
        savedY_ = y_;
        return;
    case 't':
        // An ANSI editor's 24-bit colour: 0 (background) or 1 (foreground), then R, G and B.
        if (parameters_.size() == 4 && parameters_[0] <= 1) {
            const auto level = [this](std::size_t i) {
                return static_cast<std::uint8_t>(std::min(parameters_[i], 255));
            };
            const std::uint8_t colour = nearestColour(Rgb{level(1), level(2), level(3)});
            (parameters_[0] == 1 ? fgDirect_ : bgDirect_) = colour;
        } else {
            ++report_.sequencesSkipped;
        }
        return;
    case 'u':
        moveTo(savedX_, savedY_);
        return;
    case 'J': {
        const int mode = parameters_.front();
        const int last = static_cast<int>(rows_.size()) - 1;
        if (mode == 2) {
            for (int y = 0; y <= last; ++y) {
                erase(y, 0, width_ - 1);
            }
            moveTo(0, 0); // as ANSI.SYS does
        } else if (mode == 0) {
            erase(y_, x_, width_ - 1);
            for (int y = y_ + 1; y <= last; ++y) {
                erase(y, 0, width_ - 1);
            }
        } else if (mode == 1) {
            for (int y = 0; y < y_; ++y) {
                erase(y, 0, width_ - 1);
            }
            erase(y_, 0, x_);
        }
        return;
    }
    case 'K': {
        const int mode = parameters_.front();
        // Both ends are included: mode 0 erases from the cursor to the end, mode 1 from the start
        // to the cursor, mode 2 the whole row. The cursor stays.
        erase(y_, mode == 0 ? x_ : 0, mode == 1 ? x_ : width_ - 1);
        return;
    }
    case 'm':
        selectGraphics();
        return;
    default:
        ++report_.sequencesSkipped;
    }
}

// Applies the numbers from left to right, so a later one wins. Bold and the bright flags are kept
// apart: ESC [ 1;31 m and ESC [ 31;1 m both give bright red, and 30-37 cancels an earlier 90-97
// but not bold.
void AnsiScreen::selectGraphics() {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        const int p = parameters_[i];
        if (p == 0) {
            fg_ = PlainForeground;
            bg_ = PlainBackground;
            fgDirect_.reset();
            bgDirect_.reset();
            bold_ = blink_ = brightFg_ = brightBg_ = reverse_ = underline_ = false;
        } else if (p == 1) {
            bold_ = true;
        } else if (p == 4) {
            underline_ = true;
        } else if (p == 5) {
            blink_ = true;
        } else if (p == 7) {
            reverse_ = true;
        } else if (p == 22) {
            bold_ = false;
        } else if (p == 24) {
            underline_ = false;
        } else if (p == 25) {
            blink_ = false;
        } else if (p == 27) {
            reverse_ = false;
        } else if (p >= 30 && p <= 37) {
            fg_ = p - 30;
            brightFg_ = false;
            fgDirect_.reset();
        } else if (p == 39) {
            fg_ = PlainForeground;
            brightFg_ = false;
            fgDirect_.reset();
        } else if (p >= 40 && p <= 47) {
            bg_ = p - 40;
            brightBg_ = false;
            bgDirect_.reset();
        } else if (p == 49) {
            bg_ = PlainBackground;
            brightBg_ = false;
            bgDirect_.reset();
        } else if (p >= 90 && p <= 97) {
            fg_ = p - 90;
            brightFg_ = true;
            fgDirect_.reset();
        } else if (p >= 100 && p <= 107) {
            bg_ = p - 100;
            brightBg_ = true;
            bgDirect_.reset();
        } else if (p == 38 || p == 48) {
            const bool foreground = p == 38;
            // i and the basic colour are passed by reference, and the call moves i along the
            // numbers it uses. An empty result is stored too, clearing an older direct colour so
            // that the basic one shows.
            std::optional<std::uint8_t> direct =
                directColour(i, foreground ? brightFg_ : brightBg_, foreground ? fg_ : bg_);
            (foreground ? fgDirect_ : bgDirect_) = direct;
        } else {
            ++report_.sequencesSkipped;
        }
    }
}

std::optional<std::uint8_t> AnsiScreen::directColour(std::size_t& i, bool& brightBasic,
                                                     int& basic) const {
    const auto number = [this](std::size_t at) {
        return at < parameters_.size() ? std::optional<int>(parameters_[at]) : std::nullopt;
    };
    const auto level = [](int value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
    };
    const std::optional<int> kind = number(i + 1);
    if (kind == 5) {
        const std::optional<int> index = number(i + 2);
        // Leaves i on the last number used; the caller's loop steps to the next. If the numbers
        // ran out, i is past the end and the loop stops.
        i += 2;
        if (!index) {
            report_.sequencesSkipped += 1;
            return std::nullopt;
        }
        const int n = std::clamp(*index, 0, 255);
        if (n < 16) {
            // The sixteen of the 256 are the terminal's own colours, as 30-37 and 90-97 give them.
            basic = n % 8;
            // 12 gives basic colour 4 and bright, so entry 12 of AnsiToIrc.
            brightBasic = n >= 8;
            return std::nullopt;
        }
        if (n >= 232) {
            // 232 is grey level 8, 244 is 128 and 255 is 238.
            const std::uint8_t grey = level(8 + 10 * (n - 232));
            return nearestColour(Rgb{grey, grey, grey});
        }
        // The 6 x 6 x 6 cube: levels 0, 95, 135, 175, 215, 255.
        const auto cube = [&level](int step) { return level(step == 0 ? 0 : 55 + 40 * step); };
        // 196 leaves 180: red step 5, green 30 % 6 = 0, blue 0, which is red 255, green 0, blue 0.
        const int c = n - 16;
        return nearestColour(Rgb{cube(c / 36), cube(c / 6 % 6), cube(c % 6)});
    }
    if (kind == 2) {
        const std::optional<int> red = number(i + 2);
        const std::optional<int> green = number(i + 3);
        const std::optional<int> blue = number(i + 4);
        i += 4;
        if (!red || !green || !blue) {
            report_.sequencesSkipped += 1;
            return std::nullopt;
        }
        return nearestColour(Rgb{level(*red), level(*green), level(*blue)});
    }
    // Of an unknown kind only the kind number is skipped; the numbers after it are read as codes
    // of their own.
    i += kind ? 1 : 0;
    report_.sequencesSkipped += 1;
    return std::nullopt;
}

// Bold is the bright foreground in ANSI art; blink is the bright background in iCE colour art
// and nothing a cell shows otherwise.
Cell AnsiScreen::cellOf(char32_t ch) const {
    // Each ground takes 8 at most once, so the index stays within 0-15: colour 1 with bold is 9,
    // IRC's 4.
    const int fg = fg_ + (bold_ || brightFg_ ? 8 : 0);
    const int bg = bg_ + ((ice_ && blink_) || brightBg_ ? 8 : 0);
    std::uint8_t front = fgDirect_.value_or(AnsiToIrc[fg]);
    std::uint8_t back = bgDirect_.value_or(AnsiToIrc[bg]);
    // Swapped after brightening, so a bold foreground becomes a bright background.
    if (reverse_) {
        std::swap(front, back);
    }
    return Cell{ch, front, back, 0, static_cast<std::uint8_t>(underline_ ? 1 : 0)};
}

// Makes the rows above y too, so rows_ has no gaps and its size is lastRow_ + 1. The pointer holds
// only until a later call adds rows.
std::vector<Cell>* AnsiScreen::row(int y) {
    // moveTo() lets the cursor reach MaxCanvasRows itself, one row below the canvas: this null is
    // how writing there is noticed.
    if (y >= MaxCanvasRows) {
        return nullptr;
    }
    const Cell cleared{Space, AnsiToIrc[PlainForeground], AnsiToIrc[PlainBackground], 0, 0};
    while (static_cast<int>(rows_.size()) <= y) {
        rows_.emplace_back(static_cast<std::size_t>(width_), cleared);
    }
    lastRow_ = std::max(lastRow_, y);
    return &rows_[static_cast<std::size_t>(y)];
}

// Erased cells take the colours in force, not those of a cleared screen. Erasing also counts as
// touching the row, so it can make the drawing taller.
void AnsiScreen::erase(int y, int from, int to) {
    std::vector<Cell>* cells = row(y);
    if (cells == nullptr) {
        return;
    }
    Cell blank = cellOf(Space);
    blank.underline = 0;
    for (int x = std::max(0, from); x <= std::min(to, width_ - 1); ++x) {
        (*cells)[static_cast<std::size_t>(x)] = blank;
    }
}

void AnsiScreen::put(char32_t ch) {
    // With width 80, the 80th character leaves x_ at 79 and sets the pending wrap; the 81st comes
    // here and lands at the start of the next row.
    if (pendingWrap_) {
        moveTo(0, y_ + 1);
    }
    std::vector<Cell>* cells = row(y_);
    if (cells == nullptr) {
        ++report_.rowsCut;
    } else {
        (*cells)[static_cast<std::size_t>(x_)] = cellOf(ch);
    }
    if (x_ == width_ - 1) {
        if (immediateWrap_) {
            moveTo(0, y_ + 1);
        } else {
            pendingWrap_ = true;
        }
    } else {
        ++x_;
    }
}

Grid AnsiScreen::grid() const {
    // At least one row, even for art that wrote nothing; that row is then filled with cleared
    // cells below.
    const int rows = std::max(1, lastRow_ + 1);
    Grid grid(width_, rows);
    GridWriter writer(grid, GridWriter::Record::Unrecorded);
    const Cell cleared{Space, AnsiToIrc[PlainForeground], AnsiToIrc[PlainBackground], 0, 0};
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width_; ++x) {
            writer.set(x + 1, y,
                       y < static_cast<int>(rows_.size())
                           ? rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]
                           : cleared);
        }
    }
    return grid;
}

} // namespace quarnasc
