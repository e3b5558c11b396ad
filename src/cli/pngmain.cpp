// quarnasc-png FILE OUT.png SCALE THEME: the rendering behind `quarnasc-convert png`, run by the
// converter in its place with arguments it has checked. It draws the drawing as the editor shows
// it, with the editor's own painting code, each pixel SCALE x SCALE, Default colours as THEME
// (light or dark) shows them.
#include "cli/filereading.h"
#include "model/editorstate.h"
#include "picture/drawingpicture.h"

#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    using namespace quarnasc;
    if (argc != 5) {
        std::fprintf(stderr, "quarnasc-png: run by quarnasc-convert png\n");
        return 2;
    }
    const std::string path = argv[1];
    std::string error;
    TextRead read;
    const auto grid = readDrawingFile(path, read, error);
    if (!grid) {
        std::fprintf(stderr, "quarnasc-convert: %s\n", error.c_str());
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
    const int scale = std::atoi(argv[3]);
    const QImage picture = renderDrawing(state, scale);
    if (picture.isNull()) {
        const QSize size = drawingPictureSize(state, scale);
        std::fprintf(stderr,
                     "quarnasc-convert: the picture would be %d x %d pixels, more than the "
                     "%lld allowed; use a smaller --scale\n",
                     size.width(), size.height(), static_cast<long long>(MaxPicturePixels));
        return 2;
    }
    QImageWriter file(QString::fromLocal8Bit(argv[2]), "png");
    if (!file.write(picture)) {
        std::fprintf(stderr, "quarnasc-convert: %s: %s\n", argv[2],
                     file.errorString().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
