// Laying one line of control-code text into a row of the grid.
#pragma once

#include "model/gridwriter.h"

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
// Every line starts in foreground 1, background 0, bold and underline off. Once the column
// passes maxWidth the rest of the line changes nothing.
class LineDecoder {
  public:
    // Cells are laid through writer, which records them.
    LineDecoder(GridWriter& writer, int maxWidth, int row, int startColumn);

    void feed(std::string_view bytes);
    void feed(std::uint8_t b);
    // Settles a colour code left open at the end of the line; lays nothing else.
    DecodeResult finish();
    // True once nothing more of this line can change a cell or the result.
    bool saturated() const { return column_ > maxWidth_; }

  private:
    // Where the decoder stands inside a colour code.
    enum class CodeState { None, AfterCode, FirstFgDigit, FgRead, Separator, FirstBgDigit };

    // A byte read outside a colour code: a toggle, the start of a colour code, or a cell.
    void outsideCode(std::uint8_t b);
    void lay(std::uint8_t ch);

    GridWriter& writer_;
    int maxWidth_;
    int row_;
    int column_;
    std::uint8_t fg_ = 1;
    std::uint8_t bg_ = 0;
    std::uint8_t bold_ = 0;
    std::uint8_t underline_ = 0;
    CodeState code_ = CodeState::None;
    int firstDigit_ = 0;
};

// Lays line into row from startColumn (1..maxWidth), cell by cell.
DecodeResult decodeline(GridWriter& writer, int maxWidth, std::string_view line, int row,
                        int startColumn);
// The same into a grid whose record nobody keeps.
DecodeResult decodeline(Grid& grid, int maxWidth, std::string_view line, int row, int startColumn);

} // namespace quarnasc
