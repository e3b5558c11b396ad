// Laying one line of control-code text into a row of the grid.
#pragma once

#include "codetext/readreport.h"
#include "codetext/textencoding.h"
#include "model/gridwriter.h"
#include "model/unicode.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace quarnasc {

struct DecodeResult {
    int nextColumn = 1;  // the first column the line did not lay
    std::uint8_t fg = 1; // colours in force at the end of the line
    std::uint8_t bg = 0;

    bool operator==(const DecodeResult&) const = default;
};

// Decodes one line fed in pieces, so that a line of any length is laid in constant memory.
// Every line starts in foreground 1, background 0, bold and underline off. Nothing beyond
// maxWidth is laid; once a character that is not a space falls there the line is cut and the
// rest of it changes nothing.
//
// Besides the codes that Save writes (bold, underline, colour) it reads those of IRC clients:
// reset, reverse (a switch, as in IRC clients: while it is on, cells take the colours swapped,
// whatever colour codes come after it), hex colours and colour numbers 16..98 (the nearest
// palette colour), 99 (the default colour), and italic, strike-through and monospace, which
// lay nothing. Any other control character is laid as its picture, so that the row keeps its
// alignment and no control character reaches a cell.
class LineDecoder {
  public:
    // Cells are laid through writer, which records them; what had to change is counted in
    // report when one is given.
    LineDecoder(GridWriter& writer, int maxWidth, int row, int startColumn,
                TextEncoding encoding = TextEncoding::Windows1252, ReadReport* report = nullptr);

    void feed(std::string_view bytes);
    void feed(std::uint8_t b);
    // One character of the line, already decoded.
    void feedCharacter(char32_t c);
    // A byte-order mark at the start of the line is dropped (the first line of UTF-8 text).
    void dropByteOrderMark() { atByteOrderMark_ = true; }
    // Settles a colour code left open at the end of the line; lays nothing else.
    DecodeResult finish();
    // True once nothing more of this line can change a cell.
    bool saturated() const { return cut_; }

  private:
    // Where the decoder stands inside a colour code.
    enum class CodeState {
        None,
        AfterCode,
        FirstFgDigit,
        FgRead,
        Separator,
        FirstBgDigit,
        HexFg,     // after 0x04, reading up to six hex digits
        HexFgRead, // six read: a comma may follow
        HexBg,     // after the comma, reading up to six hex digits
    };

    // A character read outside a colour code: a code, or a cell.
    void outsideCode(char32_t c);
    // A character that ends the hex code being read, or its end at the line end (nothing).
    void breakHexCode(const char32_t* c);
    void lay(char32_t ch);
    std::uint8_t colourNumber(int value);
    // The colours a cell laid now shows.
    // Reversed, Default becomes its swap, which every client shows as it shows the reverse: a
    // Default background as text in the client's background colour, and so on.
    static std::uint8_t swapped(std::uint8_t colour) {
        return colour == DefaultColor ? SwappedDefaultColor : colour;
    }
    std::uint8_t shownForeground() const { return reverse_ != 0 ? swapped(bg_) : fg_; }
    std::uint8_t shownBackground() const { return reverse_ != 0 ? swapped(fg_) : bg_; }
    std::uint8_t hexColour();

    GridWriter& writer_;
    int maxWidth_;
    int row_;
    int column_;
    TextEncoding encoding_;
    ReadReport* report_;
    Utf8Decoder utf8_;
    std::uint8_t fg_ = DefaultColor;
    std::uint8_t bg_ = DefaultColor;
    std::uint8_t bold_ = 0;
    std::uint8_t underline_ = 0;
    std::uint8_t reverse_ = 0;
    CodeState code_ = CodeState::None;
    int firstDigit_ = 0;
    std::array<char32_t, 6> hexDigits_{};
    int hexCount_ = 0;
    bool atByteOrderMark_ = false;
    bool cut_ = false;
};

// Lays line into row from startColumn (1..maxWidth), cell by cell.
DecodeResult decodeline(GridWriter& writer, int maxWidth, std::string_view line, int row,
                        int startColumn, TextEncoding encoding = TextEncoding::Windows1252);
// The same into a grid whose record nobody keeps.
DecodeResult decodeline(Grid& grid, int maxWidth, std::string_view line, int row, int startColumn,
                        TextEncoding encoding = TextEncoding::Windows1252);

} // namespace quarnasc
