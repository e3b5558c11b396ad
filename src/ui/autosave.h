// Autosave: while the drawing has changes not saved, a copy of it is written to the user's state
// folder every so many seconds (the setting autosave/seconds, 30 by default, 0 for none): the
// drawing as Save writes it (in UTF-8) and, beside it, the name of its file. Typing never waits
// for it: each row's line is kept and made again only when a change touched the row, in short
// slices between events, and a worker thread writes the lines. The copy goes when the drawing is
// saved (or its changes undone) and at a clean exit. Copies that editors no longer running left
// behind are what a start offers to recover.
#pragma once

#include "document/document.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnasc {

class FileCommands;

class Autosave : public QObject {
    Q_OBJECT

  public:
    // Copies of document's drawing (files names its file) go to folder, made when needed; the
    // copy goes as soon as window no longer shows changes (a Save). It must go before the
    // document does.
    Autosave(Document& document, const FileCommands& files, QString folder, QWidget* window);
    ~Autosave() override;

    // Seconds between copies while there are changes to keep; 0 turns autosave off.
    void setInterval(int seconds);
    int interval() const { return interval_; }
    // This editor's copy of the drawing, and the file beside it that names the drawing's file.
    QString copyPath() const;
    QString namePath() const;
    // The timer's work: starts writing the copy when the drawing has changes the copy lacks (and
    // no write is under way), or removes the copy when there are no changes to keep. Returns
    // at once.
    void keep();
    // Writes the copy now if the drawing has changes, and waits for the write (for tests).
    void writeNow();
    // Removes this editor's copy (a clean exit).
    void discard();

    // $XDG_STATE_HOME/quarnasc/recovery, or ~/.local/state/quarnasc/recovery.
    static QString defaultFolder();

    // A copy that an editor no longer running left behind.
    struct LeftBehind {
        QString copy;        // the drawing
        QString drawingFile; // the file it was opened from or saved to; empty for a new one
        QDateTime written;
    };
    // The copies in folder whose editors are gone, newest first.
    static std::vector<LeftBehind> leftBehind(const QString& folder);
    // Removes a copy and the name beside it.
    static void remove(const LeftBehind& copy);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Makes the lines of stale rows for a few milliseconds, then again later; when none is
    // stale, hands the lines to the worker.
    void encodeSlice();
    void markStale(const Change& change);
    void waitForWrite();

    Document& document_;
    const FileCommands& files_;
    QString folder_;
    QTimer timer_;
    int interval_ = 30;
    int follower_ = -1;
    bool changed_ = false;  // since the last copy
    bool copied_ = false;   // a copy of this editor's is on the disk
    bool encoding_ = false; // slices under way towards a copy
    QTimer slice_;
    // Each row's line as Save writes it (none for a blank row), and which are out of date.
    std::vector<std::shared_ptr<const std::optional<std::string>>> lines_;
    std::vector<bool> stale_;
    int width_ = 0;
    std::future<void> writing_;
};

} // namespace quarnasc
