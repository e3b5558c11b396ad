// The selection box, and moving rectangles of cells to and from the system clipboard as
// control-code text.
#pragma once

#include "codetext/readreport.h"
#include "model/change.h"
#include "model/editorstate.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quarnasc {

// The system clipboard as UTF-8 text.
class ClipboardPort {
  public:
    virtual ~ClipboardPort() = default;
    virtual void setText(const std::string& bytes) = 0;
    // Hands use the plain text on the clipboard, as it holds it (no copy is made, however large
    // the text); false, without calling use, when it holds none.
    virtual bool withText(const std::function<void(std::string_view text)>& use) const = 0;
};

// The selection box in pixels of the drawing image; no cell range is stored.
struct SelectionBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool shown = false;
};

// The box that a right-button release at (x, y) makes: from the cursor cell's top-left corner
// to x and to the bottom of the row under y. It shows when it has an area; otherwise it keeps
// the shown state it had.
SelectionBox selectionFromRelease(const EditorState& state, const SelectionBox& before, int x,
                                  int y);

// The cells the box covers, within the drawing; nothing when it covers none.
std::optional<CellRange> selectedCells(const EditorState& state, const SelectionBox& box);

// The text, in UTF-8, that Copy puts on the clipboard for the box: a line for every row of the box
// that is not blank over its columns and for every blank row above the last of those, each as
// IRC clients keep it (lineForClients: a blank row is a space and a reset code) and ended by a
// line feed alone (a CR LF counts as two line ends in some clients), so that the rows paste
// into a client as the art and back into the drawing where they were. Rows below the grid are
// left out.
std::string copyText(const EditorState& state, const SelectionBox& box);
// The same for a range of cells.
std::string copyCells(const EditorState& state, const CellRange& range);

// Lays text into the drawing at the cursor: the first line from the cursor cell, each further
// line from column 1 of the next row, through the last row; the rest of each pasted row becomes
// spaces in the colours at its line's end. The cursor goes after the last character pasted.
// Nothing is painted: the caller shows the change. The current colours stay as they were. A text
// without a line changes nothing. Reading stops once the rows are full, so a text of any size costs
// little more than its first lines. The text is UTF-8; what it had that the drawing could not hold
// as it was goes to report. Returns what the paste changed.
// With transparentBlanks the blank cells it lays (isBlankLook: a space on Default, as the rest
// of a row is) leave the cells under them as they were.
Change pastedata(EditorState& state, std::string_view text, ReadReport* report = nullptr,
                 bool transparentBlanks = false);

// Lays each line of text at the cursor column, row under row from the cursor row, and changes
// only the cells the lines cover: nothing past a line's end, maxWidth or the last row. The cursor
// stays where it was. The text is UTF-8, reported as for pastedata. Returns what the paste
// changed.
Change pasteBlock(EditorState& state, std::string_view text, ReadReport* report = nullptr,
                  bool transparentBlanks = false);

} // namespace quarnasc
