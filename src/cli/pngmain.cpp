// quarnasc-png FILE OUT.png SCALE THEME PALETTE: the rendering behind `quarnasc-convert png`, run
// by the converter in its place with arguments it has checked. It draws the drawing as the editor
// shows it, with the editor's own painting code, each pixel SCALE x SCALE, Default colours as THEME
// (light or dark) shows them, the sixteen colours from PALETTE (classic or irc).
#include "cli/filereading.h"
#include "cli/printable.h"
#include "model/editorstate.h"
#include "picture/drawingpicture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// What a long job has done, on standard error for a person watching a terminal: nothing for a
// job done within half a second, nor where standard error is not a terminal (a script's log).
class Progress {
  public:
    Progress() : terminal_(isatty(STDERR_FILENO) != 0) { clock_.start(); }
    ~Progress() { close(false); }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Told at most ten times a second, and only what changed.
    void tell(const std::string& what) {
        const qint64 now = clock_.elapsed();
        if (!terminal_ || now < 500 || what == last_ || (told_ && now - lastTime_ < 100)) {
            return;
        }
        last_ = what;
        lastTime_ = now;
        // Back to the line's start, the new words, the rest of the old ones erased.
        std::fprintf(stderr, "\rquarnasc-convert: %s\x1b[K", what.c_str());
        std::fflush(stderr);
        told_ = true;
    }

    // Ends the line told: with "done" after a job done, erased before a message of trouble.
    void close(bool done) {
        if (told_) {
            std::fputs(done ? " done\n" : "\r\x1b[K", stderr);
            std::fflush(stderr);
            told_ = false;
        }
    }

  private:
    bool terminal_;
    bool told_ = false;
    std::string last_;
    qint64 lastTime_ = 0;
    QElapsedTimer clock_;
};

// The PNG made in memory, telling progress what has been written as the compression goes on.
class TellingBuffer : public QBuffer {
  public:
    TellingBuffer(QByteArray* bytes, Progress& progress) : QBuffer(bytes), progress_(progress) {}

  protected:
    qint64 writeData(const char* data, qint64 size) override {
        const qint64 written = QBuffer::writeData(data, size);
        progress_.tell("writing the PNG: " + std::to_string(buffer().size() >> 10) + " KiB");
        return written;
    }

  private:
    Progress& progress_;
};

// Why the picture cannot be made: its size and the advice that fits the scale (at the smallest
// there is nothing smaller to suggest).
int refuseTooLarge(QSize size, int scale, bool atLeast) {
    std::fprintf(stderr,
                 "quarnasc-convert: the picture would be %s%d x %d pixels, more than the "
                 "%lld allowed; %s\n",
                 atLeast ? "at least " : "", size.width(), size.height(),
                 static_cast<long long>(quarnasc::MaxPicturePixels),
                 scale > 1 ? "use a smaller --scale"
                           : "the drawing is too large for one picture even at --scale 1");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using namespace quarnasc;
    if (argc != 6) {
        std::fprintf(stderr, "quarnasc-png: run by quarnasc-convert png\n");
        return 2;
    }
    // Fonts need a platform; none is shown, so none needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int appArgc = 1;
    QGuiApplication application(appArgc, argv);
    EditorState state;
    measureDrawingFont(state);
    const int scale = std::atoi(argv[3]);
    Progress progress;

    // The picture is at least as wide as the drawing's columns of its narrowest characters and
    // as high as its rows: once the text read makes that too large, the rest is not read.
    const auto leastPicture = [&](CanvasSize size) {
        const int narrowest = std::min(state.charWidth, state.boldCharWidth);
        return QSize(size.columns * narrowest, size.rows * state.lineHeight) * scale;
    };
    const auto fits = [](QSize size) {
        return static_cast<qint64>(size.width()) * size.height() <= MaxPicturePixels;
    };
    std::optional<QSize> tooLarge;
    const std::string path = argv[1];
    std::string error;
    TextRead read;
    const auto grid = readDrawingFile(path, read, error, [&](CanvasSize size) {
        if (!fits(leastPicture(size))) {
            tooLarge = leastPicture(size);
            return false;
        }
        progress.tell("reading: " + std::to_string(size.rows) + " rows");
        return true;
    });
    if (tooLarge) {
        progress.close(false);
        return refuseTooLarge(*tooLarge, scale, true);
    }
    if (!grid) {
        progress.close(false);
        std::fprintf(stderr, "quarnasc-convert: %s\n", printable(error).c_str());
        return 1;
    }
    state.Grid = *grid;
    state.maxWidth = grid->columns();
    state.theme = std::string(argv[4]) == "dark" ? ClientTheme::Dark : ClientTheme::Light;
    state.colors = paletteColors(std::string(argv[5]) == "irc" ? PaletteChoice::IrcClients
                                                               : PaletteChoice::Classic);
    const QImage picture = renderDrawing(state, scale, [&](int done, int rows) {
        progress.tell("painting: " + std::to_string(done) + " of " + std::to_string(rows) +
                      " rows");
    });
    if (picture.isNull()) {
        progress.close(false);
        return refuseTooLarge(drawingPictureSize(state, scale), scale, false);
    }
    // Made in memory, then written as the editor saves: never over a device or a folder, the
    // old file kept until the whole picture is on the disk, a full disk reported.
    const QString out = QString::fromLocal8Bit(argv[2]);
    const bool toStandardOutput = out == "-";
    const QFileInfo target(out);
    if (!toStandardOutput && target.exists() && !target.isFile()) {
        progress.close(false);
        std::fprintf(stderr, "quarnasc-convert: %s: not a regular file\n",
                     printable(argv[2]).c_str());
        return 1;
    }
    QByteArray png;
    TellingBuffer buffer(&png, progress);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) {
        progress.close(false);
        std::fprintf(stderr, "quarnasc-convert: %s: %s\n", printable(argv[2]).c_str(),
                     writer.errorString().toLocal8Bit().constData());
        return 1;
    }
    if (toStandardOutput) {
        // "-": the picture goes to standard output, for a pipe.
        if (std::fwrite(png.constData(), 1, static_cast<std::size_t>(png.size()), stdout) !=
                static_cast<std::size_t>(png.size()) ||
            std::fflush(stdout) != 0) {
            progress.close(false);
            std::fprintf(stderr, "quarnasc-convert: standard output: %s\n", std::strerror(errno));
            return 1;
        }
        progress.close(true);
        return 0;
    }
    QSaveFile file(out);
    QString failure;
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.flush()) {
        failure = file.errorString();
    } else if (file.size() != png.size()) {
        failure = QString("only %1 of %2 bytes were written").arg(file.size()).arg(png.size());
    } else if (!file.commit()) {
        failure = file.errorString();
    }
    if (!failure.isEmpty()) {
        progress.close(false);
        std::fprintf(stderr, "quarnasc-convert: %s: %s\n", printable(argv[2]).c_str(),
                     failure.toLocal8Bit().constData());
        return 1;
    }
    progress.close(true);
    return 0;
}
