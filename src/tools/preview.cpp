// Previews through one recorder.
#include "tools/preview.h"

#include <algorithm>

namespace quarnasc {

void PreviewWriter::write(int col, int row, const Cell& cell) {
    if (!state_.Grid.contains(col, row)) {
        return;
    }
    const Cell& now = state_.Grid(col, row);
    if (now == cell) {
        return;
    }
    if (keepSteps_) {
        step_.push_back({col, row, now, cell});
    }
    record_.set(col, row, cell);
}

void PreviewWriter::restore() {
    // Entries are only updated here, never added, so the record may be walked while written.
    const std::vector<CellChange>& written = record_.cells();
    for (std::size_t i = 0; i < written.size(); ++i) {
        const CellChange change = written[i];
        write(change.col, change.row, change.before);
    }
}

std::vector<CellChange> PreviewWriter::takeStep() {
    std::vector<CellChange> step;
    step.swap(step_);
    return step;
}

Change PreviewWriter::finish() {
    Change change = record_.finish();
    std::erase_if(change.cells, [](const CellChange& cell) { return cell.before == cell.after; });
    return change;
}

} // namespace quarnasc
