// Reading control-code text into the grid, line after line into consecutive rows.
#pragma once

#include "codetext/decoder.h"
#include "codetext/lines.h"
#include "model/change.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace quarnasc {

// Lines below the last row are counted over at most this much more text, so that a huge file is
// not read to its end only to be counted.
inline constexpr std::size_t RowsBelowCountingLimit = 64 * 1024;

// Lays the lines of a text fed in chunks into rows firstRow..lastRow of the grid (or, growing,
// of the largest canvas, the grid taking more rows as lines come), the first line from
// firstColumn and every later one from column 1. Once the last row is laid it counts, over a
// bounded stretch of further text, the lines that had nothing left to go to, then wants no
// more input. It holds no more than one chunk of the text, however long its lines are.
class DrawingReader : public LineSink {
  public:
    DrawingReader(GridWriter& writer, int maxWidth, int firstRow = 0, int firstColumn = 1);

    // The encoding of the text (Windows-1252 unless set); a UTF-8 text loses a byte-order mark
    // at its start.
    void setEncoding(TextEncoding encoding) { encoding_ = encoding; }
    // The grid takes a row for every line, up to the largest canvas, instead of stopping at its
    // last row.
    void setGrowing(bool growing) { growing_ = growing; }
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
    // The most columns any line laid from column 1: the width the text needs.
    int widestLine() const { return widestLine_; }
    // What the text had that the drawing could not hold as it was.
    const ReadReport& report() const { return report_; }

    // The lines of a text split elsewhere, as the reader's own splitter would give them.
    void beginLine() override;
    void lineBytes(std::string_view bytes) override;
    bool endLine() override;

  private:
    int lastRow() const { return growing_ ? MaxCanvasRows - 1 : writer_.grid().lastRow(); }
    bool gridFull() const { return firstRow_ + linesLaid_ > lastRow(); }

    GridWriter& writer_;
    int maxWidth_;
    int firstRow_;
    int firstColumn_;
    int laterColumn_ = 1;
    bool growing_ = false;
    int widestLine_ = 0;
    TextEncoding encoding_ = TextEncoding::Windows1252;
    std::function<void(int row, const DecodeResult&)> lineLaid_;
    int linesLaid_ = 0;
    LineSplitter splitter_;
    std::optional<LineDecoder> decoder_;
    ReadReport report_;
    // Below the last row: bytes counted so far, and whether the current line has any.
    std::size_t bytesBelow_ = 0;
    bool lineBelowHasText_ = false;
};

// Reads a file's text into a drawing sized to it (each reading grows as lines come, up to the
// largest canvas), deciding its encoding as it goes: text that is valid UTF-8 and holds
// something besides ASCII is UTF-8 (a byte-order mark at its start dropped), anything else is
// Windows-1252. Both readings are laid side by side, each into a grid of its own, so that the
// text is read once, in chunks; the decision covers the lines read, not what follows the
// end-of-text byte or the stretch where reading stops.
class EncodingDetectingReader : private LineSink {
  public:
    // least: the smallest drawing the text opens as (a new drawing's size unless asked).
    explicit EncodingDetectingReader(CanvasSize least = {DefaultColumns, DefaultRows});
    ~EncodingDetectingReader();
    EncodingDetectingReader(const EncodingDetectingReader&) = delete;
    EncodingDetectingReader& operator=(const EncodingDetectingReader&) = delete;

    bool feed(std::string_view chunk);
    void finish();

    TextEncoding encoding() const;
    // The drawing and the report of the reading in that encoding. The grid is at least as wide
    // as the widest line and has a row for every line read.
    const Grid& grid() const;
    // The columns and rows the text needs: its widest line and its number of lines.
    CanvasSize size() const;
    // The drawing the text opens as: the grid cut to the size drawingSizeFor gives.
    Grid drawing() const;
    // The same, the reading's own grid made that size instead of copied: the reader is spent.
    Grid takeDrawing();
    const ReadReport& report() const;

  private:
    struct Reading;
    const Reading& chosen() const;
    // One splitter gives both readings their lines.
    void beginLine() override;
    void lineBytes(std::string_view bytes) override;
    bool endLine() override;

    CanvasSize least_;
    bool utf8Released_ = false;
    std::unique_ptr<Reading> windows1252_;
    std::unique_ptr<Reading> utf8_;
    Utf8Check check_;
    LineSplitter splitter_;
};

// The size of the drawing that a text needing needed opens as: at least least (80 x 51 unless
// asked), within the largest canvas.
CanvasSize drawingSizeFor(CanvasSize needed, CanvasSize least = {DefaultColumns, DefaultRows});

// The drawing a text gives when it is opened, in the encoding that the text has: at least
// least (80 x 51 unless asked), wider and taller where the text is, up to the largest canvas.
Grid readDrawing(std::string_view text, CanvasSize least = {DefaultColumns, DefaultRows});

} // namespace quarnasc
