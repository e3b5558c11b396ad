// The commands that exchange art with other places (the menu table runs them by these names).
#pragma once

#include "model/change.h"
#include "ui/qtclipboard.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace quarnasc {

class IrcSender;
class Tform1;

class ExchangeCommands {
    Q_DECLARE_TR_FUNCTIONS(ExchangeCommands)

  public:
    explicit ExchangeCommands(Tform1& form);

    void SaveAs1Click();
    // What the last save changed that the user should know, in the status bar.
    void tellSaveNote();
    void SaveForIrc1Click();
    void SendToIrc1Click();
    void ExportPng1Click();
    void ExportAnsi1Click();
    void ExportHtml1Click();
    void ImportAnsi1Click();
    // File > Import Image...: a picture chosen, converted in the dialog, as a new drawing whose
    // history holds the import (one step back to the blank drawing).
    void ImportImage1Click();
    void PasteNew1Click();
    // Edit > Copy: the selected cells as text; Paste lays the clipboard's text at the cursor, or
    // at the selection's top-left cell; Paste Block lays it as a block.
    void copy();
    void paste();
    void PasteBlock1Click();
    // Opens the copy autosave kept of a drawing that was not saved, as unsaved work named after
    // drawingFile (the file it was opened from or saved to; empty for a new drawing). False when
    // the copy cannot be read.
    bool recover(const QString& copy, const QString& drawingFile);
    // Whether the window may close: no delivery under way, or the user lets it stop.
    bool mayStopSending() const;

  private:
    // After text for IRC limited to the sixteen colours: done, and how many cells that changed.
    void showColoursLimited(const QString& done);
    // A drawing made from something other than a file replaces the old one whole: unsaved,
    // with a history of its own.
    void showNewDrawing(const std::function<Change()>& make);

    void pasteAtSelection();

    Tform1& form_;
    QtClipboard clipboard_;
    IrcSender* ircSender_ = nullptr; // made at the first Send to IRC
};

} // namespace quarnasc
