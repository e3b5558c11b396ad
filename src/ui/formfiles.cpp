// The main window's file commands: New, Open (also of a named or dropped file), Save, Save As
// and Exit, each asking before unsaved changes are dropped, and the title that shows the file.
#include "ui/mainwindow.h"
#include "ui/windowselection.h"
#include "ui/drawingview.h"
#include "ui/statusline.h"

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
        "New", [this] { return newDrawing(state_); }, false, false);
    resetState();
    files_.startNewDrawing();
    document_.startHistory(true);
    statusBar()->clearMessage();
    followWholeDrawing();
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
        "Open",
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
    followWholeDrawing();
    updateTitle();
    focusDrawing();
}

void Tform1::Save1Click() {
    selection_->putDown();
    if (files_.save(state_)) {
        document_.setClean();
    }
    updateTitle();
    focusDrawing();
}

void Tform1::SaveAs1Click() {
    selection_->putDown();
    if (files_.saveAs(state_)) {
        document_.setClean();
    }
    updateTitle();
    focusDrawing();
}

// Text for IRC limited to the sixteen colours says how many cells it wrote in another colour.
void Tform1::showColoursLimited(const QString& done) {
    const std::size_t limited = menu_.isChecked("IrcBasicColours1")
                                    ? cellsBeyondBasicColours(state_.Grid, state_.maxWidth)
                                    : 0;
    if (limited > 0) {
        statusBar()->showMessage(QString("%1 with %2 %3 in the nearest of the 16 colours")
                                     .arg(done)
                                     .arg(limited)
                                     .arg(limited == 1 ? "cell" : "cells"));
    }
}

void Tform1::SaveForIrc1Click() {
    selection_->putDown();
    std::vector<std::size_t> longRows;
    const bool saved = files_.saveForIrc(
        state_, {menu_.isChecked("IrcExplicit1"), menu_.isChecked("IrcBasicColours1")}, lineBudget_, longRows);
    if (saved) {
        showColoursLimited("Saved for IRC");
    }
    if (saved && !longRows.empty()) {
        // Said, not refused: the file is the user's to send as they like.
        files_.showWarning(
            QString("Saved for IRC. %1 %2 longer than the budget of %3 bytes, which an IRC "
                    "server may cut: %4 %5.")
                .arg(longRows.size())
                .arg(longRows.size() == 1 ? "line is" : "lines are")
                .arg(lineBudget_)
                .arg(longRows.size() == 1 ? "row" : "rows", rowNumbers(longRows)));
    }
    focusDrawing();
}

// The rows go as Save for IRC writes them, as the drawing is when the command is chosen: editing
// goes on while they are sent.
void Tform1::SendToIrc1Click() {
    selection_->putDown();
    if (ircSender_ == nullptr) {
        ircSender_ = new IrcSender(this);
        connect(ircSender_, &IrcSender::told, this,
                [this](const QString& text) { statusBar()->showMessage(text); });
        connect(ircSender_, &IrcSender::budgetKnown, this, &Tform1::setLineBudget);
    }
    ircSender_->send(
        artRows(state_.Grid, state_.maxWidth, state_.theme, menu_.isChecked("IrcBasicColours1")));
    showColoursLimited("Sending");
    focusDrawing();
}

// The picture is the drawing at the view's zoom; zoomed out, at 1x, where every cell can be read.
// A drawing made from something other than a file (the clipboard, ANSI art): shown from the
// start, unsaved, with no file name, no history and the cursor and colours where a new drawing
// has them.
void Tform1::showNewDrawing(const std::function<Change()>& make) {
    selection_->hide();
    apply("New Drawing", make, false, false);
    resetState();
    files_.startNewDrawing();
    document_.startHistory(false);
}

// ANSI art becomes a new drawing of its size, as Paste as New Drawing makes one: unsaved work
// with no file name, after the unsaved-changes question.
void Tform1::ImportAnsi1Click() {
    if (!files_.mayDiscard(state_, document_.isModified())) {
        focusDrawing();
        return;
    }
    QString name;
    const std::optional<std::string> bytes = files_.readAnsiFile(name);
    if (!bytes) {
        focusDrawing();
        return;
    }
    AnsiDrawing art;
    showNewDrawing([&] { return importAnsi(state_, *bytes, art); });
    QString said = QFileInfo(name).fileName();
    if (art.sauce.present) {
        said += ": " + QString::fromStdString(art.sauce.description());
    }
    if (!art.report.empty()) {
        said += "; " + QString::fromStdString(art.report.summary());
    }
    statusBar()->showMessage(said);
    if (art.report.rowsCut > 0 || art.report.widthCut) {
        files_.showWarning(QString("%1: imported in part; left out: %2.")
                               .arg(name, QString::fromStdString(art.report.summary())));
    }
    followWholeDrawing();
    updateTitle();
    focusDrawing();
}

void Tform1::ExportPng1Click() {
    files_.exportPicture(state_, view_->zoom().magnification());
    focusDrawing();
}

void Tform1::Exit1Click() {
    close();
}

void Tform1::closeEvent(QCloseEvent* event) {
    if ((ircSender_ == nullptr || ircSender_->mayStop()) &&
        files_.mayDiscard(state_, document_.isModified())) {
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

void Tform1::setEncodingChoice(EncodingChoice choice) {
    files_.setEncodingChoice(choice);
    followWholeDrawing();
}

void Tform1::showEncoding() {
    const bool utf8 = saveEncoding() == TextEncoding::Utf8;
    QString text = utf8 ? "UTF-8" : "Windows-1252";
    if (files_.encodingChoice() == EncodingChoice::Automatic) {
        text += " (automatic)";
    }
    statusLine_->showEncoding(text);
    const EncodingChoice choice = files_.encodingChoice();
    menu_.action(choice == EncodingChoice::Automatic ? "EncodingAutomatic1"
                 : choice == EncodingChoice::Utf8    ? "EncodingUtf81"
                                                     : "EncodingWindows12521")
        ->setChecked(true);
}

void Tform1::updateTitle() {
    setWindowTitle(QString("%1[*] - %2").arg(files_.displayName(), ProgramTitle));
    setWindowFilePath(files_.drawingFile());
    setWindowModified(document_.isModified());
}

} // namespace quarnasc
