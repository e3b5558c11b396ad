// Autosave's copies: written whole on a worker thread, found again after a crash.
#include "ui/autosave.h"

#include "codetext/encoder.h"
#include "model/change.h"
#include "ui/filecommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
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

// Whether the editor that wrote a copy still runs: a process of that number that is an editor
// (not one that took the number after a reboot) and has not ended (not a zombie its parent has
// yet to reap).
bool running(qint64 pid) {
    if (pid <= 0) {
        return false;
    }
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        // No /proc: the process table says.
        return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
    }
    // "PID (COMMAND) STATE ...": the command may hold spaces and parentheses; the state follows
    // the last ')'.
    const QByteArray line = stat.readAll();
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < open || close + 2 >= line.size()) {
        return false;
    }
    const QByteArray command = line.mid(open + 1, close - open - 1);
    return line.at(close + 2) != 'Z' && command.startsWith("quarnasc");
}

} // namespace

Autosave::Autosave(Document& document, const FileCommands& files, QString folder, QWidget* window)
    : document_(document), files_(files), folder_(std::move(folder)) {
    window->installEventFilter(this);
    follower_ = document_.follow([this](const Change& change, Origin) {
        changed_ = true;
        markStale(change);
    });
    connect(&timer_, &QTimer::timeout, this, &Autosave::keep);
    slice_.setSingleShot(true);
    connect(&slice_, &QTimer::timeout, this, &Autosave::encodeSlice);
    width_ = -1; // every row stale at the first copy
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

void Autosave::markStale(const Change& change) {
    const EditorState& state = document_.state();
    if (change.wholeDrawing || change.widthBefore != change.widthAfter ||
        change.sizeBefore != change.sizeAfter || width_ != state.maxWidth ||
        static_cast<int>(lines_.size()) != state.rows()) {
        width_ = state.maxWidth;
        lines_.assign(static_cast<std::size_t>(state.rows()), nullptr);
        stale_.assign(static_cast<std::size_t>(state.rows()), true);
        return;
    }
    for (const CellChange& cell : change.cells) {
        stale_[static_cast<std::size_t>(cell.row)] = true;
    }
}

void Autosave::keep() {
    if (!document_.isModified()) {
        // Saved, or its changes undone: nothing to recover.
        changed_ = false;
        if (copied_) {
            discard();
        }
        return;
    }
    if (!changed_ || encoding_ ||
        (writing_.valid() &&
         writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
        return;
    }
    changed_ = false;
    encoding_ = true;
    encodeSlice();
}

void Autosave::encodeSlice() {
    if (!encoding_) {
        return;
    }
    const EditorState& state = document_.state();
    if (width_ != state.maxWidth || static_cast<int>(lines_.size()) != state.rows()) {
        width_ = state.maxWidth;
        lines_.assign(static_cast<std::size_t>(state.rows()), nullptr);
        stale_.assign(static_cast<std::size_t>(state.rows()), true);
    }
    EncodeOptions options;
    options.encoding = TextEncoding::Utf8;
    QElapsedTimer spent;
    spent.start();
    constexpr int SliceMilliseconds = 4;
    for (std::size_t row = 0; row < stale_.size(); ++row) {
        if (!stale_[row]) {
            continue;
        }
        if (spent.elapsed() >= SliceMilliseconds) {
            slice_.start(0); // the rest after the events waiting
            return;
        }
        lines_[row] = std::make_shared<const std::optional<std::string>>(
            encoderow(state.Grid, width_, static_cast<int>(row), 1, width_, options));
        stale_[row] = false;
    }
    encoding_ = false;
    // The lines are shared with the worker, which only joins them: a row made again later gets
    // a line of its own.
    std::vector<std::shared_ptr<const std::optional<std::string>>> lines = lines_;
    const QString copy = copyPath();
    const QByteArray name = files_.drawingFile().toUtf8();
    const QString namePathText = namePath();
    QDir().mkpath(folder_);
    copied_ = true;
    writing_ = std::async(std::launch::async, [lines = std::move(lines), copy, name, namePathText] {
        // As Save joins them: blank rows above the last line as empty lines, none below it.
        QByteArray text;
        int blankRowsAbove = 0;
        for (const auto& line : lines) {
            if (!line->has_value()) {
                ++blankRowsAbove;
                continue;
            }
            for (; blankRowsAbove > 0; --blankRowsAbove) {
                text += "\r\n";
            }
            const std::string& bytes = **line;
            if (text.isEmpty() && bytes.starts_with("\xEF\xBB\xBF")) {
                text += "\xEF\xBB\xBF"; // a first cell's U+FEFF reads back after a mark
            }
            text.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
            text += "\r\n";
        }
        writeWhole(namePathText, name);
        writeWhole(copy, text);
    });
}

void Autosave::writeNow() {
    waitForWrite();
    changed_ = changed_ || document_.isModified();
    keep();
    while (encoding_) {
        encodeSlice();
    }
    slice_.stop();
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
        if (pid == QCoreApplication::applicationPid() || running(pid)) {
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
