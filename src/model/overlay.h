// What shows above the drawing's cells without being part of them (a selection lifted to be
// moved): the picture paints it, the drawing's text, files and history never see it.
#pragma once

#include "model/cell.h"

namespace quarnasc {

class Overlay {
  public:
    virtual ~Overlay() = default;
    // The cell shown at (col, row) instead of the drawing's own; nothing where the drawing's own
    // cell shows.
    virtual const Cell* shownAt(int col, int row) const = 0;
};

} // namespace quarnasc
