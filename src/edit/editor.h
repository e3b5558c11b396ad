// What keys, mouse presses and the width buttons do to the drawing.
#pragma once

#include "model/change.h"
#include "model/editorstate.h"
#include "model/gridwriter.h"

#include <cstdint>
#include <optional>

namespace quarnasc {

// Typed characters with a meaning of their own.
inline constexpr char32_t BackspaceKey = 8;
inline constexpr char32_t EnterKey = 13;
inline constexpr char32_t PasteKey = 22; // Ctrl+V

// Windows virtual-key codes of the keys that carry no character.
enum VirtualKey : int {
    PageUpKey = 33,
    PageDownKey = 34,
    EndKey = 35,
    HomeKey = 36,
    LeftKey = 37,
    UpKey = 38,
    RightKey = 39,
    DownKey = 40,
    InsertKey = 45,
    DeleteKey = 46,
};

enum class MouseButton { Left, Right, Middle };

// Which hover labels show the look of the cell under the pointer.
struct HoverLabels {
    bool bold = false;
    bool underline = false;
};

// Each operation writes the model through a change recorder and returns the record, the cursor
// where it goes included; it paints nothing. Whoever runs it shows the change (Renderer::show).
class Editor {
  public:
    explicit Editor(EditorState& state);

    // A typed character: Backspace and Enter move the cursor, any other control character
    // (Ctrl+V among them, which the window runs as Paste) is ignored, and every other character
    // is stored at the cursor.
    Change keypressed(char32_t key);
    // A key without a character; nothing when the key is not used, so that it goes on to the
    // control that has the focus.
    std::optional<Change> keydown(int key);
    // Ctrl+Home and Ctrl+End: the cursor to the drawing's first cell, or to its last.
    Change cursorToDrawingStart();
    Change cursorToDrawingEnd();
    // The Insert key and the "OVR" label.
    void toggleOverwrite();
    // A press on the drawing at pixel (x, y): the left button repaints a run of cells and puts
    // the cursor on the cell pressed.
    Change placechar(MouseButton button, int x, int y);
    // The look of the cell under pixel (x, y); off the grid, neither label shows.
    HoverLabels hoverLabelsAt(int x, int y) const;
    // The width buttons; a width already at its limit records no change.
    Change narrow();
    Change widen();
    // Sets the drawing width, held within MinWidth..MaxWidth; the grid grows to hold it. The
    // columns beyond it keep their cells, hidden: not shown, saved, copied or typed into until the
    // width takes them in again.
    Change setWidth(int width);

  private:
    struct Position {
        int col;
        int row;
    };

    // Where a cursor key moves the cursor, or nothing for any other key.
    std::optional<Position> cursorTarget(int key) const;
    void advance();
    void typeCharacter(char32_t key, ChangeRecorder& record);
    // The row that pixel y falls in, or -1 when it is outside the drawing's rows.
    int rowAt(int y) const;

    EditorState& state_;
};

} // namespace quarnasc
