// A drawing tool as one class: it takes the pointer's press, moves and release (and Escape) in
// cell coordinates, shows a preview above the drawing while a gesture goes on, and ends it as one
// edit. What it may do to the editor goes through a ToolHost, which the window implements.
#pragma once

#include "edit/editor.h"
#include "lettering/lettering.h"
#include "model/change.h"
#include "model/editorstate.h"
#include "model/overlay.h"
#include "tools/gesture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarnasc {

// The pointer at a press, move or release: the tool point under it, its pixel on the drawing
// surface, the button and the modifiers held.
struct Pointer {
    ToolPoint at;
    int x = 0;
    int y = 0;
    MouseButton button = MouseButton::Left;
    bool shift = false;
    bool control = false;
};

// A key a tool that takes typing is given: a character typed, or an editing key.
struct ToolKey {
    enum class Kind { Character, Backspace, Delete, Enter, Left, Right, Up, Down, Home, End };
    Kind kind = Kind::Character;
    char32_t ch = 0;
};

// The font the Text tool letters in, and how it spaces the characters.
struct LetteringChoice {
    std::shared_ptr<const LetteringFont> font;
    Spacing spacing = Spacing::FontDefault;
};

class ToolHost {
  public:
    virtual ~ToolHost() = default;
    virtual EditorState& state() = 0;
    virtual const ToolOptions& options() const = 0;
    virtual LetteringChoice lettering() const = 0;
    // Runs run as one edit of the document named name (a step of the history); with
    // placeCursor the cursor is placed and scrolled into view afterwards. False when the edit
    // was refused (memory ran out) and the drawing is as it was.
    virtual bool edit(const std::string& name, const std::function<Change(EditorState&)>& run,
                      bool placeCursor) = 0;
    // The preview shown above the drawing (none: nothing), and the places whose look changed.
    virtual void setPreview(const Overlay* preview) = 0;
    virtual void repaint(const std::vector<CellChange>& cells) = 0;
    // After a gesture: the cursor's mark shows again where painting covered it.
    virtual void restoreCursorMark() = 0;
    // Takes the cell's character, colours and attributes into the current ones.
    virtual void pick(CellPoint cell) = 0;
    // A selection lifted off the drawing is put down (a step of its own).
    virtual void putDownSelection() = 0;

    // The selection: the cells marked, lifting them to move (or duplicate) and moving what is
    // lifted, and where the cursor goes.
    virtual std::optional<CellRange> selectedRange() const = 0;
    virtual void markCells(const CellRange& range) = 0;
    virtual void clearSelection() = 0;
    // The range lifted, where it is now and where it came from; none when nothing is lifted.
    virtual std::optional<CellRange> liftedPlace() const = 0;
    virtual std::optional<CellRange> liftedFrom() const = 0;
    virtual void lift(const CellRange& range, bool duplicate) = 0;
    virtual void moveLifted(int dx, int dy) = 0;
    virtual void placeCursor(CellPoint cell) = 0;
};

class DrawingTool {
  public:
    virtual ~DrawingTool() = default;
    virtual void press(ToolHost& host, const Pointer& pointer) = 0;
    virtual void move(ToolHost& host, const Pointer& pointer) {
        (void)host;
        (void)pointer;
    }
    // Returns whether the tool used the release (a gesture's button, a selection's drag).
    virtual bool release(ToolHost& host, const Pointer& pointer) {
        (void)host;
        (void)pointer;
        return false;
    }
    // Escape during a gesture: everything it showed goes.
    virtual void cancel(ToolHost& host) { (void)host; }
    // A gesture is under way: other buttons and keys wait for its end.
    virtual bool busy() const { return false; }
    // Ctrl with the left button is the tool's own (elsewhere it picks, as the Eyedropper).
    virtual bool usesControlClick() const { return false; }

    // The tool holds typed text: keys without Ctrl or Alt go to key() (Escape to cancel()).
    virtual bool typing() const { return false; }
    virtual void key(ToolHost& host, const ToolKey& key) {
        (void)host;
        (void)key;
    }
    // What the tool holds is written as an edit: another tool was chosen, a command is about to
    // act on the drawing, or the drawing lost the keyboard.
    virtual void commit(ToolHost& host) { (void)host; }
    // The tool's options (its font, the colours) changed: what it shows follows them.
    virtual void optionsChanged(ToolHost& host) { (void)host; }
    // The text the tool holds (a font's preview shows it); empty when none.
    virtual std::u32string heldText() const { return {}; }

  protected:
    // The click of the Run tool: a run of the row recoloured (the left button also places the
    // cursor), as every tool does with the buttons it has no use for.
    static void runClick(ToolHost& host, const Pointer& pointer);
};

} // namespace quarnasc
