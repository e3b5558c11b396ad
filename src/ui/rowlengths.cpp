// Row lengths by the encoder that Save uses, and their marks.
#include "ui/rowlengths.h"

#include "codetext/encoder.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace quarnasc {

// Row lengths are worked out lazily: update and updateAll only set entries to Unknown and keep a
// pointer to the state, and bytes encodes a row when it meets such an entry. RowMarks asks through
// marked while it paints, so just the rows in the exposed rectangle are measured. Both classes
// hold plain pointers to what they read, so the state must outlive the lengths and the lengths the
// marks. A change has to reach update before the marks are painted again, or they show the old
// lengths.
QString rowNumbers(const std::vector<std::size_t>& rows) {
    constexpr std::size_t Shown = 10;
    QStringList numbers;
    for (std::size_t i = 0; i < rows.size() && i < Shown; ++i) {
        numbers << QString::number(rows[i] + 1);
    }
    QString text = numbers.join(", ");
    // Twelve rows give the first ten numbers and then " and 2 more".
    if (rows.size() > Shown) {
        text += RowMarks::tr(" and %1 more").arg(rows.size() - Shown);
    }
    return text;
}
namespace {

// Encodes the row's full width, columns 1 to maxWidth. A row that cannot be encoded counts as 0
// bytes, which is over no budget, so it gets no mark.
std::size_t savedLength(const EditorState& state, int row, TextEncoding encoding) {
    EncodeOptions options;
    options.encoding = encoding;
    const auto line = encoderow(state.Grid, state.maxWidth, row, 1, state.maxWidth, options);
    return line ? line->size() : 0;
}

} // namespace

bool RowLengths::update(const EditorState& state, const Change& change, TextEncoding encoding) {
    // Comparing the row counts also catches the first call, when bytes_ is still empty.
    if (change.wholeDrawing || change.widthBefore != change.widthAfter ||
        change.sizeBefore != change.sizeAfter || encoding != encoding_ || rows() != state.rows()) {
        updateAll(state, encoding);
        return true;
    }
    state_ = &state;
    for (const CellChange& cell : change.cells) {
        if (cell.row < rows()) {
            bytes_[static_cast<std::size_t>(cell.row)] = Unknown;
        }
    }
    return false;
}

void RowLengths::updateAll(const EditorState& state, TextEncoding encoding) {
    state_ = &state;
    encoding_ = encoding;
    bytes_.assign(static_cast<std::size_t>(state.rows()), Unknown);
}

std::size_t RowLengths::bytes(int row) const {
    if (row < 0 || row >= rows()) {
        return 0;
    }
    // A reference into the mutable vector, so that this const method can store what it measures.
    std::size_t& kept = bytes_[static_cast<std::size_t>(row)];
    if (kept == Unknown) {
        kept = savedLength(*state_, row, encoding_);
    }
    return kept;
}

RowMarks::RowMarks(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RowMarks::showLengths(const RowLengths& lengths, std::size_t budget, int lineHeight,
                           Zoom zoom) {
    // Only the address of the lengths is compared: new values in the same object repaint nothing
    // here, which is what rowsChanged is for.
    if (lengths_ == &lengths && budget_ == budget && lineHeight_ == lineHeight &&
        zoom_.percent() == zoom.percent()) {
        return;
    }
    lengths_ = &lengths;
    budget_ = budget;
    lineHeight_ = lineHeight;
    zoom_ = zoom;
    update();
}

void RowMarks::rowsChanged(int first, int last) {
    if (first > last) {
        return;
    }
    const int top = zoom_.toScreen(first * lineHeight_);
    // The bottom is the zoomed start of the row after last, so rounding leaves no strip unpainted
    // between neighbouring rows.
    const int bottom = zoom_.toScreen((last + 1) * lineHeight_);
    update(QRect(0, top, width(), bottom - top));
}

void RowMarks::paintEvent(QPaintEvent* event) {
    if (lengths_ == nullptr) {
        return;
    }
    QPainter painter(this);
    const QRect shown = event->rect();
    const int first = std::max(0, zoom_.toPicture(shown.top()) / lineHeight_);
    const int last = std::min(lengths_->rows() - 1, zoom_.toPicture(shown.bottom()) / lineHeight_);
    for (int row = first; row <= last; ++row) {
        if (marked(row)) {
            // A pixel of space below each mark, while rows are high enough to spare it.
            const int top = zoom_.toScreen(row * lineHeight_);
            const int next = zoom_.toScreen((row + 1) * lineHeight_);
            painter.fillRect(QRect(0, top, width(), std::max(1, next - top - 1)), Qt::red);
        }
    }
}

} // namespace quarnasc
