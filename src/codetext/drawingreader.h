// Reading control-code text into the grid, line after line into consecutive rows.
#pragma once

#include "codetext/decoder.h"
#include "codetext/lines.h"

#include <functional>
#include <optional>
#include <string_view>

namespace quarnasc {

// Lays the lines of a text fed in chunks into rows firstRow..LastRow, the first line from
// firstColumn and every later one from column 1. It wants no more input once the last row
// is laid, and holds no more than one chunk of the text, however long its lines are.
class DrawingReader : private LineSink {
  public:
    DrawingReader(GridWriter& writer, int maxWidth, int firstRow = 0, int firstColumn = 1);

    // Every line after the first starts in this column (1 unless set).
    void setLaterLinesColumn(int column) { laterColumn_ = column; }
    // Told after each line is laid, with what the line's decoder gave back.
    void setLineLaid(std::function<void(int row, const DecodeResult&)> lineLaid) {
        lineLaid_ = std::move(lineLaid);
    }

    // Returns false once nothing more of the text is wanted.
    bool feed(std::string_view chunk);
    // The end of the input.
    void finish();
    int linesLaid() const { return linesLaid_; }

  private:
    void beginLine() override;
    void lineBytes(std::string_view bytes) override;
    bool endLine() override;

    GridWriter& writer_;
    int maxWidth_;
    int firstRow_;
    int firstColumn_;
    int laterColumn_ = 1;
    std::function<void(int row, const DecodeResult&)> lineLaid_;
    int linesLaid_ = 0;
    LineSplitter splitter_;
    std::optional<LineDecoder> decoder_;
};

// The drawing a text gives when it is opened: width 80, a blank grid, lines from row 0.
Grid readDrawing(std::string_view text);

} // namespace quarnasc
