// Writing that can be taken back before it is done: a change recorder that skips writes that
// change nothing, hands out the cells each step wrote (to be painted), and can put every cell
// back as it was. Shape previews and moved selections draw through it.
#pragma once

#include "model/gridwriter.h"

#include <vector>

namespace quarnasc {

class PreviewWriter {
  public:
    // keepSteps: whether takeStep() gives the cells written since the last step; a writer of
    // very many cells at once (a fill) keeps only its record.
    explicit PreviewWriter(EditorState& state, bool keepSteps = true)
        : state_(state), record_(state), keepSteps_(keepSteps) {}

    // Stores cell at (col, row) when that is a cell of the grid and it differs.
    void write(int col, int row, const Cell& cell);
    // Puts every cell written so far back as it was before the first write.
    void restore();
    void reserve(std::size_t cells) { record_.reserve(cells); }
    // The cells written since the last step.
    std::vector<CellChange> takeStep();
    // The record of everything written; cells written and put back are left out.
    Change finish();

  private:
    EditorState& state_;
    ChangeRecorder record_;
    bool keepSteps_;
    std::vector<CellChange> step_;
};

} // namespace quarnasc
