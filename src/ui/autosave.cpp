// Autosave's copies: written whole on a worker thread, found again after a crash.
#include "ui/autosave.h"

#include "codetext/encoder.h"
#include "ui/filecommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>

namespace quarnasc {
namespace {

constexpr char CopyPrefix[] = "recovery-";

// Writes bytes to path whole or not at all.
void writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) {
        file.commit();
    }
}

bool running(qint64 pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

} // namespace

Autosave::Autosave(Document& document, const FileCommands& files, QString folder, QWidget* window)
    : document_(document), files_(files), folder_(std::move(folder)) {
    window->installEventFilter(this);
    follower_ = document_.follow([this](const Change&, Origin) { changed_ = true; });
    connect(&timer_, &QTimer::timeout, this, &Autosave::tick);
    setInterval(interval_);
}

Autosave::~Autosave() {
    document_.unfollow(follower_);
    waitForWrite();
}

bool Autosave::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ModifiedChange && copied_ &&
        !static_cast<QWidget*>(watched)->isWindowModified()) {
        discard();
    }
    return QObject::eventFilter(watched, event);
}

void Autosave::setInterval(int seconds) {
    interval_ = std::max(0, seconds);
    if (interval_ == 0) {
        timer_.stop();
        return;
    }
    timer_.start(interval_ * 1000);
}

QString Autosave::copyPath() const {
    return QDir(folder_).filePath(
        QString("%1%2.txt").arg(CopyPrefix).arg(QCoreApplication::applicationPid()));
}

QString Autosave::namePath() const {
    return QDir(folder_).filePath(
        QString("%1%2.name").arg(CopyPrefix).arg(QCoreApplication::applicationPid()));
}

void Autosave::tick() {
    if (!document_.isModified()) {
        // Saved, or its changes undone: nothing to recover.
        changed_ = false;
        if (copied_) {
            discard();
        }
        return;
    }
    if (!changed_ || (writing_.valid() &&
                      writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
        return;
    }
    changed_ = false;
    // The copy shares the drawing's cells: taking it costs nothing, and the worker encodes it
    // while editing goes on.
    const EditorState& state = document_.state();
    Grid grid = state.Grid;
    const int width = state.maxWidth;
    const QString copy = copyPath();
    const QByteArray name = files_.drawingFile().toUtf8();
    const QString namePathText = namePath();
    QDir().mkpath(folder_);
    copied_ = true;
    writing_ =
        std::async(std::launch::async, [grid = std::move(grid), width, copy, name, namePathText] {
            EncodeOptions options;
            options.encoding = TextEncoding::Utf8;
            const std::string text = writeDrawing(grid, width, options);
            writeWhole(namePathText, name);
            writeWhole(copy, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
        });
}

void Autosave::writeNow() {
    changed_ = changed_ || document_.isModified();
    tick();
    waitForWrite();
}

void Autosave::waitForWrite() {
    if (writing_.valid()) {
        writing_.wait();
    }
}

void Autosave::discard() {
    waitForWrite();
    QFile::remove(copyPath());
    QFile::remove(namePath());
    copied_ = false;
}

QString Autosave::defaultFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty()) {
        state = QDir::home().filePath(".local/state");
    }
    return QDir(state).filePath("quarnasc/recovery");
}

std::vector<Autosave::LeftBehind> Autosave::leftBehind(const QString& folder) {
    std::vector<LeftBehind> found;
    const QDir dir(folder);
    for (const QFileInfo& copy :
         dir.entryInfoList({QString(CopyPrefix) + "*.txt"}, QDir::Files, QDir::Time)) {
        const qint64 pid = copy.completeBaseName().mid(int(sizeof CopyPrefix) - 1).toLongLong();
        if (running(pid)) {
            continue;
        }
        QFile name(dir.filePath(copy.completeBaseName() + ".name"));
        QString drawingFile;
        if (name.open(QIODevice::ReadOnly)) {
            drawingFile = QString::fromUtf8(name.readAll());
        }
        found.push_back({copy.filePath(), drawingFile, copy.lastModified()});
    }
    return found;
}

void Autosave::remove(const LeftBehind& copy) {
    QFile::remove(copy.copy);
    const QFileInfo info(copy.copy);
    QFile::remove(info.dir().filePath(info.completeBaseName() + ".name"));
}

} // namespace quarnasc
