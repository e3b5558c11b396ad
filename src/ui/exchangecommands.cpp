// The commands that exchange art with other places: Save As, Save for IRC, Send to IRC, Export
// PNG, Copy, Paste and Paste Block, and the new drawings from ANSI art and from the clipboard
// (unsaved, with no file name).
#include "ui/exchangecommands.h"

#include "clipboard/clipboard.h"
#include "document/drawingfiles.h"
#include "irc/artrows.h"
#include "model/gridwriter.h"
#include "ui/drawingfacts.h"
#include "ui/drawingview.h"
#include "ui/ircsender.h"
#include "ui/mainwindow.h"
#include "ui/rowlengths.h"
#include "ui/windowselection.h"

#include <QFile>
#include <QFileInfo>
#include <QStatusBar>

namespace quarnasc {

ExchangeCommands::ExchangeCommands(Tform1& form) : form_(form) {}

bool ExchangeCommands::mayStopSending() const {
    return ircSender_ == nullptr || ircSender_->mayStop();
}

void ExchangeCommands::tellSaveNote() {
    if (!form_.files_.saveNote().isEmpty()) {
        form_.statusBar()->showMessage(form_.files_.saveNote());
    }
}

void ExchangeCommands::SaveAs1Click() {
    form_.selection_->putDown();
    if (form_.files_.saveAs(form_.state_)) {
        form_.document_.setClean();
        tellSaveNote();
    }
    form_.updateTitle();
    form_.focusDrawing();
}

// Text for IRC limited to the sixteen colours says how many cells it wrote in another colour.
void ExchangeCommands::showColoursLimited(const QString& done) {
    const std::size_t limited =
        form_.menu_.isChecked("IrcBasicColours1")
            ? cellsBeyondBasicColours(form_.state_.Grid, form_.state_.maxWidth)
            : 0;
    if (limited > 0) {
        form_.statusBar()->showMessage(tr("%1 with %2 %3 in the nearest of the 16 colours")
                                           .arg(done)
                                           .arg(limited)
                                           .arg(limited == 1 ? "cell" : "cells"));
    }
}

void ExchangeCommands::SaveForIrc1Click() {
    form_.selection_->putDown();
    std::vector<std::size_t> longRows;
    const bool saved = form_.files_.saveForIrc(
        form_.state_,
        {form_.menu_.isChecked("IrcExplicit1"), form_.menu_.isChecked("IrcBasicColours1")},
        form_.facts_->lineBudget(), longRows);
    if (saved) {
        tellSaveNote();
        showColoursLimited(tr("Saved for IRC"));
    }
    if (saved && !longRows.empty()) {
        // Said, not refused: the file is the user's to send as they like.
        form_.files_.showWarning(
            tr("Saved for IRC. %1 %2 longer than the budget of %3 bytes, which an IRC "
               "server may cut: %4 %5.")
                .arg(longRows.size())
                .arg(longRows.size() == 1 ? tr("line is") : tr("lines are"))
                .arg(form_.facts_->lineBudget())
                .arg(longRows.size() == 1 ? "row" : "rows", rowNumbers(longRows)));
    }
    form_.focusDrawing();
}

// The rows go as Save for IRC writes them, as the drawing is when the command is chosen: editing
// goes on while they are sent.
void ExchangeCommands::SendToIrc1Click() {
    form_.selection_->putDown();
    if (ircSender_ == nullptr) {
        ircSender_ = new IrcSender(&form_);
        QObject::connect(ircSender_, &IrcSender::told, &form_,
                         [this](const QString& text) { form_.statusBar()->showMessage(text); });
        QObject::connect(ircSender_, &IrcSender::budgetKnown, &form_,
                         [this](std::size_t budget) { form_.facts_->setLineBudget(budget); });
    }
    ircSender_->send(artRows(form_.state_.Grid, form_.state_.maxWidth, form_.state_.theme,
                             form_.menu_.isChecked("IrcBasicColours1")));
    showColoursLimited(tr("Sending"));
    form_.focusDrawing();
}

// The picture is the drawing at the view's zoom; zoomed out, at 1x, where every cell can be read.
// A drawing made from something other than a file (the clipboard, ANSI art): shown from the
// start, unsaved, with no file name, no history and the cursor and colours where a new drawing
// has them.
void ExchangeCommands::showNewDrawing(const std::function<Change()>& make) {
    form_.selection_->hide();
    form_.apply(tr("New Drawing"), make, false, false);
    form_.resetState();
    form_.files_.startNewDrawing();
    form_.document_.startHistory(false);
}

// ANSI art becomes a new drawing of its size, as Paste as New Drawing makes one: unsaved work
// with no file name, after the unsaved-changes question.
void ExchangeCommands::ImportAnsi1Click() {
    if (!form_.files_.mayDiscard(form_.state_, form_.document_.isModified())) {
        form_.focusDrawing();
        return;
    }
    QString name;
    const std::optional<std::string> bytes = form_.files_.readAnsiFile(name);
    if (!bytes) {
        form_.focusDrawing();
        return;
    }
    AnsiDrawing art;
    showNewDrawing([&] { return importAnsi(form_.state_, *bytes, art); });
    QString said = QFileInfo(name).fileName();
    if (art.sauce.present) {
        said += ": " + QString::fromStdString(art.sauce.description());
    }
    if (!art.report.empty()) {
        said += "; " + QString::fromStdString(art.report.summary());
    }
    form_.statusBar()->showMessage(said);
    if (art.report.rowsCut > 0 || art.report.widthCut) {
        form_.files_.showWarning(tr("%1: imported in part; left out: %2.")
                                     .arg(name, QString::fromStdString(art.report.summary())));
    }
    form_.facts_->followWhole();
    form_.updateTitle();
    form_.focusDrawing();
}

bool ExchangeCommands::recover(const QString& copy, const QString& drawingFile) {
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    TextRead read;
    showNewDrawing([&] {
        TextChunkSource source(std::string_view(bytes.constData(), bytes.size()));
        return openDrawing(form_.state_, source, read);
    });
    form_.files_.adoptFile(drawingFile);
    form_.facts_->followWhole();
    form_.updateTitle();
    form_.statusBar()->showMessage(
        tr("Recovered %1 as autosave kept it: not saved yet").arg(form_.files_.displayName()));
    form_.focusDrawing();
    return true;
}

void ExchangeCommands::ExportAnsi1Click() {
    form_.selection_->putDown();
    form_.files_.exportAnsi(form_.state_);
    form_.focusDrawing();
}

void ExchangeCommands::ExportHtml1Click() {
    form_.selection_->putDown();
    form_.files_.exportWebPage(form_.state_);
    form_.focusDrawing();
}

void ExchangeCommands::ExportPng1Click() {
    form_.files_.exportPicture(form_.state_, form_.view_->zoom().magnification());
    form_.focusDrawing();
}

// A new drawing sized to the clipboard's art, as Open sizes one to a file; like New, it asks
// first about unsaved changes. It is unsaved work from the start.
void ExchangeCommands::PasteNew1Click() {
    if (!form_.files_.mayDiscard(form_.state_, form_.document_.isModified())) {
        form_.focusDrawing();
        return;
    }
    std::string art;
    if (!clipboard_.withText([&](std::string_view text) { art = text; })) {
        form_.focusDrawing();
        return;
    }
    TextRead read;
    showNewDrawing([&] {
        TextChunkSource source(art);
        return openDrawing(form_.state_, source, read);
    });
    form_.showReadReport(read.report);
    if (read.report.leftTextOut()) {
        form_.files_.showWarning(tr("The clipboard's art is larger than a drawing holds (%1 "
                                    "columns, %2 rows); left out: %3.")
                                     .arg(MaxCanvasColumns)
                                     .arg(MaxCanvasRows)
                                     .arg(QString::fromStdString(read.report.leftOut())));
    }
    form_.facts_->followWhole();
    form_.updateTitle();
    form_.focusDrawing();
}

void ExchangeCommands::copy() {
    form_.selection_->putDown();
    if (const auto range = form_.selection_->range()) {
        clipboard_.setText(copyCells(form_.state_, *range));
    }
}

void ExchangeCommands::pasteAtSelection() {
    // With a selection showing, the paste goes to its top-left cell.
    form_.selection_->putDown();
    if (const auto range = form_.selection_->range()) {
        form_.state_.curCol = range->first;
        form_.state_.curRow = range->top;
    }
}

void ExchangeCommands::paste() {
    form_.document_.breakTyping();
    pasteAtSelection();
    form_.apply(tr("Paste"), [this] {
        ReadReport report;
        Change change;
        if (clipboard_.withText([&](std::string_view text) {
                change = quarnasc::pastedata(form_.state_, text, &report,
                                             form_.state_.toolOptions.transparentBlanks);
            })) {
            form_.showReadReport(report);
            return change;
        }
        return ChangeRecorder(form_.state_).finish();
    });
}

void ExchangeCommands::PasteBlock1Click() {
    pasteAtSelection();
    ReadReport report;
    bool pasted = false;
    form_.apply(tr("Paste Block"), [&] {
        Change change = ChangeRecorder(form_.state_).finish();
        pasted = clipboard_.withText([&](std::string_view text) {
            change = quarnasc::pasteBlock(form_.state_, text, &report,
                                          form_.state_.toolOptions.transparentBlanks);
        });
        return change;
    });
    if (pasted) {
        form_.showReadReport(report);
    }
}

} // namespace quarnasc
