// The status bar's fields: the tool and what a press does, the cell under the pointer (at most
// every PointerLabelInterval ms: a drag sends far more moves than an eye can read, and each new
// text repaints the bar), the drawing's rows with their arrows (heightedit, SpinButton2), the
// encoding Save writes, the cursor row's saved length and the zoom.
#pragma once

#include "model/change.h"
#include "model/tooloptions.h"

#include <QElapsedTimer>
#include <QObject>

class QLabel;
class QLineEdit;
class QStatusBar;
class QTimer;

namespace quarnasc {

class SpinButton;
class Tform1;
struct EditorState;

class StatusLine : public QObject {
    Q_OBJECT

  public:
    // The fields on bar; the pointer's cell is read from state, the arrows call window's
    // handlers.
    StatusLine(Tform1& window, QStatusBar& bar, const EditorState& state);

    void showTool(const QString& text);
    void showPointerCell(CellPoint cell);
    // A change to the drawing: the pointer's cell is read again when the change took it in.
    void follow(const Change& change);
    void showRows(int rows);
    void showEncoding(const QString& text);
    void showRowBytes(const QString& text);
    void showZoom(const QString& text);

  private:
    void writePointerLabel();

    const EditorState& state_;
    QLabel* zoomLabel_ = nullptr;      // the zoom
    QLabel* toolLabel_ = nullptr;      // the tool and what a press does
    QLabel* pointerLabel_ = nullptr;   // the cell under the pointer
    QTimer* pointerTimer_ = nullptr;   // a pending update of it
    QElapsedTimer pointerShown_;       // since its last update
    CellPoint pointerCell_{0, -1};     // the cell it is to show
    QLabel* rowBytesLabel_ = nullptr;  // the cursor row's saved length, in bytes
    QLabel* encodingLabel_ = nullptr;  // the encoding that Save writes
    QLineEdit* heightedit = nullptr;   // the drawing's rows, read-only
    SpinButton* SpinButton2 = nullptr; // arrows that take rows away and add them
};

} // namespace quarnasc
