// Reading a chosen file into the drawing, saving it safely, and the question before unsaved
// changes are dropped (the dialogs and boxes they use are in desktopfiles.cpp).
#include "ui/filecommands.h"

#include "codetext/ansireader.h"
#include "codetext/encoder.h"
#include "document/drawingfiles.h"
#include "imageart/imagereading.h"
#include "ui/filenames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quarnasc {
namespace {

// An opened device as the source that the shared Open reads.
class DeviceSource : public ChunkSource {
  public:
    explicit DeviceSource(QIODevice& device) : device_(device) {}
    long long read(char* buffer, std::size_t size) override {
        return device_.read(buffer, static_cast<qint64>(size));
    }
    std::string errorText() const override { return device_.errorString().toStdString(); }

  private:
    QIODevice& device_;
};

// A file's mode, owner and group (when it exists), to be given to the file that replaces it.
struct FileOwnership {
    bool existed = false;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;

    static FileOwnership of(const QString& name) {
        FileOwnership kept;
        struct stat status {};
        if (::stat(QFile::encodeName(name).constData(), &status) == 0) {
            kept.existed = true;
            kept.mode = status.st_mode & 07777;
            kept.owner = status.st_uid;
            kept.group = status.st_gid;
        }
        return kept;
    }

    // A read-only file stays read-only; the owner and group go back where this user may give
    // them (root may; anyone else keeps the file as theirs when refused).
    void keepIn(const QString& name) const {
        if (!existed) {
            return; // a new file takes the usual mode
        }
        const QByteArray path = QFile::encodeName(name);
        struct stat now {};
        if (::stat(path.constData(), &now) == 0 && (now.st_uid != owner || now.st_gid != group)) {
            if (::chown(path.constData(), owner, group) != 0) {
                // Refused: the file stays this user's, as said above.
            }
        }
        // The mode bits themselves: Qt's permissions read what this user may do, and root may
        // write any file.
        static_cast<void>(::chmod(path.constData(), mode));
    }
};

} // namespace

FileCommands::FileCommands(QWidget* window)
    : window_(window), environment_(std::make_unique<DesktopFiles>()) {}

FileCommands::~FileCommands() = default;

void FileCommands::setEnvironment(std::unique_ptr<FileEnvironment> environment) {
    environment_ = std::move(environment);
}

QString FileCommands::displayName() const {
    return drawingFile_.isEmpty() ? tr("Untitled") : QFileInfo(drawingFile_).fileName();
}

void FileCommands::showWarning(const QString& message) {
    environment_->showWarning(window_, message);
}

void FileCommands::showError(const QString& name, const QString& reason) {
    environment_->showError(window_, QString("%1: %2").arg(shownFileName(name), reason));
}

FileCommands::OpenResult FileCommands::open(EditorState& state, Change& change) {
    rememberedFileName_.clear();
    rememberedFileName_ = environment_->chooseOpenFile(window_, rememberedFileName_);
    if (rememberedFileName_.isEmpty()) {
        return OpenResult::Cancelled;
    }
    return openNamed(rememberedFileName_, state, change);
}

std::unique_ptr<QIODevice> FileCommands::openToRead(const QString& name) {
    if (const auto bytes = keptFileBytes(name)) {
        return openBytesToRead(name, *bytes);
    }
    // A device or a pipe would block the window or never end: refused before it is opened.
    const QFileInfo info(name);
    if (info.exists() && !info.isFile()) {
        showError(name, tr("not a regular file"));
        return nullptr;
    }
    std::unique_ptr<QIODevice> file = environment_->fileToRead(name);
    if (!file->open(QIODevice::ReadOnly)) {
        showError(name, file->errorString());
        return nullptr;
    }
    return file;
}

std::unique_ptr<QIODevice> FileCommands::openBytesToRead(const QString& name,
                                                         const QByteArray& path) {
    const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        const int error = errno;
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        showError(name, QString::fromLocal8Bit(std::strerror(error)));
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        showError(name, tr("not a regular file"));
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    return file;
}

