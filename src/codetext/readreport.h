// What reading a text into the drawing had to change to fit it: colours brought to the
// palette, codes the grid cannot hold, control characters shown as pictures, and text beyond
// the drawing's width or its last row.
#pragma once

#include "model/cell.h"

#include <string>

namespace quarnasc {

struct ReadReport {
    int coloursMapped = 0;         // hex colours, brought to the nearest of the 99
    int reverseCodes = 0;          // 0x16: the colours were swapped instead
    int droppedCodes = 0;          // italic, strike-through and monospace
    int controlPictures = 0;       // control characters laid as their pictures
    int linesCut = 0;              // lines with characters beyond the drawing's width
    int rowsBelow = 0;             // lines with something in them below the last row
    bool rowsBelowCapped = false;  // counting stopped early: there are more
    int lastRow = DefaultRows - 1; // the row that rowsBelow counts from

    // Whether text was left out: lines cut at the width or rows below the last.
    bool leftTextOut() const { return linesCut > 0 || rowsBelow > 0; }
    // What was left out, for a reading into the largest canvas: "1 line cut at column 1000,
    // 3 lines below row 9999"; empty when nothing was.
    std::string leftOut() const;

    bool empty() const {
        return coloursMapped == 0 && reverseCodes == 0 && droppedCodes == 0 &&
               controlPictures == 0 && linesCut == 0 && rowsBelow == 0;
    }
    // One line for the user, such as "12 colours mapped to the palette, 3 reverse codes, 20
    // rows below row 50 not shown"; empty when nothing was changed.
    std::string summary() const;

    bool operator==(const ReadReport&) const = default;
};

} // namespace quarnasc
