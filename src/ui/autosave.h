// Autosave: while the drawing has changes not saved, a copy of it is written to the user's state
// folder every so many seconds (the setting autosave/seconds, 30 by default, 0 for none): the
// drawing as Save writes it (in UTF-8) and, beside it, the name of its file. The copy is written
// on a worker thread from a copy of the grid that shares its cells, so typing never waits for
// it; it goes when the drawing is saved (or its changes undone) and at a clean exit. Copies that
// editors no longer running left behind are what a start offers to recover.
#pragma once

#include "document/document.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <future>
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
    // Writes the copy now if the drawing has changes the copy lacks (the timer's work); waits
    // for the write, for tests.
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
    void tick();
    void waitForWrite();

    Document& document_;
    const FileCommands& files_;
    QString folder_;
    QTimer timer_;
    int interval_ = 30;
    int follower_ = -1;
    bool changed_ = false; // since the last copy
    bool copied_ = false;  // a copy of this editor's is on the disk
    std::future<void> writing_;
};

} // namespace quarnasc