FileCommands::OpenResult FileCommands::openNamed(const QString& name, EditorState& state,
                                                 Change& change) {
    rememberedFileName_ = name;
    const QFileInfo info(name);
    const std::unique_ptr<QIODevice> file = openToRead(name);
    if (!file) {
        return OpenResult::NotOpened;
    }
    DeviceSource source(*file);
    TextRead read;
    // A read that takes more than half a second shows how far it is, and Cancel stops it: the
    // drawing stays as it was.
    std::unique_ptr<QProgressDialog> progress;
    QElapsedTimer clock;
    clock.start();
    const qint64 size = file->size();
    change = openDrawing(state, source, read, [&](CanvasSize) {
        if (!progress && clock.elapsed() >= 500) {
            progress = std::make_unique<QProgressDialog>(
                tr("Opening %1...").arg(shownFileName(name)), tr("Cancel"), 0, 1000, window_);
            progress->setObjectName("OpenProgress");
            progress->setWindowTitle(tr("Open"));
            progress->setWindowModality(Qt::WindowModal);
            progress->setMinimumDuration(0);
        }
        if (!progress) {
            return true;
        }
        // Modal, the dialog takes its events (Cancel among them) as its value is set.
        progress->setValue(size > 0 ? static_cast<int>(file->pos() * 1000 / size) : 0);
        return !progress->wasCanceled();
    });
    if (read.stopped) {
        return OpenResult::Cancelled;
    }
    readReport_ = read.report;
    encodingChoice_ = choiceAfterReading(read.encoding);
    if (read.error) {
        // The drawing holds only part of the file: it must not be saved over it unasked.
        drawingFile_.clear();
        showError(name, QString::fromStdString(*read.error));
        return OpenResult::ReadFailed;
    }
    if (read.report.leftTextOut()) {
        // Saving the part over the file would destroy what was left out: the drawing forgets
        // the file, so that Save asks for a name (starting in the file's folder).
        drawingFile_.clear();
        const QString message =
            tr("%1: opened in part. A drawing holds at most %2 columns and %3 rows; left "
               "out: %4.\n\nThe drawing is no longer tied to the file: Save asks for a new "
               "name, so that the file keeps what was left out.")
                .arg(shownFileName(name))
                .arg(MaxCanvasColumns)
                .arg(MaxCanvasRows)
                .arg(QString::fromStdString(read.report.leftOut()));
        rememberedFileName_ = info.absolutePath() + '/';
        environment_->showWarning(window_, message);
        return OpenResult::ReadInPart;
    }
    if (keptFileBytes(name)) {
        // Qt's save file cannot name the file, and a name it can would be another file: the
        // drawing is not tied to it, so that Save asks for a name and the file stays as it is.
        drawingFile_.clear();
        rememberedFileName_ = shownFileName(name);
        environment_->showWarning(
            window_, tr("%1: opened. Its name is not UTF-8, which this program cannot save "
                        "under: Save asks for a name, and the file stays as it is.")
                         .arg(shownFileName(name)));
        return OpenResult::Read;
    }
    drawingFile_ = name;
    return OpenResult::Read;
}

std::optional<std::string> FileCommands::readAnsiFile(QString& name) {
    name = environment_->chooseAnsiFile(window_);
    if (name.isEmpty()) {
        return std::nullopt;
    }
    const std::unique_ptr<QIODevice> file = openToRead(name);
    if (!file) {
        return std::nullopt;
    }
    const QByteArray bytes = file->read(static_cast<qint64>(MaxAnsiBytes) + 1);
    if (bytes.size() > static_cast<qsizetype>(MaxAnsiBytes)) {
        showError(name, tr("more than 64 MiB; ANSI art is far smaller"));
        return std::nullopt;
    }
    return bytes.toStdString();
}

std::optional<RgbaImage> FileCommands::readImageFile(QString& name) {
    name = environment_->chooseImageFile(window_);
    if (name.isEmpty()) {
        return std::nullopt;
    }
    QString error;
    bool badInput = false;
    std::optional<RgbaImage> image = readImage(name, error, badInput);
    if (!image) {
        environment_->showError(window_, error);
    }
    return image;
}

bool FileCommands::save(const EditorState& state) {
    if (drawingFile_.isEmpty()) {
        return saveAs(state);
    }
    return writeTo(drawingFile_, state);
}

bool FileCommands::saveAs(const EditorState& state) {
    const QString name = environment_->chooseSaveFile(window_, rememberedFileName_);
    if (name.isEmpty()) {
        return false;
    }
    rememberedFileName_ = name;
    if (!writeTo(name, state)) {
        return false;
    }
    drawingFile_ = name;
    return true;
}

