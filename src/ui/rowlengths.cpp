// Row lengths by the encoder that Save uses, and their marks.
#include "ui/rowlengths.h"

#include "codetext/encoder.h"

#include <QPainter>

namespace quarnasc {
namespace {

std::size_t savedLength(const EditorState& state, int row, TextEncoding encoding) {
    EncodeOptions options;
    options.encoding = encoding;
    const auto line = encoderow(state.Grid, state.maxWidth, row, 1, state.maxWidth, options);
    return line ? line->size() : 0;
}

} // namespace

void RowLengths::update(const EditorState& state, const Change& change, TextEncoding encoding) {
    if (change.wholeDrawing || change.widthBefore != change.widthAfter || encoding != encoding_) {
        updateAll(state, encoding);
        return;
    }
    std::array<bool, RowCount> touched{};
    for (const CellChange& cell : change.cells) {
        touched[static_cast<std::size_t>(cell.row)] = true;
    }
    for (int row = 0; row <= LastRow; ++row) {
        if (touched[static_cast<std::size_t>(row)]) {
            bytes_[static_cast<std::size_t>(row)] = savedLength(state, row, encoding);
        }
    }
}

void RowLengths::updateAll(const EditorState& state, TextEncoding encoding) {
    encoding_ = encoding;
    for (int row = 0; row <= LastRow; ++row) {
        bytes_[static_cast<std::size_t>(row)] = savedLength(state, row, encoding);
    }
}

RowMarks::RowMarks(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RowMarks::showLengths(const RowLengths& lengths, std::size_t budget, int rowHeight) {
    for (int row = 0; row <= LastRow; ++row) {
        marked_[static_cast<std::size_t>(row)] = lengths.bytes(row) > budget;
    }
    rowHeight_ = rowHeight;
    update();
}

void RowMarks::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int row = 0; row <= LastRow; ++row) {
        if (marked_[static_cast<std::size_t>(row)]) {
            painter.fillRect(QRect(0, row * rowHeight_, width(), rowHeight_ - 1), Qt::red);
        }
    }
}

} // namespace quarnasc
