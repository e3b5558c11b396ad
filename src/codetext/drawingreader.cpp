// Drawing reader: the line splitter feeding one line decoder per row; the encoding detected by
// reading both ways at once.
#include "codetext/drawingreader.h"

#include <algorithm>

namespace quarnasc {

// Turns text into grid rows by passing each chunk to a line splitter, which calls back beginLine,
// lineBytes and endLine. DrawingReader opens a line decoder per row in beginLine, feeds it in
// lineBytes and closes it in endLine; with no row left, the decoder stays empty and the same calls
// only count. EncodingDetectingReader passes one splitter's calls to two such readers, one per
// encoding, and a UTF-8 check fed with the same bytes decides whose grid, size and report are
// given out.
DrawingReader::DrawingReader(GridWriter& writer, int maxWidth, int firstRow, int firstColumn)
    : writer_(writer), maxWidth_(maxWidth), firstRow_(firstRow), firstColumn_(firstColumn) {}

bool DrawingReader::feed(std::string_view chunk) {
    if (report_.rowsBelowCapped) {
        return false;
    }
    return splitter_.feed(chunk, *this);
}

void DrawingReader::finish() {
    splitter_.finish(*this);
}

void DrawingReader::beginLine() {
    if (gridFull()) {
        lineBelowHasText_ = false;
        return;
    }
    const bool first = linesLaid_ == 0;
    const int row = firstRow_ + linesLaid_;
    // Only a growing reader gets here, since otherwise gridFull() has already returned. The grid
    // gains one row at a time: with one row, the second line has row 1 and resizes it to 2.
    if (row > writer_.grid().lastRow()) {
        writer_.resize(writer_.grid().columns(), row + 1);
    }
    decoder_.emplace(writer_, maxWidth_, firstRow_ + linesLaid_,
                     first ? firstColumn_ : laterColumn_, encoding_, &report_);
    if (first && encoding_ == TextEncoding::Utf8) {
        decoder_->dropByteOrderMark();
    }
}

void DrawingReader::lineBytes(std::string_view bytes) {
    if (!decoder_) {
        lineBelowHasText_ = lineBelowHasText_ || !bytes.empty();
        bytesBelow_ += bytes.size();
        return;
    }
    // A line already cut at maxWidth can change no cell, so the rest of its bytes are skipped.
    if (!decoder_->saturated()) {
        decoder_->feed(bytes);
    }
}

bool DrawingReader::endLine() {
    if (!decoder_) {
        if (lineBelowHasText_) {
            report_.lastRow = lastRow();
            ++report_.rowsBelow;
        }
        // Tested only at a line's end, so the line that passes the limit is still counted in
        // rowsBelow.
        if (bytesBelow_ > RowsBelowCountingLimit) {
            report_.rowsBelowCapped = true;
            return false;
        }
        return true;
    }
    // finish() must come before the reset, as it settles a colour code left open. The callback
    // then gets this line's row because linesLaid_ goes up only after it.
    const DecodeResult result = decoder_->finish();
    decoder_.reset();
    if (lineLaid_) {
        lineLaid_(firstRow_ + linesLaid_, result);
    }
    // nextColumn is one past the last column laid: five cells from column 1 end with 6, a width of
    // 5.
    widestLine_ = std::max(widestLine_, result.nextColumn - 1);
    ++linesLaid_;
    return true;
}

// The members are built in the order declared, and each needs the one before it: writer is made on
// grid, reader on writer.
struct EncodingDetectingReader::Reading {
    Reading(TextEncoding encoding, int columns)
        : grid(columns, 1), writer(grid, GridWriter::Record::Growing),
          reader(writer, MaxCanvasColumns) {
        reader.setEncoding(encoding);
        reader.setGrowing(true);
    }
    Grid grid;
    GridWriter writer;
    DrawingReader reader;
};

// Clamping least here keeps the lower bound in drawingSizeFor from exceeding the upper one, which
// std::clamp requires.
EncodingDetectingReader::EncodingDetectingReader(CanvasSize least)
    : least_{std::clamp(least.columns, 1, MaxCanvasColumns),
             std::clamp(least.rows, 1, MaxCanvasRows)},
      windows1252_(std::make_unique<Reading>(TextEncoding::Windows1252, least_.columns)),
      utf8_(std::make_unique<Reading>(TextEncoding::Utf8, least_.columns)) {}

// Defined here because unique_ptr can delete a Reading only where that type is complete.
EncodingDetectingReader::~EncodingDetectingReader() = default;

bool EncodingDetectingReader::feed(std::string_view chunk) {
    return splitter_.feed(chunk, *this);
}

void EncodingDetectingReader::finish() {
    splitter_.finish(*this);
}

void EncodingDetectingReader::beginLine() {
    windows1252_->reader.beginLine();
    if (!check_.broken()) {
        utf8_->reader.beginLine();
    }
}

void EncodingDetectingReader::lineBytes(std::string_view bytes) {
    // The check goes first, so that bytes breaking UTF-8 never reach that reading. Its line may
    // stay open from then on, as it gets no further calls.
    check_.feed(bytes);
    windows1252_->reader.lineBytes(bytes);
    // Once the text is not UTF-8 that reading is of no more use: its grid is let go.
    if (!check_.broken()) {
        utf8_->reader.lineBytes(bytes);
    } else if (!utf8Released_) {
        utf8_->grid = Grid(1, 1);
        utf8Released_ = true;
    }
}

bool EncodingDetectingReader::endLine() {
    // A line end breaks any sequence left open, as the LF it may have been does.
    check_.feed("\n");
    const bool more = windows1252_->reader.endLine();
    if (!check_.broken()) {
        utf8_->reader.endLine();
    }
    // Both readings take the same lines, so they stop together.
    return more;
}

// Worked out anew at each call, so grid(), size() and report() may switch readings while text is
// still coming in.
TextEncoding EncodingDetectingReader::encoding() const {
    return check_.valid() && check_.sawNonAscii() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

const EncodingDetectingReader::Reading& EncodingDetectingReader::chosen() const {
    return encoding() == TextEncoding::Utf8 ? *utf8_ : *windows1252_;
}

const Grid& EncodingDetectingReader::grid() const {
    return chosen().grid;
}

CanvasSize EncodingDetectingReader::size() const {
    const DrawingReader& reader = chosen().reader;
    return {reader.widestLine(), reader.linesLaid()};
}

const ReadReport& EncodingDetectingReader::report() const {
    return chosen().reader.report();
}

// Each side is settled by itself: 120 x 10 needed with at least 80 x 51 gives 120 x 51.
CanvasSize drawingSizeFor(CanvasSize needed, CanvasSize least) {
    return {std::clamp(needed.columns, least.columns, MaxCanvasColumns),
            std::clamp(needed.rows, least.rows, MaxCanvasRows)};
}

Grid EncodingDetectingReader::drawing() const {
    const CanvasSize size = drawingSizeFor(this->size(), least_);
    Grid drawing(size.columns, size.rows);
    GridWriter(drawing, GridWriter::Record::Unrecorded).copyFrom(grid(), size.columns, size.rows);
    return drawing;
}

Grid EncodingDetectingReader::takeDrawing() {
    const CanvasSize size = drawingSizeFor(this->size(), least_);
    // Chosen again here because chosen() gives a const reading, whose grid could not be moved out.
    Reading& reading = encoding() == TextEncoding::Utf8 ? *utf8_ : *windows1252_;
    Grid drawing = std::move(reading.grid);
    // A text of three lines has a grid of three rows, which this brings up to least's rows.
    GridWriter(drawing, GridWriter::Record::Unrecorded).resize(size.columns, size.rows);
    return drawing;
}

Grid readDrawing(std::string_view text, CanvasSize least) {
    EncodingDetectingReader reader(least);
    reader.feed(text);
    reader.finish();
    return reader.drawing();
}

} // namespace quarnasc
