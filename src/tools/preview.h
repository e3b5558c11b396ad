// Writing that can be taken back before it is done. A preview holds the cells it writes above the
// drawing (an overlay the picture paints) until finish() writes them into the drawing as one
// change; a direct writer (a fill, made whole inside one edit) writes straight through a change
// recorder. Both skip writes that change nothing and hand out the places each step wrote, to be
// painted.
#pragma once

#include "model/gridwriter.h"
#include "model/overlay.h"
#include "tools/shapes.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace quarnasc {

class PreviewWriter : public Overlay {
  public:
    enum class Mode { Preview, Direct };
    explicit PreviewWriter(EditorState& state, Mode mode = Mode::Preview);

    // The cell as the drawing shows it with what was written so far.
    const Cell& cellAt(int col, int row) const;
    // Stores cell at (col, row) when that is a cell of the grid and it differs from what shows.
    void write(int col, int row, const Cell& cell);
    // Takes back every cell written so far.
    void restore();
    void reserve(std::size_t cells);
    // The cells written since the last step, as they showed before and after it (a direct
    // writer keeps none: its record says what it wrote).
    std::vector<CellChange> takeStep();
    // A preview writes what it holds into the drawing and gives the record; a direct writer
    // gives the record of what it wrote. Cells written and put back are left out.
    Change finish();

    const Cell* shownAt(int col, int row) const override;
    // Where the preview shows a cell of its own.
    std::vector<CellPoint> heldPlaces() const;

  private:
    static std::uint64_t key(int col, int row) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32) |
               static_cast<std::uint32_t>(col);
    }

    EditorState& state_;
    Mode mode_;
    std::unique_ptr<ChangeRecorder> direct_;
    std::unordered_map<std::uint64_t, Cell> held_;
    std::vector<CellChange> step_;
};

} // namespace quarnasc
