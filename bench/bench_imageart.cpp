// Pictures into art (bench/README.md): the quality of the conversion against a naive one and
// against chafa, on pictures made here, measured on the art as the png path renders it; the time
// of quarnasc-convert image against chafa's for the same output; and the import dialog's preview
// following a slider.
#include "benchtiming.h"
#include "codetext/ansireader.h"
#include "codetext/drawingreader.h"
#include "codetext/ircpalette.h"
#include "imageart/imagereading.h"
#include "model/editorstate.h"
#include "model/gridwriter.h"
#include "model/oklab.h"
#include "picture/drawingpicture.h"
#include "ui/imageimportdialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRadialGradient>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <random>

using namespace quarnasc;

namespace {

constexpr int CellWidth = 8;
constexpr int CellHeight = 15;

// A landscape of our own making, as a photo has it: a sky in a gradient, a sun with a glow,
// hills of noise and texture, a lake of reflections.
QImage landscape(int width, int height) {
    // A new QImage holds undefined pixels, so the opaque sky has to cover the whole picture before
    // anything is blended over it.
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter p(&image);
    // The gradient ends at 60% of the height; below that the default pad spread carries its last
    // colour on, so the fill leaves no gap.
    QLinearGradient sky(0, 0, 0, height * 0.6);
    sky.setColorAt(0, QColor(40, 70, 160));
    sky.setColorAt(1, QColor(250, 190, 140));
    p.fillRect(image.rect(), sky);
    QRadialGradient sun(width * 0.7, height * 0.35, width * 0.18);
    sun.setColorAt(0, QColor(255, 250, 210));
    sun.setColorAt(0.25, QColor(255, 220, 120));
    // The last stop has zero alpha and the pad spread repeats it beyond the radius, so filling the
    // full rectangle leaves the sky outside the glow as it was.
    sun.setColorAt(1, QColor(255, 200, 120, 0));
    p.fillRect(image.rect(), sun);
    // The fixed seed gives the same hills and grain on each run of one build, so scores from
    // different runs can be compared.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> jitter(-1, 1);
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hill;
        hill.moveTo(0, height);
        // Layers go from back to front: at a height of 1000 the ridges swing around 550, 630 and
        // 710, each layer covering what lies below its ridge.
        const double base = height * (0.55 + 0.08 * layer);
        // The step is an integer division, 25 pixels at a width of 1000. The width must be at
        // least 40, or the step is zero and x does not advance.
        for (int x = 0; x <= width; x += width / 40) {
            hill.lineTo(x, base + std::sin(x * 0.01 * (layer + 1)) * height * 0.05 +
                               jitter(rng) * height * 0.01);
        }
        // The outline stops at the lower right corner; fillPath closes it to the lower left one,
        // where it began.
        hill.lineTo(width, height);
        p.fillPath(hill, QColor(30 + 30 * layer, 90 + 25 * layer, 40 + 10 * layer));
    }
    p.fillRect(QRectF(0, height * 0.8, width, height * 0.2), QColor(50, 90, 140));
    // The painter has to be done with the image before the loop below writes into its scan lines
    // directly.
    p.end();
    std::normal_distribution<double> grain(0, 10);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // One offset for all three channels changes brightness rather than hue. The clamp
            // matters because qRgb keeps 8 bits a channel: red 250 with an offset of 10 stays at
            // 255, where 260 would wrap to 4.
            const int n = static_cast<int>(grain(rng));
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return image;
}

