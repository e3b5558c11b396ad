// How the window follows the document: every change, whoever made it (the user, undo and redo,
// someone elsewhere), is painted from its record and brings the view's size, the encoding Save
// picks, the row lengths and their marks up to date; the history's changes show in Edit > Undo
// and Redo (historycommands.cpp) and in the title. The window's commands make their changes
// through apply().
#include "render/renderer.h"
#include "ui/drawingfacts.h"
#include "ui/drawingview.h"
#include "ui/mainwindow.h"
#include "ui/statusline.h"
#include "ui/toolhost.h"
#include "ui/windowcommands.h"
#include "ui/windowselection.h"

#include "ui/paintbox.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>

namespace quarnasc {

void Tform1::followDocument() {
    view_->renderer().setOverlay(&document_);
    document_.follow([this](const Change& change, Origin origin) {
        view_->renderer().paint(change, true);
        // The view takes a new size before the cursor is scrolled into it.
        view_->fitToChange(change);
        showWidth();
        facts_->follow(change);
        statusLine_->follow(change);
        if (origin == Origin::History) {
            view_->renderer().placecursor(state_.curCol, state_.curRow);
        } else if (origin == Origin::Elsewhere) {
            toolHost_->restoreCursorMark();
        }
    });
    document_.followHistory([this] { commands_->history.show(); });
    document_.onNotice([this](const std::string& notice) {
        statusBar()->showMessage(QString::fromStdString(notice));
    });
    document_.onRefusal([this](const std::string& reason) {
        QMessageBox::warning(this, tr("Not Enough Memory"), QString::fromStdString(reason));
    });
}

bool Tform1::apply(const QString& name, const std::function<Change()>& edit, bool typing,
                   bool placeCursor) {
    document_.apply({name.toStdString(), [&](EditorState&) { return edit(); }, typing});
    if (placeCursor) {
        view_->renderer().placecursor(state_.curCol, state_.curRow);
    }
    return !document_.refused();
}

} // namespace quarnasc
