// Character entry, navigation and deletion keys, mouse painting, hover, drawing width.
#include "edit/editor.h"

#include "codetext/controlcodes.h"

#include <algorithm>

namespace quarnasc {
namespace {

constexpr int PageRows = 21;
constexpr Rgb White{255, 255, 255};

// Bytes that a saved drawing would read back as something else: the three codes, the end
// of text, and a line feed, which ends a line.
bool textCanCarry(std::uint8_t byte) {
    return byte != BoldCode && byte != ColourCode && byte != UnderlineCode && byte != EndOfText &&
           byte != LineFeed;
}

} // namespace

Editor::Editor(EditorState& state, Renderer& renderer, Surface& surface)
    : state_(state), renderer_(renderer), surface_(surface) {}

void Editor::repaintCursorCell() {
    renderer_.repaint(state_.curCol, state_.curRow);
}

void Editor::advance() {
    if (state_.curCol == state_.maxWidth) {
        state_.curCol = 1;
        if (state_.curRow < LastRow) {
            ++state_.curRow;
        }
    } else {
        ++state_.curCol;
    }
    renderer_.placecursor(state_.curCol, state_.curRow);
}

void Editor::keypressed(std::uint8_t key) {
    switch (key) {
    case BackspaceKey:
        repaintCursorCell();
        if (state_.curCol == 1) {
            state_.curCol = state_.maxWidth;
            if (state_.curRow > 0) {
                --state_.curRow;
            }
        } else {
            --state_.curCol;
        }
        renderer_.placecursor(state_.curCol, state_.curRow);
        return;
    case EnterKey:
        repaintCursorCell();
        state_.curCol = 1;
        if (state_.curRow < LastRow) {
            ++state_.curRow;
        }
        renderer_.placecursor(state_.curCol, state_.curRow);
        return;
    case PasteKey:
        if (paste_) {
            paste_();
        }
        renderer_.placecursor(state_.curCol, state_.curRow);
        return;
    default:
        break;
    }
    if (!textCanCarry(key)) {
        return;
    }
    const int row = state_.curRow;
    if (state_.overwriteOn != 0) {
        Cell& cell = state_.Grid(state_.curCol, row);
        cell.bold = state_.boldOn;
        cell.underline = state_.underlineOn;
        renderer_.putchar(state_.curCol, row, key, state_.fgIndex, state_.bgIndex);
    } else {
        for (int col = state_.maxWidth; col > state_.curCol; --col) {
            state_.Grid(col, row) = state_.Grid(col - 1, row);
        }
        state_.Grid(state_.curCol, row) =
            Cell{key, state_.fgIndex, state_.bgIndex, state_.boldOn, state_.underlineOn};
        renderer_.redrawline(state_.curCol, row);
    }
    advance();
}

void Editor::toggleOverwrite() {
    state_.overwriteOn ^= 1;
}

bool Editor::keydown(int key) {
    switch (key) {
    case InsertKey:
        toggleOverwrite();
        return true;
    case DeleteKey: {
        const int row = state_.curRow;
        for (int col = state_.curCol + 1; col <= state_.maxWidth; ++col) {
            state_.Grid(col - 1, row) = state_.Grid(col, row);
        }
        state_.Grid(state_.maxWidth, row).ch = Space;
        renderer_.redrawline(state_.curCol, row);
        renderer_.placecursor(state_.curCol, row);
        return true;
    }
    default:
        break;
    }
    const auto target = cursorTarget(key);
    if (!target) {
        return false;
    }
    repaintCursorCell();
    state_.curCol = target->col;
    state_.curRow = target->row;
    renderer_.placecursor(state_.curCol, state_.curRow);
    return true;
}

std::optional<Editor::Position> Editor::cursorTarget(int key) const {
    int col = state_.curCol;
    int row = state_.curRow;
    switch (key) {
    case PageUpKey:
        row = std::max(row - PageRows, 0);
        break;
    case PageDownKey:
        row = std::min(row + PageRows, LastRow);
        break;
    case EndKey:
        col = state_.maxWidth;
        break;
    case HomeKey:
        col = 1;
        break;
    case LeftKey:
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
        if (col < state_.maxWidth) {
            ++col;
        } else {
            col = 1;
            row = std::min(row + 1, LastRow);
        }
        break;
    case DownKey:
        row = std::min(row + 1, LastRow);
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
    return row <= LastRow ? row : -1;
}

void Editor::placechar(MouseButton button, int x, int y) {
    const int row = rowAt(y);
    if (button != MouseButton::Left || row < 0) {
        return;
    }
    const int clicked = state_.Getxcoord(x, row);
    const std::uint8_t runColour = state_.Grid(clicked, row).fg;
    for (int col = clicked; col <= state_.maxWidth && state_.Grid(col, row).fg == runColour;
         ++col) {
        Cell& cell = state_.Grid(col, row);
        cell.bold = state_.boldOn;
        cell.underline = state_.underlineOn;
        renderer_.putchar(col, row, cell.ch, state_.fgIndex, state_.bgIndex);
    }
    renderer_.placecursor(clicked, row);
}

HoverLabels Editor::pboxMouseMove(int x, int y) const {
    const int row = rowAt(y);
    if (row < 0) {
        return {};
    }
    const Cell& cell = state_.Grid(state_.Getxcoord(x, row), row);
    return {cell.bold != 0, cell.underline != 0};
}

void Editor::setWidth(int width) {
    state_.maxWidth = width;
    surface_.setBrushColor(White);
    for (int row = 0; row <= LastRow; ++row) {
        for (int col = width + 1; col <= MaxColumns; ++col) {
            state_.Grid(col, row) = BlankCell;
        }
        surface_.fillRect(state_.findx(width + 1, row), row * state_.lineHeight, surface_.width(),
                          (row + 1) * state_.lineHeight);
    }
}

bool Editor::narrow() {
    if (state_.maxWidth <= MinWidth) {
        return false;
    }
    setWidth(state_.maxWidth - 1);
    // Only the stored position: the white fill has wiped a mark in the dropped column.
    state_.curCol = std::min(state_.curCol, state_.maxWidth);
    return true;
}

bool Editor::widen() {
    if (state_.maxWidth >= MaxColumns) {
        return false;
    }
    setWidth(state_.maxWidth + 1);
    return true;
}

} // namespace quarnasc