// A drawing of flat colours and lines, as a cartoon or a logo has them.
QImage drawing(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(245, 240, 225));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At a width of 1000 the outline is about 8.3 pixels, less than the 12.5 pixels a cell has at
    // 80 columns, so a line is finer than the cell that must show it.
    p.setPen(QPen(QColor(20, 20, 20), width / 120.0));
    p.setBrush(QColor(230, 60, 50));
    p.drawEllipse(QRectF(width * 0.1, height * 0.15, width * 0.35, height * 0.45));
    p.setBrush(QColor(60, 140, 220));
    p.drawRect(QRectF(width * 0.5, height * 0.2, width * 0.38, height * 0.3));
    p.setBrush(QColor(250, 200, 40));
    p.drawPolygon(
        QPolygonF({QPointF(width * 0.2, height * 0.9), QPointF(width * 0.5, height * 0.55),
                   QPointF(width * 0.8, height * 0.9)}));
    p.setBrush(QColor(120, 70, 160));
    p.drawEllipse(QRectF(width * 0.62, height * 0.6, width * 0.18, height * 0.25));
    return image;
}

// A picture as it is reduced by area averaging to columns x rows points, in OKLab.
using Lab = OkLab<double>;

// Cuts the picture into columns x rows boxes and gives one mean colour a box, row by row. The
// length of the result depends on columns and rows alone, so a source and a rendering of another
// size can be compared point by point.
std::vector<Lab> reduced(const QImage& image, int columns, int rows) {
    // Averaged in linear light, as the eye sums light (Qt's smooth scaling averages in sRGB).
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    std::vector<Lab> out;
    // Box sizes stay fractional so that the error does not add up across the picture. 1000 pixels
    // in 80 columns are 12.5 a box: truncating the edges makes box 0 pixels 0 to 11 and box 1
    // pixels 12 to 24, and neighbours share an edge without counting a pixel twice.
    const double xs = static_cast<double>(source.width()) / columns;
    const double ys = static_cast<double>(source.height()) / rows;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            double r = 0, g = 0, b = 0, n = 0;
            for (int py = static_cast<int>(y * ys); py < static_cast<int>((y + 1) * ys); ++py) {
                const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(py));
                for (int px = static_cast<int>(x * xs); px < static_cast<int>((x + 1) * xs); ++px) {
                    r += linearFromSrgb(qRed(line[px]) / 255.0);
                    g += linearFromSrgb(qGreen(line[px]) / 255.0);
                    b += linearFromSrgb(qBlue(line[px]) / 255.0);
                    ++n;
                }
            }
            // A box holds no pixel when the picture has fewer pixels than points in a direction.
            // It still gets an entry, as a missing one would shift all later points against the
            // other picture.
            out.push_back(n > 0 ? oklabOf(LinearRgb<double>{r / n, g / n, b / n}) : Lab{});
        }
    }
    return out;
}

// Mean of the straight-line distances in OKLab, point i against point i. Both lists must come from
// the same columns and rows, and must not be empty, since the sum is divided by the count.
double meanDistance(const std::vector<Lab>& a, const std::vector<Lab>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += std::sqrt((a[i].l - b[i].l) * (a[i].l - b[i].l) +
                         (a[i].a - b[i].a) * (a[i].a - b[i].a) +
                         (a[i].b - b[i].b) * (a[i].b - b[i].b));
    }
    return sum / static_cast<double>(a.size());
}

// The art as the png path renders it, the colours as IRC clients show them.
QImage rendered(const Grid& art) {
    EditorState state;
    state.Grid = art;
    state.maxWidth = art.columns();
    state.colors = IrcClientColors;
    measureDrawingFont(state);
    return renderDrawing(state, 1);
}

// The naive conversion: the pixel at each half-block sample's centre, the nearest of the 16,
// an upper half block.
Grid naive(const QImage& image, int columns, int rows) {
    Grid grid(columns, rows);
    GridWriter writer(grid, GridWriter::Record::Unrecorded);
    // A sample is half a cell high, so there are 2 * rows of them down the picture. Adding 0.5
    // takes the middle: for 1000 pixels and 80 columns, column 0 reads pixel 6 (6.25 truncated)
    // and column 79 pixel 993, which is still inside.
    const auto at = [&](int x, int sample) {
        const QRgb c = image.pixel(static_cast<int>((x + 0.5) * image.width() / columns),
                                   static_cast<int>((sample + 0.5) * image.height() / (2 * rows)));
        return nearestBasicColour(Rgb{static_cast<std::uint8_t>(qRed(c)),
                                      static_cast<std::uint8_t>(qGreen(c)),
                                      static_cast<std::uint8_t>(qBlue(c))});
    };
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // The glyph's upper half shows the foreground and the rest the background, so the even
            // sample goes first and the odd one second. Grid columns count from 1, rows from 0.
            writer.set(x + 1, y, Cell{0x2580, at(x, 2 * y), at(x, 2 * y + 1), 0, 0});
        }
    }
    return grid;
}

