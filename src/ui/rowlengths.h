// How long each row's saved line is, against the bytes that one IRC message carries: the
// lengths kept up to date from change records, and the marks beside the drawing.
#pragma once

#include "codetext/textencoding.h"
#include "model/change.h"
#include "model/editorstate.h"

#include <QWidget>

#include <cstddef>
#include <vector>

namespace quarnasc {

class RowLengths {
  public:
    // The saved length of every row in encoding, recomputed where a change wrote cells (every
    // row when the width, the encoding or the whole drawing changed).
    void update(const EditorState& state, const Change& change, TextEncoding encoding);
    void updateAll(const EditorState& state, TextEncoding encoding);
    std::size_t bytes(int row) const {
        return row >= 0 && row < rows() ? bytes_[static_cast<std::size_t>(row)] : 0;
    }
    int rows() const { return static_cast<int>(bytes_.size()); }

  private:
    std::vector<std::size_t> bytes_;
    TextEncoding encoding_ = TextEncoding::Windows1252;
};

// A thin column left of the drawing with a red mark beside every row whose line is over the
// budget.
class RowMarks : public QWidget {
    Q_OBJECT

  public:
    explicit RowMarks(QWidget* parent = nullptr);
    void showLengths(const RowLengths& lengths, std::size_t budget, int rowHeight);
    bool marked(int row) const { return lengths_ != nullptr && lengths_->bytes(row) > budget_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const RowLengths* lengths_ = nullptr;
    std::size_t budget_ = 0;
    int rowHeight_ = 1;
};

} // namespace quarnasc
