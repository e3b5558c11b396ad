// The selection in the window: the box over the drawing (cutbox) and the cells it marks, a lifted
// selection put down or back, and the keys that act on a selection.
#pragma once

#include "clipboard/clipboard.h"
#include "tools/selection.h"

#include <QCoreApplication>
#include <QPoint>

#include <optional>

class QKeyEvent;

namespace quarnasc {

class Shape;
class Tform1;

class WindowSelection {
    Q_DECLARE_TR_FUNCTIONS(WindowSelection)

  public:
    // box is the selection's box over the drawing.
    WindowSelection(Tform1& form, Shape* box);

    // The box in pixels of the picture, and whether it shows.
    const SelectionBox& box() const { return box_; }
    // The cells selected: the Select tool's, or those under the right button's box; none when
    // no box shows.
    std::optional<CellRange> range() const;
    // Marks the cells of range (those in the drawing) and shows their box.
    void mark(const CellRange& range);
    // The box after a release of the right button at position replaces any selection.
    void boxFromRelease(QPoint position);
    // Places the box at the zoom, and the commands that need a selection follow it.
    void show();
    // Puts a lifted selection down and takes the box away.
    void hide();
    // A lifted selection goes down where it floats, or back where it was lifted from.
    void putDown();
    void cancelLift();
    // The keys that act on a selection; whether the key was used.
    bool key(const QKeyEvent& event);
    // Whether presses go through the box to the drawing (the Select tool drags it itself).
    void letPointerThrough(bool through);

  private:
    Tform1& form_;
    Shape* cutbox;
    SelectionBox box_;
    // The cells marked by the Select tool, Shift+arrows or Select All.
    std::optional<CellRange> marked_;
};

} // namespace quarnasc
