// The encoding Save picks, the row lengths and their marks, followed change by change.
#include "ui/drawingfacts.h"

#include "model/change.h"
#include "model/editorstate.h"
#include "ui/filecommands.h"
#include "ui/formdesign.h"
#include "ui/mainmenu.h"
#include "ui/paintbox.h"
#include "ui/statusline.h"

#include <QAction>

#include <algorithm>

namespace quarnasc {

// The arguments are kept as references and must outlive this object. The surface must already have
// its parent widget, since the marks are created on that parent here.
DrawingFacts::DrawingFacts(const EditorState& state, const FileCommands& files, StatusLine& status,
                           MainMenu& menu, PaintBox& surface)
    : state_(state), files_(files), status_(status), menu_(menu), surface_(surface),
      rowMarks_(new RowMarks(surface.parentWidget())) {
    rowMarks_->setObjectName("RowMarks");
}

void DrawingFacts::follow(const Change& change) {
    // The tracker goes first because saveEncoding reads it: in the other order the row lengths
    // would be counted in the encoding from before the change.
    encodingTracker_.update(state_.Grid, state_.maxWidth, change);
    // A true result repaints all the marks. Otherwise only written rows matter, and the emptiness
    // test below keeps the minimum and maximum from being dereferenced when there are none.
    if (rowLengths_.update(state_, change, saveEncoding())) {
        rowMarks_->update();
    } else if (!change.cells.empty()) {
        // Only the marks of the rows the change wrote can change.
        const auto [low, high] = std::minmax_element(
            change.cells.begin(), change.cells.end(),
            [](const CellChange& a, const CellChange& b) { return a.row < b.row; });
        // Cells written in rows 5, 3 and 7 give the span 3 to 7, untouched rows between them
        // included.
        rowMarks_->rowsChanged(low->row, high->row);
    }
    showRowLengths();
    showEncoding();
}

// Recounts everything without a change record, in the same order as follow: tracker, then lengths,
// then display.
void DrawingFacts::followWhole() {
    encodingTracker_.updateAll(state_.Grid, state_.maxWidth);
    rowLengths_.updateAll(state_, saveEncoding());
    rowMarks_->update();
    showEncoding();
    showRowLengths();
}

// Worked out on each call from the tracker and the present choice. The stored row lengths do not
// follow a new choice until followWhole or follow runs.
TextEncoding DrawingFacts::saveEncoding() const {
    return encodingTracker_.encoding(files_.encodingChoice());
}

void DrawingFacts::setLineBudget(std::size_t budget) {
    // Lengths do not depend on the budget, so showing them again is enough and nothing is
    // recounted.
    lineBudget_ = budget;
    showRowLengths();
}

void DrawingFacts::showRowLengths() {
    const std::size_t bytes = rowLengths_.bytes(state_.curRow);
    // The cursor's place, rows counted from 1 on screen as columns are, and its row's length.
    QString text =
        tr("Col %1, Row %2: %3 bytes").arg(state_.curCol).arg(state_.curRow + 1).arg(bytes);
    // A row exactly at the budget still fits: with a budget of 400, 400 bytes adds nothing and 401
    // adds ", over 400".
    if (bytes > lineBudget_) {
        text += tr(", over %1").arg(lineBudget_);
    }
    status_.showRowBytes(text);
    // The strip left of the drawing starts at the drawing's top and takes its height. It is set
    // each time because zooming or resizing changes that height.
    rowMarks_->setGeometry(0, PboxTop, PboxLeft - 1, surface_.height());
    rowMarks_->showLengths(rowLengths_, lineBudget_, state_.lineHeight, surface_.zoom());
}

void DrawingFacts::showEncoding() {
    const bool utf8 = saveEncoding() == TextEncoding::Utf8;
    QString text = utf8 ? tr("UTF-8") : tr("Windows-1252");
    const EncodingChoice choice = files_.encodingChoice();
    if (choice == EncodingChoice::Automatic) {
        text += tr(" (automatic)");
    }
    status_.showEncoding(text);
    // The menu shows the choice, not its outcome: an automatic choice that yields UTF-8 checks the
    // automatic entry, while the status bar reads "UTF-8 (automatic)".
    menu_
        .action(choice == EncodingChoice::Automatic ? "EncodingAutomatic1"
                : choice == EncodingChoice::Utf8    ? "EncodingUtf81"
                                                    : "EncodingWindows12521")
        ->setChecked(true);
}

} // namespace quarnasc
