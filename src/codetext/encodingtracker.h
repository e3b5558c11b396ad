// The encoding that Automatic Save would choose, kept up to date from change records: each row's
// facts are re-read only when a change wrote into that row, so that a keystroke costs one row.
#pragma once

#include "codetext/textencoding.h"
#include "model/change.h"

#include <vector>

namespace quarnasc {

class EncodingTracker {
  public:
    // Reads every row of columns 1..maxWidth.
    void updateAll(const Grid& grid, int maxWidth);
    // Re-reads the rows that change wrote (every row when it changed the width, the size or the
    // whole drawing).
    void update(const Grid& grid, int maxWidth, const Change& change);
    TextEncoding encoding(EncodingChoice choice) const { return tally_.encoding(choice); }

  private:
    void reread(const Grid& grid, int row);

    std::vector<EncodingFacts> rows_;
    EncodingTally tally_;
    int maxWidth_ = 0;
};

} // namespace quarnasc
