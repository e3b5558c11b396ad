// Character entry, navigation and deletion keys, mouse painting, hover, drawing width.
#include "edit/editor.h"

#include "model/unicode.h"

#include <algorithm>

namespace quarnasc {
namespace {

// Turns keys, mouse presses and width changes into edits of the shared editor state. Each
// operation that returns a change opens a recorder before it touches the cursor or a cell, writes
// cells through it and moves the cursor directly in the state, then finishes the record. Columns
// count from 1 to maxWidth and rows from 0 to lastRow(), and cursor moves are held within these
// bounds.
constexpr int PageRows = 21;

// Control characters are never stored: the text format reads some of them as codes or line
// ends, and IRC clients and terminals read the others as formatting or commands.
bool isStorable(char32_t character) {
    return !isControlCharacter(character) && isScalarValue(character);
}

} // namespace

Editor::Editor(EditorState& state) : state_(state) {}

void Editor::advance() {
    // Past the last column the cursor wraps to column 1 of the next row. On the last row there is
    // none, so it goes back to the start of that same row and further typing goes over it.
    if (state_.curCol == state_.maxWidth) {
        state_.curCol = 1;
        if (state_.curRow < state_.lastRow()) {
            ++state_.curRow;
        }
    } else {
        ++state_.curCol;
    }
}

Change Editor::keypressed(char32_t key) {
    ChangeRecorder record(state_);
    switch (key) {
    case BackspaceKey:
        // Backspace only moves the cursor; no cell is erased. From column 1 it goes to the end of
        // the row above, or on row 0 to the end of row 0 itself.
        if (state_.curCol == 1) {
            state_.curCol = state_.maxWidth;
            if (state_.curRow > 0) {
                --state_.curRow;
            }
        } else {
            --state_.curCol;
        }
        return record.finish();
    case EnterKey:
        state_.curCol = 1;
        if (state_.curRow < state_.lastRow()) {
            ++state_.curRow;
        }
        return record.finish();
    default:
        break;
    }
    if (isStorable(key)) {
        typeCharacter(key, record);
    }
    return record.finish();
}

void Editor::typeCharacter(char32_t key, ChangeRecorder& record) {
    const int row = state_.curRow;
    const Cell typed{key, state_.fgIndex, state_.bgIndex, state_.boldOn, state_.underlineOn};
    if (state_.overwriteOn == 0) {
        // Insert mode shifts the rest of the row right, working from the right end so that each
        // cell is read before it is overwritten. With width 5 and the cursor at 3, column 5 takes
        // 4, then 4 takes 3; what stood in column 5 is lost, not carried to the next row.
        for (int col = state_.maxWidth; col > state_.curCol; --col) {
            record.set(col, row, state_.Grid(col - 1, row));
        }
    }
    record.set(state_.curCol, row, typed);
    advance();
}

Change Editor::cursorToDrawingStart() {
    ChangeRecorder record(state_);
    state_.curCol = 1;
    state_.curRow = 0;
    return record.finish();
}

Change Editor::cursorToDrawingEnd() {
    ChangeRecorder record(state_);
    state_.curCol = state_.maxWidth;
    state_.curRow = state_.lastRow();
    return record.finish();
}

void Editor::toggleOverwrite() {
    state_.overwriteOn ^= 1;
}

std::optional<Change> Editor::keydown(int key) {
    ChangeRecorder record(state_);
    switch (key) {
    case InsertKey:
        toggleOverwrite();
        return record.finish();
    case DeleteKey: {
        const int row = state_.curRow;
        // Runs left to right, the opposite of inserting, since here each cell takes its right
        // neighbour's value. Only this row moves; nothing is pulled up from the row below.
        for (int col = state_.curCol + 1; col <= state_.maxWidth; ++col) {
            record.set(col - 1, row, state_.Grid(col, row));
        }
        // The loop leaves the last column as it was, so its own colours are still there to give to
        // the space.
        record.putchar(state_.maxWidth, row, Space, state_.Grid(state_.maxWidth, row).fg,
                       state_.Grid(state_.maxWidth, row).bg);
        return record.finish();
    }
    default:
        break;
    }
    const auto target = cursorTarget(key);
    if (!target) {
        return std::nullopt;
    }
    state_.curCol = target->col;
    state_.curRow = target->row;
    return record.finish();
}

std::optional<Editor::Position> Editor::cursorTarget(int key) const {
    int col = state_.curCol;
    int row = state_.curRow;
    switch (key) {
    case PageUpKey:
        row = std::max(row - PageRows, 0);
        break;
    case PageDownKey:
        row = std::min(row + PageRows, state_.lastRow());
        break;
    case EndKey:
        col = state_.maxWidth;
        break;
    case HomeKey:
        col = 1;
        break;
    case LeftKey:
        // At column 1 of row 0 the row cannot go lower, so Left jumps to the last column of row 0.
        if (col > 1) {
            --col;
        } else {
            col = state_.maxWidth;
            row = std::max(row - 1, 0);
        }
        break;
    case UpKey:
        row = std::max(row - 1, 0);
        break;
    case RightKey:
        // The mirror of Left: from the last cell of the drawing, Right goes to column 1 of the
        // last row.
        if (col < state_.maxWidth) {
            ++col;
        } else {
            col = 1;
            row = std::min(row + 1, state_.lastRow());
        }
        break;
    case DownKey:
        row = std::min(row + 1, state_.lastRow());
        break;
    default:
        return std::nullopt;
    }
    return Position{col, row};
}

int Editor::rowAt(int y) const {
    if (y < 0) {
        return -1;
    }
    const int row = state_.getycoord(y);
    return row <= state_.lastRow() ? row : -1;
}

Change Editor::placechar(MouseButton button, int x, int y) {
    ChangeRecorder record(state_);
    const int row = rowAt(y);
    if (button != MouseButton::Left || row < 0) {
        return record.finish();
    }
    const int clicked = state_.Getxcoord(x, row);
    // A copy, taken before painting: the first set below changes this very cell's foreground, and
    // the loop still has to compare with the old one.
    const std::uint8_t runColour = state_.Grid(clicked, row).fg;
    // The run goes right from the pressed cell, never left, and only the foreground decides where
    // it ends. With foregrounds 4, 4, 7 and a press on the first, two cells are repainted; they
    // keep their characters and take the current colours and styles.
    for (int col = clicked; col <= state_.maxWidth && state_.Grid(col, row).fg == runColour;
         ++col) {
        const Cell& cell = state_.Grid(col, row);
        record.set(
            col, row,
            Cell{cell.ch, state_.fgIndex, state_.bgIndex, state_.boldOn, state_.underlineOn});
    }
    state_.curCol = clicked;
    state_.curRow = row;
    return record.finish();
}

HoverLabels Editor::hoverLabelsAt(int x, int y) const {
    const int row = rowAt(y);
    if (row < 0) {
        return {};
    }
    const Cell& cell = state_.Grid(state_.Getxcoord(x, row), row);
    return {cell.bold != 0, cell.underline != 0};
}

Change Editor::setWidth(int width) {
    ChangeRecorder record(state_);
    // A drawing cropped narrower than the control's least width is not widened by narrowing.
    width = std::clamp(width, std::min(MinWidth, state_.maxWidth), MaxWidth);
    if (width == state_.maxWidth) {
        return record.finish();
    }
    // Compared with the grid's columns, not with maxWidth, since hidden columns may already be
    // there: a grid of 100 columns shown at 90 widens to 95 without a resize.
    if (width > state_.Grid.columns()) {
        record.resize(width, state_.rows());
    }
    // The columns beyond the width keep their cells, hidden: widening shows them again.
    state_.maxWidth = width;
    // Only the stored position: the white fill wipes a mark in a dropped column.
    state_.curCol = std::min(state_.curCol, state_.maxWidth);
    return record.finish();
}

Change Editor::narrow() {
    // On a drawing already narrower than MinWidth the clamp in setWidth raises this back to the
    // present width, so nothing changes.
    return setWidth(state_.maxWidth - 1);
}

Change Editor::widen() {
    return setWidth(state_.maxWidth + 1);
}

} // namespace quarnasc
