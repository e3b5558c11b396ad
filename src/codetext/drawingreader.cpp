// Drawing reader: the line splitter feeding one line decoder per row.
#include "codetext/drawingreader.h"

namespace quarnasc {

DrawingReader::DrawingReader(GridWriter& writer, int maxWidth, int firstRow, int firstColumn)
    : writer_(writer), maxWidth_(maxWidth), firstRow_(firstRow), firstColumn_(firstColumn) {}

bool DrawingReader::feed(std::string_view chunk) {
    if (firstRow_ + linesLaid_ > LastRow) {
        return false;
    }
    return splitter_.feed(chunk, *this);
}

void DrawingReader::finish() {
    splitter_.finish(*this);
}

void DrawingReader::beginLine() {
    const int column = linesLaid_ == 0 ? firstColumn_ : laterColumn_;
    decoder_.emplace(writer_, maxWidth_, firstRow_ + linesLaid_, column);
}

void DrawingReader::lineBytes(std::string_view bytes) {
    if (!decoder_->saturated()) {
        decoder_->feed(bytes);
    }
}

bool DrawingReader::endLine() {
    const DecodeResult result = decoder_->finish();
    decoder_.reset();
    if (lineLaid_) {
        lineLaid_(firstRow_ + linesLaid_, result);
    }
    ++linesLaid_;
    return firstRow_ + linesLaid_ <= LastRow;
}

Grid readDrawing(std::string_view text) {
    Grid grid;
    GridWriter writer(grid);
    DrawingReader reader(writer, MaxColumns);
    reader.feed(text);
    reader.finish();
    return grid;
}

} // namespace quarnasc
