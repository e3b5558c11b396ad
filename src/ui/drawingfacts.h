// What the window derives from the whole drawing and keeps up to date from each change's record:
// the encoding Save will write (in the status bar and File > Encoding), each row's saved length
// (the cursor row's in the status bar) and the marks beside rows longer than the IRC line budget.
#pragma once

#include <QCoreApplication>

#include "codetext/encoder.h"
#include "codetext/encodingtracker.h"
#include "ui/rowlengths.h"

#include <cstddef>

namespace quarnasc {

class FileCommands;
class MainMenu;
class PaintBox;
class StatusLine;
struct Change;
struct EditorState;

class DrawingFacts {
    Q_DECLARE_TR_FUNCTIONS(DrawingFacts)

  public:
    // The marks go beside surface, in its scroll box's content.
    DrawingFacts(const EditorState& state, const FileCommands& files, StatusLine& status,
                 MainMenu& menu, PaintBox& surface);

    // After change (its record), or after the whole drawing or the encoding asked for changed.
    void follow(const Change& change);
    void followWhole();
    TextEncoding saveEncoding() const;
    // The bytes of a saved line that one IRC message carries; longer rows are marked.
    void setLineBudget(std::size_t budget);
    std::size_t lineBudget() const { return lineBudget_; }
    const RowMarks& rowMarks() const { return *rowMarks_; }
    // The cursor row's saved length in the status bar, and the marks at the view's zoom.
    void showRowLengths();

  private:
    void showEncoding();

    const EditorState& state_;
    const FileCommands& files_;
    StatusLine& status_;
    MainMenu& menu_;
    PaintBox& surface_;
    EncodingTracker encodingTracker_;
    RowLengths rowLengths_;
    RowMarks* rowMarks_ = nullptr; // marks beside rows too long for IRC
    std::size_t lineBudget_ = IrcLineBudget;
};

} // namespace quarnasc
