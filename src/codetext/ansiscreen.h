// A terminal's screen as ANSI art uses it: a cursor on rows as wide as the art, moved by the text
// and by escape sequences (cursor moves, erasing, SGR colours, OSC strings skipped), writing
// cells in the colours chosen; bold and blink brighten as the art's conventions say.
#pragma once

#include "codetext/ansireader.h"
#include "model/unicode.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace quarnasc {

// The colours of a cleared screen: light grey (ANSI 7) on black (ANSI 0).
constexpr int PlainForeground = 7;
constexpr int PlainBackground = 0;

class AnsiScreen {
  public:
    AnsiScreen(int width, bool iceColours, AnsiCharacters characters, AnsiReport& report)
        : width_(width), ice_(iceColours), characters_(characters), report_(report) {}

    void feed(std::string_view bytes);
    Grid grid() const;
    // The cursor goes to the next row as soon as the last column is written (as some viewers
    // do), rather than when the next character comes (as terminals do).
    void wrapAtOnce() { immediateWrap_ = true; }
    int rowsWritten() const { return lastRow_ + 1; }

  private:
    enum class State { Text, AfterEscape, Sequence, OperatingSystem, OperatingSystemEscape };

    void byte(std::uint8_t b);
    void sequence(char final);
    void selectGraphics();
    void put(char32_t ch);
    // Row y, made (as a cleared row) when first needed; nothing below the largest canvas.
    std::vector<Cell>* row(int y);
    void erase(int y, int from, int to);
    Cell cellOf(char32_t ch) const;
    int parameter(std::size_t i, int fallback) const {
        return i < parameters_.size() && parameters_[i] > 0 ? parameters_[i] : fallback;
    }
    void moveTo(int x, int y) {
        x_ = std::clamp(x, 0, width_ - 1);
        y_ = std::clamp(y, 0, MaxCanvasRows);
        pendingWrap_ = false;
    }

    int width_;
    bool ice_;
    AnsiCharacters characters_;
    Utf8Decoder utf8_;
    AnsiReport& report_;
    std::vector<std::vector<Cell>> rows_;
    int lastRow_ = -1;

    int x_ = 0;
    int y_ = 0;
    // The cursor stands past the last column: the next character goes to the next line.
    bool pendingWrap_ = false;
    bool immediateWrap_ = false;
    int savedX_ = 0;
    int savedY_ = 0;

    // 38 and 48: a colour of the 256-colour table or an RGB value, brought to the nearest of
    // the 99 and written as it is (neither bold nor iCE brightens it); read at parameters_[i],
    // i then at its last number. None when the parameters are cut short.
    std::optional<std::uint8_t> directColour(std::size_t& i, bool& brightBasic, int& basic) const;

    int fg_ = PlainForeground; // ANSI 0..7
    int bg_ = PlainBackground;
    std::optional<std::uint8_t> fgDirect_; // a 38 colour, already one of the 99
    std::optional<std::uint8_t> bgDirect_;
    bool bold_ = false;
    bool blink_ = false;
    bool brightFg_ = false; // 90..97
    bool brightBg_ = false; // 100..107
    bool reverse_ = false;
    bool underline_ = false;

    State state_ = State::Text;
    std::vector<int> parameters_;
    bool privateSequence_ = false;
};

} // namespace quarnasc