bool FileCommands::saveForIrc(const EditorState& state, const IrcTextChoices& choices,
                              std::size_t budget, std::vector<std::size_t>& longRows) {
    // NAME-irc.txt beside the drawing's file (or the last one named), never the file itself.
    const QFileInfo drawing(drawingFile_.isEmpty() ? rememberedFileName_ : drawingFile_);
    const QString base =
        drawing.fileName().isEmpty() ? QString("untitled") : drawing.completeBaseName();
    const QString proposed = drawing.fileName().isEmpty()
                                 ? base + "-irc.txt"
                                 : drawing.dir().filePath(base + "-irc.txt");
    const QString name = environment_->chooseIrcFile(window_, proposed);
    if (name.isEmpty()) {
        return false;
    }
    longRows.clear();
    std::size_t row = 0;
    return writeTo(name, state,
                   EncodeOptions{true, choices.explicitColours, state.theme,
                                 TextEncoding::Windows1252, choices.basicColoursOnly},
                   [&](std::string_view line) {
                       if (line.size() > budget) {
                           longRows.push_back(row);
                       }
                       ++row;
                   });
}

bool FileCommands::writeTo(const QString& name, const EditorState& state, EncodeOptions options,
                           const std::function<void(std::string_view line)>& written) {
    options.encoding = saveEncoding(state);
    saveNote_.clear();
    if (options.encoding == TextEncoding::Windows1252) {
        // Only a forced Windows-1252 can meet a character it lacks; nothing is replaced.
        if (const auto lacking = windows1252Lacks(state.Grid, state.maxWidth)) {
            showError(name, QString::fromStdString(*lacking) +
                                tr("; choose File > Encoding > UTF-8 or Automatic to save it"));
            return false;
        }
    }
    QString note;
    if (options.encoding == TextEncoding::Utf8) {
        if (const auto replaced = utf8Replaces(state.Grid, state.maxWidth)) {
            const auto why = windows1252Lacks(state.Grid, state.maxWidth);
            note =
                tr("Saved in UTF-8 (%1): %2, written as U+FFFD")
                    .arg(why ? QString::fromStdString(*why) : tr("File > Encoding asks for UTF-8"),
                         QString::fromStdString(*replaced));
        }
    }
    if (!writeLines(name, state, options, written)) {
        return false;
    }
    // Saved all the same (the work must not be lost), and said: in the status bar each time, in
    // a box the first time.
    saveNote_ = note;
    if (!note.isEmpty() && !toldReplacement_) {
        toldReplacement_ = true;
        environment_->showWarning(window_, note + ".");
    }
    return true;
}

bool FileCommands::writeLines(const QString& name, const EditorState& state,
                              const EncodeOptions& options,
                              const std::function<void(std::string_view line)>& written) {
    return writeFile(name, [&](const WriteLine& writeLine) {
        return writeDrawingLines(
            state.Grid, state.maxWidth,
            [&](std::string_view line) {
                if (written) {
                    std::string_view text = line;
                    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
                        text.remove_suffix(1);
                    }
                    written(text);
                }
                return writeLine(QByteArray(line.data(), static_cast<qsizetype>(line.size())));
            },
            options);
    });
}

bool FileCommands::writeFile(const QString& name,
                             const std::function<bool(const WriteLine&)>& content) {
    // A device, a pipe or a folder, or a link to one, must never be replaced by a file.
    const QFileInfo target(name);
    if (target.exists() && !target.isFile()) {
        showError(name, tr("not a regular file"));
        return false;
    }
    // Read before the old file goes: the new one keeps its mode and owner.
    const FileOwnership old = FileOwnership::of(name);
    QSaveFile file(name);
    QString error;
    qint64 expected = 0;
    bool written = file.open(QIODevice::WriteOnly);
    if (!written) {
        error = file.errorString();
    }
    if (written) {
        written = content([&](const QByteArray& bytes) {
            expected += bytes.size();
            return environment_->writeLine(file, bytes, error);
        });
    }
    // Written lines may wait in a buffer: a full disk shows when they go out, and commit() does
    // not always report it, so they go out first and the size is checked.
    if (written && !environment_->flush(file, error)) {
        written = false;
    }
    if (written && file.size() != expected) {
        written = false;
        error = tr("only %1 of %2 bytes were written").arg(file.size()).arg(expected);
    }
    if (written && !file.commit()) {
        written = false;
        error = file.errorString();
    }
    if (!written) {
        file.cancelWriting();
        showError(name, error);
        return false;
    }
    old.keepIn(name);
    return true;
}

bool FileCommands::mayDiscard(const EditorState& state, bool modified) {
    if (!modified) {
        return true;
    }
    switch (environment_->askToSaveChanges(window_, displayName())) {
    case FileEnvironment::Answer::Save:
        return save(state);
    case FileEnvironment::Answer::Discard:
        return true;
    case FileEnvironment::Answer::Cancel:
        break;
    }
    return false;
}

} // namespace quarnasc
