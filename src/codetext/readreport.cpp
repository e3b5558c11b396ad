// The one-line summary of a read.
#include "codetext/readreport.h"

#include "model/cell.h"

#include <vector>

namespace quarnasc {
namespace {

// Only a count of exactly 1 takes the singular. The rest is appended as it stands and brings its
// own leading space: 3 with " below row 9" gives "3 lines below row 9".
std::string counted(int count, const char* one, const char* many, const char* rest) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many) + rest;
}

} // namespace

std::string ReadReport::leftOut() const {
    std::string text;
    if (linesCut > 0) {
        // The temporary string behind c_str() lives until the end of the full expression, so the
        // pointer is still valid while counted() reads it.
        text = counted(linesCut, "line", "lines",
                       (" cut at column " + std::to_string(MaxCanvasColumns)).c_str());
    }
    if (rowsBelow > 0) {
        // The separator is needed only when the cut lines have already written something.
        text += text.empty() ? "" : ", ";
        text +=
            (rowsBelowCapped ? "more than " : "") +
            counted(rowsBelow, "line", "lines", (" below row " + std::to_string(lastRow)).c_str());
    }
    return text;
}

std::string ReadReport::summary() const {
    // The parts are gathered first so that commas fall only between them. Each of the six counts
    // that empty() tests can add one part, in this fixed order.
    std::vector<std::string> parts;
    if (coloursMapped > 0) {
        parts.push_back(
            counted(coloursMapped, "hex colour", "hex colours", " mapped to the palette"));
    }
    if (reverseCodes > 0) {
        parts.push_back(counted(reverseCodes, "reverse code", "reverse codes", ""));
    }
    if (droppedCodes > 0) {
        parts.push_back(counted(droppedCodes, "italic, strike-through or monospace code",
                                "italic, strike-through or monospace codes", " dropped"));
    }
    if (controlPictures > 0) {
        parts.push_back(counted(controlPictures, "control character", "control characters",
                                " shown as symbols"));
    }
    if (linesCut > 0) {
        parts.push_back(counted(linesCut, "line", "lines", " cut at the drawing's width"));
    }
    if (rowsBelow > 0) {
        const std::string rest = " below row " + std::to_string(lastRow) + " not shown";
        // A capped count is a lower bound, so 500 rows become "more than 500 rows".
        parts.push_back((rowsBelowCapped ? "more than " : "") +
                        counted(rowsBelow, "row", "rows", rest.c_str()));
    }
    std::string line;
    for (const std::string& part : parts) {
        if (!line.empty()) {
            line += ", ";
        }
        line += part;
    }
    return line;
}

} // namespace quarnasc
