// quarnasc-image IN OUT COLUMNS MODE COLOURS DITHER: the conversion behind `quarnasc-convert
// image`, run by the converter in its place with arguments it has checked. It reads the picture
// with Qt's image plugins and writes the art as the editor saves it (OUT - is standard output).
#include "cli/printable.h"
#include "codetext/encoder.h"
#include "imageart/imagereading.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace quarnasc;

namespace {

// Says message; exit status 1 (a file could not be read or written) or 2 (bad input).
int fail(const QString& message, int status = 1) {
    std::fprintf(stderr, "quarnasc-convert: %s\n", printable(message.toStdString()).c_str());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    // The image plugins are found through an application object; no platform is needed.
    int appArgc = 1;
    QCoreApplication app(appArgc, argv);
    if (argc != 7) {
        return fail("quarnasc-image is run by quarnasc-convert image", 2);
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    ImageArtOptions options;
    options.columns = std::atoi(argv[3]);
    const std::string mode = argv[4];
    options.mode = mode == "full"    ? ArtMode::FullBlocks
                   : mode == "shade" ? ArtMode::Shading
                   : mode == "best"  ? ArtMode::Best
                                     : ArtMode::HalfBlocks;
    const std::string colours = argv[5];
    options.colours = colours == "99"           ? ArtColours::NinetyNine
                      : colours == "16+default" ? ArtColours::SixteenAndDefault
                                                : ArtColours::Sixteen;
    const std::string dither = argv[6];
    options.dithering = dither == "none"      ? Dithering::None
                        : dither == "ordered" ? Dithering::Ordered
                                              : Dithering::FloydSteinberg;
    QString error;
    bool badInput = false;
    const std::optional<RgbaImage> image = readImage(in, error, badInput);
    if (!image) {
        return fail(error, badInput ? 2 : 1);
    }
    const Grid art = imageToArt(*image, options);
    EncodeOptions encode;
    encode.encoding = saveEncoding(art, art.columns(), EncodingChoice::Automatic);
    const std::string text = writeDrawing(art, art.columns(), encode);
    if (out == "-") {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
            std::fflush(stdout) != 0) {
            return fail("standard output could not be written");
        }
        return 0;
    }
    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        return fail(out + ": " + file.errorString());
    }
    return 0;
}