// chafa's art of the picture at columns x rows, in 16 colours with block and half-block
// symbols, read as the ANSI import reads it; none when chafa is not installed.
std::optional<Grid> chafaArt(const QString& path, int columns, int rows,
                             double* seconds = nullptr) {
    const QString chafa = QStandardPaths::findExecutable("chafa");
    if (chafa.isEmpty()) {
        return std::nullopt;
    }
    QProcess process;
    QElapsedTimer clock;
    // The clock covers the process from its start to its end; collecting and parsing the output
    // below is left out of the time.
    clock.start();
    process.start(chafa, {"--format", "symbols", "--colors", "16", "--symbols", "block+half",
                          "--size", QString("%1x%2").arg(columns).arg(rows), "--stretch",
                          "--animate", "off", "--polite", "on", "--work", "9", path});
    process.waitForFinished(60000);
    if (seconds != nullptr) {
        *seconds = clock.nsecsElapsed() / 1e9;
    }
    const QByteArray out = process.readAllStandardOutput();
    AnsiOptions options;
    options.width = columns;
    AnsiDrawing art = readAnsi(std::string_view(out.constData(), out.size()), options);
    // A member of a local variable is not moved implicitly on return, so without std::move the
    // grid would be copied.
    return std::move(art.grid);
}

// Two mean OKLab distances between a picture and its art; lower is better. The first is taken at
// two points a cell, one above the other, the second at one point for each 2 x 2 cells, where
// dithered neighbours blend into one colour.
struct Score {
    double close;
    double far;
};

// Compares what the art looks like, not its cells, so art made with any glyphs is judged alike.
// Art of 80 x 40 cells is compared at 80 x 80 points up close and at 40 x 20 from afar.
Score score(const QImage& source, const Grid& art) {
    const QImage shown = rendered(art);
    const int columns = art.columns();
    const int rows = art.rows();
    return {meanDistance(reduced(source, columns, rows * 2), reduced(shown, columns, rows * 2)),
            meanDistance(reduced(source, columns / 2, rows / 2),
                         reduced(shown, columns / 2, rows / 2))};
}

