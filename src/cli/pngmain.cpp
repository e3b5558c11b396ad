// quarnasc-png FILE OUT.png SCALE THEME PALETTE: the rendering behind `quarnasc-convert png`, run
// by the converter in its place with arguments it has checked. It draws the drawing as the editor
// shows it, with the editor's own painting code, each pixel SCALE x SCALE, Default colours as THEME
// (light or dark) shows them, the sixteen colours from PALETTE (classic or irc).
#include "cli/filereading.h"
#include "cli/printable.h"
#include "model/editorstate.h"
#include "picture/drawingpicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    using namespace quarnasc;
    if (argc != 6) {
        std::fprintf(stderr, "quarnasc-png: run by quarnasc-convert png\n");
        return 2;
    }
    const std::string path = argv[1];
    std::string error;
    TextRead read;
    const auto grid = readDrawingFile(path, read, error);
    if (!grid) {
        std::fprintf(stderr, "quarnasc-convert: %s\n", printable(error).c_str());
        return 1;
    }
    // Fonts need a platform; none is shown, so none needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int appArgc = 1;
    QGuiApplication application(appArgc, argv);
    EditorState state;
    state.Grid = *grid;
    state.maxWidth = grid->columns();
    measureDrawingFont(state);
    state.theme = std::string(argv[4]) == "dark" ? ClientTheme::Dark : ClientTheme::Light;
    state.colors = paletteColors(std::string(argv[5]) == "irc" ? PaletteChoice::IrcClients
                                                               : PaletteChoice::Classic);
    const int scale = std::atoi(argv[3]);
    const QImage picture = renderDrawing(state, scale);
    if (picture.isNull()) {
        const QSize size = drawingPictureSize(state, scale);
        // At the smallest scale there is nothing smaller to suggest.
        std::fprintf(stderr,
                     "quarnasc-convert: the picture would be %d x %d pixels, more than the "
                     "%lld allowed; %s\n",
                     size.width(), size.height(), static_cast<long long>(MaxPicturePixels),
                     scale > 1 ? "use a smaller --scale"
                               : "the drawing is too large for one picture even at --scale 1");
        return 2;
    }
    // Made in memory, then written as the editor saves: never over a device or a folder, the
    // old file kept until the whole picture is on the disk, a full disk reported.
    const QString out = QString::fromLocal8Bit(argv[2]);
    const bool toStandardOutput = out == "-";
    const QFileInfo target(out);
    if (!toStandardOutput && target.exists() && !target.isFile()) {
        std::fprintf(stderr, "quarnasc-convert: %s: not a regular file\n",
                     printable(argv[2]).c_str());
        return 1;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) {
        std::fprintf(stderr, "quarnasc-convert: %s: %s\n", printable(argv[2]).c_str(),
                     writer.errorString().toLocal8Bit().constData());
        return 1;
    }
    if (toStandardOutput) {
        // "-": the picture goes to standard output, for a pipe.
        if (std::fwrite(png.constData(), 1, static_cast<std::size_t>(png.size()), stdout) !=
                static_cast<std::size_t>(png.size()) ||
            std::fflush(stdout) != 0) {
            std::fprintf(stderr, "quarnasc-convert: standard output: %s\n", std::strerror(errno));
            return 1;
        }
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
        std::fprintf(stderr, "quarnasc-convert: %s: %s\n", printable(argv[2]).c_str(),
                     failure.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
