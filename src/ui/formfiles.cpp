// The main window's file commands: New, Open (also of a named or dropped file), Save and Exit,
// each asking before unsaved changes are dropped, and the title that shows the file (Save As and
// the other exchanges are in exchangecommands.cpp).
#include "render/renderer.h"
#include "ui/drawingfacts.h"
#include "ui/drawingview.h"
#include "ui/formdesign.h"
#include "ui/mainwindow.h"
#include "ui/statusline.h"
#include "ui/referenceimage.h"
#include "ui/toolhost.h"
#include "ui/windowcommands.h"
#include "ui/windowselection.h"

#include "irc/artrows.h"
#include "ui/ircsender.h"
#include "ui/rowlengths.h"

#include "ui/filenames.h"

#include "document/drawingfiles.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>

namespace quarnasc {

void Tform1::newclick() {
    if (!files_.mayDiscard(state_, document_.isModified())) {
        focusDrawing();
        return;
    }
    selection_->hide();
    apply(
        tr("New"), [this] { return newDrawing(state_); }, false, false);
    resetState();
    files_.startNewDrawing();
    document_.startHistory(true);
    statusBar()->clearMessage();
    facts_->followWhole();
    updateTitle();
}

void Tform1::open1Click() {
    if (!files_.mayDiscard(state_, document_.isModified())) {
        focusDrawing();
        return;
    }
    resetWidth();
    openThrough([this](EditorState& state, Change& change) { return files_.open(state, change); });
}

void Tform1::openFile(const QString& name) {
    if (!files_.mayDiscard(state_, document_.isModified())) {
        focusDrawing();
        return;
    }
    resetWidth();
    openThrough(
        [&](EditorState& state, Change& change) { return files_.openNamed(name, state, change); });
}

void Tform1::openThrough(
    const std::function<FileCommands::OpenResult(EditorState&, Change&)>& run) {
    auto result = FileCommands::OpenResult::Cancelled;
    apply(
        tr("Open"),
        [&] {
            Change change;
            result = run(state_, change);
            return change;
        },
        false, false);
    switch (result) {
    case FileCommands::OpenResult::Cancelled:
    case FileCommands::OpenResult::NotOpened:
        // The drawing keeps its cells; the reason, if any, has been shown.
        break;
    case FileCommands::OpenResult::ReadFailed:
        // The lines read before the failure stay; the colours are not reset. The drawing
        // matches no file, so it counts as changed.
        view_->renderer().placecursor(state_.curCol, state_.curRow);
        document_.startHistory(false);
        break;
    case FileCommands::OpenResult::Read:
    case FileCommands::OpenResult::ReadInPart:
        resetState();
        document_.startHistory(true);
        break;
    }
    if (result != FileCommands::OpenResult::Cancelled &&
        result != FileCommands::OpenResult::NotOpened) {
        showReadReport(files_.readReport());
    }
    showWidth();
    facts_->followWhole();
    updateTitle();
    focusDrawing();
}

void Tform1::Save1Click() {
    selection_->putDown();
    if (files_.save(state_)) {
        document_.setClean();
        commands_->exchange.tellSaveNote();
    }
    updateTitle();
    focusDrawing();
}

void Tform1::Exit1Click() {
    close();
}

void Tform1::closeEvent(QCloseEvent* event) {
    toolHost_->commitTool(); // lettering being typed is part of the drawing to keep
    if (commands_->exchange.mayStopSending() && files_.mayDiscard(state_, document_.isModified())) {
        event->accept();
        return;
    }
    event->ignore();
    focusDrawing();
}

void Tform1::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.constFirst().isLocalFile()) {
        event->acceptProposedAction();
    }
}

void Tform1::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile()) {
        return;
    }
    event->acceptProposedAction();
    // The path's own bytes: a name that is not UTF-8 comes percent-encoded and stays itself.
    openFile(fileNameFromBytes(
        QByteArray::fromPercentEncoding(urls.constFirst().path(QUrl::FullyEncoded).toLatin1())));
}

void Tform1::chooseEncoding(EncodingChoice choice) {
    files_.setEncodingChoice(choice);
    facts_->followWhole();
}

void Tform1::updateTitle() {
    setWindowTitle(QString("%1[*] - %2").arg(files_.displayName(), ProgramTitle));
    setWindowFilePath(files_.drawingFile());
    setWindowModified(document_.isModified());
    if (reference_ != nullptr) {
        reference_->followFile(files_.drawingFile());
    }
}

} // namespace quarnasc