void quality(const QString& name, const QImage& image, const QString& path, int columns) {
    // This one row count goes to all the converters, so that they compete with the same number of
    // cells.
    const int rows = artRows(image.width(), image.height(), columns);
    const RgbaImage pixels = rgbaOf(image);
    ImageArtOptions options;
    options.columns = columns;
    options.rows = rows;
    options.mode = ArtMode::Best;
    options.dithering = Dithering::FloydSteinberg;
    const Score ours16 = score(image, imageToArt(pixels, options));
    options.colours = ArtColours::NinetyNine;
    const Score ours99 = score(image, imageToArt(pixels, options));
    // The options are shared by the three runs and carry over, so the palette has to go back to 16
    // before the half-block run; otherwise its result would be for 99 colours.
    options.colours = ArtColours::Sixteen;
    options.mode = ArtMode::HalfBlocks;
    const Score half16 = score(image, imageToArt(pixels, options));
    const Score plain = score(image, naive(image, columns, rows));
    const std::optional<Grid> chafa = chafaArt(path, columns, rows);
    // Without chafa both distances are zero, so a chafa line of zeros below means that it did not
    // run.
    const Score theirs = chafa ? score(image, *chafa) : Score{0, 0};
    std::printf("%-10s %3d x %3d  mean OKLab distance, up close / from afar:\n", qPrintable(name),
                columns, rows);
    std::printf("  naive (nearest of 16 a sample)  %.4f / %.4f\n", plain.close, plain.far);
    std::printf("  chafa (16, block+half)          %.4f / %.4f\n", theirs.close, theirs.far);
    std::printf("  ours, half blocks, 16, fs       %.4f / %.4f\n", half16.close, half16.far);
    // The ratios compare distances: 0.06 against a naive 0.08 reads as 25% below. The chafa ratio
    // prints as 0.00 when there is no chafa score to divide by.
    std::printf("  ours, best, 16, fs              %.4f / %.4f   afar %.0f%% below naive (goal "
                ">= 25%%), %.2fx chafa (goal <= 1); close %.2fx naive (goal <= 1.1)\n",
                ours16.close, ours16.far, 100 * (1 - ours16.far / plain.far),
                theirs.far > 0 ? ours16.far / theirs.far : 0.0, ours16.close / plain.close);
    std::printf("  ours, best, 99, fs              %.4f / %.4f   (goal: below all)\n", ours99.close,
                ours99.far);
}

} // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform plugin while the application object is built, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The in-memory pictures feed our conversion and the files feed chafa. PNG is lossless, so
    // both work from the same pixels.
    const QImage pictures[] = {landscape(1000, 1000), drawing(1000, 1000)};
    const QString names[] = {"landscape", "drawing"};
    QStringList paths;
    for (int i = 0; i < 2; ++i) {
        paths << dir.filePath(names[i] + ".png");
        pictures[i].save(paths.back());
    }
    for (int i = 0; i < 2; ++i) {
        quality(names[i], pictures[i], paths[i], 80);
        quality(names[i], pictures[i], paths[i], 160);
    }

    // The time of the whole command, picture read to art written, for 200 columns.
    const int columns = 200;
    // The 1000 x 1000 here must match the size of the landscape above, whose file both programs
    // convert.
    const int rows = artRows(1000, 1000, columns);
    std::vector<double> ours;
    std::vector<double> theirs;
    // The two programs take turns within a round, so a change in the machine's load falls on both
    // rather than on one.
    for (int run = 0; run < 5; ++run) {
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        process.start(CONVERT_EXECUTABLE, {"image", paths[0], "-", "--columns",
                                           QString::number(columns), "--mode", "half"});
        process.waitForFinished(60000);
        ours.push_back(clock.nsecsElapsed() / 1e9);
        double chafa = 0;
        if (chafaArt(paths[0], columns, rows, &chafa)) {
            theirs.push_back(chafa);
        }
    }
    // With no chafa times there is nothing to compare, and the line is left out.
    if (!theirs.empty()) {
        report("image 1000 x 1000 to 200 columns vs chafa", median(ours), median(theirs), "<= 2");
    }

    // The dialog's preview following its brightness slider at 80 columns: the whole handler,
    // conversion, picture and repaint.
    ImageImportDialog dialog(nullptr, rgbaOf(pictures[0]));
    dialog.show();
    settle();
    // The lookup is by object name and gives null when no child has it, so this string must change
    // along with the dialog's name for the slider.
    auto* brightness = dialog.findChild<QSlider*>("ImageBrightness1");
    std::vector<double> steps;
    // Each pass sets a value other than the one before, because a slider emits no change signal
    // when it is set to the value it already has.
    for (int value = -20; value <= 20; ++value) {
        const auto start = Clock::now();
        brightness->setValue(value);
        settle();
        steps.push_back(seconds(Clock::now() - start));
    }
    // The slowest step is shown too, as the median would hide a single stall.
    std::printf("%-46s median %8.2f ms, slowest %8.2f ms (goal <= 100 ms)\n",
                "preview following the slider, 80 columns", median(steps) * 1e3,
                *std::max_element(steps.begin(), steps.end()) * 1e3);
    return 0;
}
