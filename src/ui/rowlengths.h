// How long each row's saved line is, against the bytes that one IRC message carries: the
// lengths kept up to date from change records, and the marks beside the drawing.
#pragma once

#include "codetext/textencoding.h"
#include "model/change.h"
#include "model/editorstate.h"
#include "picture/zoom.h"

#include <QWidget>

#include <cstddef>
#include <vector>

namespace quarnasc {

// Each row's length is measured when it is first asked for (the cursor's row, the rows the
// marks show) and kept until a change writes into that row, so that a change costs the rows it
// wrote, and a new width or encoding costs nothing until rows are shown.
class RowLengths {
  public:
    // Forgets the lengths of the rows a change wrote (every row's when the width, the size, the
    // encoding or the whole drawing changed: then true). state is read when lengths are asked
    // for.
    bool update(const EditorState& state, const Change& change, TextEncoding encoding);
    void updateAll(const EditorState& state, TextEncoding encoding);
    // The saved length of row in the encoding; 0 for a row the drawing does not have.
    std::size_t bytes(int row) const;
    int rows() const { return static_cast<int>(bytes_.size()); }

  private:
    static constexpr std::size_t Unknown = static_cast<std::size_t>(-1);

    const EditorState* state_ = nullptr;
    mutable std::vector<std::size_t> bytes_;
    TextEncoding encoding_ = TextEncoding::Windows1252;
};

// Rows (counted from 0) as the user counts them, from 1: "1, 3, 7" and, past the first ten,
// how many more.
QString rowNumbers(const std::vector<std::size_t>& rows);

// A thin column left of the drawing with a red mark beside every row whose line is over the
// budget.
class RowMarks : public QWidget {
    Q_OBJECT

  public:
    explicit RowMarks(QWidget* parent = nullptr);
    // Rows are lineHeight picture pixels high, shown at the zoom. Repaints every mark when any
    // of these changed, else nothing.
    void showLengths(const RowLengths& lengths, std::size_t budget, int lineHeight, Zoom zoom);
    // The lengths of rows first to last may have changed: their marks are painted again.
    void rowsChanged(int first, int last);
    bool marked(int row) const { return lengths_ != nullptr && lengths_->bytes(row) > budget_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const RowLengths* lengths_ = nullptr;
    std::size_t budget_ = 0;
    int lineHeight_ = 1;
    Zoom zoom_;
};

} // namespace quarnasc
