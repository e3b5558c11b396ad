// Painting against bare QPainter work, each measured in one run:
//   keystroke: one typed character, from the editor's keypressed to pixels in the kept picture,
//              against a new QPainter with setFont, setPen and drawText of one glyph into a
//              picture of the same size;
//   open:      Open of a full drawing with a colour change on every cell (read, decode and
//              paint), against 4080 x (fillRect + setPen + drawText) on one painter. Reported
//              with the picture's kept glyphs cold (a new picture each time) and warm;
//   paste:     Ctrl+V of a 100 MiB clipboard text (fetch, read and paint), against fetching those
//              bytes from the clipboard (QMimeData::data), with the peak memory each adds.
#include "benchdrawing.h"
#include "benchmemory.h"
#include "clipboard/clipboard.h"
#include "codetext/encoder.h"
#include "document/drawingfiles.h"
#include "edit/editor.h"
#include "model/gridwriter.h"
#include "picture/drawingpicture.h"
#include "picture/imagesurface.h"
#include "render/renderer.h"
#include "ui/qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include <fstream>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace quarnasc;
using Clock = std::chrono::steady_clock;

namespace {

// The picture of the window: at least 1000 x 765, as the design layout makes it.
const QSize PictureSize(1000, 765);

// Feeds a string to the drawing reader as if it were a file. It keeps a reference, so the string
// must outlive it, and its position does not go back, so each reading needs a new source.
class MemorySource : public ChunkSource {
  public:
    explicit MemorySource(const std::string& text) : text_(text) {}
    // Hands out the next piece, at most size bytes, and 0 once the text is used up: 10 bytes read
    // 4 at a time give 4, 4, 2, 0. The position stays at or below the text's size, so the
    // subtraction cannot wrap around.
    long long read(char* buffer, std::size_t size) override {
        const std::size_t n = std::min(size, text_.size() - at_);
        std::memcpy(buffer, text_.data() + at_, n);
        at_ += n;
        return static_cast<long long>(n);
    }
    std::string errorText() const override { return {}; }

  private:
    const std::string& text_;
    std::size_t at_ = 0;
};

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Takes a copy because it sorts. An even count gives the upper of the two middle values, index 30
// of 60. The list must not be empty.
double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Takes seconds and prints microseconds; a ratio above 1 means that the product is slower than the
// baseline.
void report(const char* what, double product, double baseline) {
    std::printf("%-34s product %9.2f us   baseline %9.2f us   ratio %5.2f\n", what, product * 1e6,
                baseline * 1e6, product / baseline);
}

// The window's picture as the editor paints it: measured metrics, the picture, its renderer.
struct WindowPicture {
    WindowPicture() {
        measureDrawingFont(state);
        surface.create(PictureSize, drawingFont());
    }
    // These three must stay declared ahead of the renderer: members are built in declaration
    // order, and its initializer refers to them. The constructor body runs after that, so the
    // renderer exists before the surface has its picture.
    EditorState state;
    ImageSurface surface;
    NoScrollView view;
    Renderer renderer{state, surface, view};
};

void benchKeystroke() {
    WindowPicture window;
    EditorState& state = window.state;
    Renderer& renderer = window.renderer;
    Editor editor(state);
    renderer.placecursor(1, 0);
    constexpr int Keys = 4000;
    std::vector<double> product;
    for (int i = 0; i < Keys; ++i) {
        // Typing has reached the last cell, so the cursor goes back to the first one. This happens
        // before the clock starts and does not count as a keystroke.
        if (state.curCol == state.maxWidth && state.curRow == DefaultLastRow) {
            renderer.placecursor(1, 0);
        }
        const auto start = Clock::now();
        renderer.show(editor.keypressed(static_cast<char32_t>('a' + i % 26)));
        product.push_back(seconds(Clock::now() - start));
    }

    QImage picture(PictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QFont font = drawingFont();
    // drawText takes the y of the text's baseline, not of its top, hence the ascent added to each
    // row below.
    const int ascent = QFontMetrics(font).ascent();
    std::vector<double> baseline;
    for (int i = 0; i < Keys; ++i) {
        const auto start = Clock::now();
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Walks a grid of 80 columns with cells of 8 x 15 pixels: key 85 lands in column 5 of row
        // 1, at x = 40 and y = ascent + 15. The 4000 keys fill 50 rows.
        painter.drawText(QPoint(8 * (i % 80), ascent + 15 * (i / 80 % 51)),
                         QString(QChar('a' + i % 26)));
        // Ending the painter is timed as well, since a painter for each glyph is part of what the
        // baseline measures.
        painter.end();
        baseline.push_back(seconds(Clock::now() - start));
    }
    report("keystroke (median)", median(product), median(baseline));
}

void benchOpen() {
    const std::string text = writeDrawing(fullyCodedGrid(), DefaultColumns);
    constexpr int Runs = 60;
    NoScrollView view;
    std::vector<double> cold;
    std::vector<double> warm;
    // This surface lives through all the runs and so keeps its glyphs for the warm rounds. Its
    // first round still starts without them, which the median of 60 absorbs.
    ImageSurface kept;
    kept.create(PictureSize, drawingFont());
    for (int i = 0; i < Runs; ++i) {
        // Cold and warm rounds alternate, so slow changes in the machine affect both alike.
        for (bool isCold : {true, false}) {
            EditorState state;
            measureDrawingFont(state);
            ImageSurface fresh;
            if (isCold) {
                // The new picture is made before the clock starts, so the cold time holds the
                // drawing of glyphs but not the making of the picture.
                fresh.create(PictureSize, drawingFont());
            }
            ImageSurface& surface = isCold ? fresh : kept;
            Renderer renderer(state, surface, view);
            MemorySource source(text);
            TextRead read;
            const auto start = Clock::now();
            renderer.paint(openDrawing(state, source, read));
            (isCold ? cold : warm).push_back(seconds(Clock::now() - start));
        }
    }

    EditorState state;
    measureDrawingFont(state);
    const Grid grid = fullyCodedGrid();
    QImage picture(PictureSize, QImage::Format_RGB32);
    std::vector<double> baseline;
    QFont normal = drawingFont();
    QFont bold = normal;
    bold.setBold(true);
    for (int i = 0; i < Runs; ++i) {
        const auto start = Clock::now();
        QPainter painter(&picture);
        for (int row = 0; row <= DefaultLastRow; ++row) {
            // x is added up rather than computed from the column, because bold cells may have a
            // width of their own.
            int x = 0;
            for (int col = 1; col <= DefaultColumns; ++col) {
                const Cell& cell = grid(col, row);
                const Rgb fg = PaletteColors[cell.fg];
                const Rgb bg = PaletteColors[cell.bg];
                const int width = cell.bold != 0 ? state.boldCharWidth : state.charWidth;
                painter.fillRect(QRect(x, row * state.lineHeight, width, state.lineHeight),
                                 QColor(bg.red, bg.green, bg.blue));
                painter.setFont(cell.bold != 0 ? bold : normal);
                painter.setPen(QColor(fg.red, fg.green, fg.blue));
                painter.drawText(QPoint(x, row * state.lineHeight + 12),
                                 QString(QChar(static_cast<char16_t>(cell.ch))));
                x += width;
            }
        }
        painter.end();
        baseline.push_back(seconds(Clock::now() - start));
    }
    report("open, glyphs cold (median)", median(cold), median(baseline));
    report("open, glyphs warm (median)", median(warm), median(baseline));
}

// Starts the peak resident memory afresh from the present one.
void resetPeak() {
    // The temporary stream is destroyed at the end of the statement, which flushes the write, so
    // the reset is done before the caller takes its first reading. The file belongs to Linux's
    // /proc.
    std::ofstream("/proc/self/clear_refs") << "5";
}

void benchPaste() {
    constexpr std::size_t Size = 100u * 1024 * 1024;
    const std::string drawing = writeDrawing(fullyCodedGrid(), DefaultColumns);
    std::string text;
    // The last append starts below Size and adds one drawing at most, so this reserve spares the
    // loop any reallocation.
    text.reserve(Size + drawing.size());
    while (text.size() < Size) {
        text += drawing;
    }
    // Cuts the text to exactly 100 MiB; the last drawing may end partway.
    text.resize(Size);
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // Swapping with an empty string gives the memory back, where clear() would keep the 100 MiB
    // allocated during the measurements.
    std::string().swap(text);

    constexpr int Runs = 5;
    std::vector<double> baseline;
    long baselinePeak = 0;
    for (int i = 0; i < Runs; ++i) {
        resetPeak();
        const long before = statusKiB("VmRSS:");
        const auto start = Clock::now();
        const QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data("text/plain");
        baseline.push_back(seconds(Clock::now() - start));
        // The peak less what was resident at the start is what this round added: 300 MiB before
        // and a peak of 500 count as 200. The highest round is kept, not the median.
        baselinePeak = std::max(baselinePeak, statusKiB("VmHWM:") - before);
        static_cast<void>(bytes.size());
    }

    WindowPicture window;
    EditorState& state = window.state;
    QtClipboard clipboard;
    std::vector<double> product;
    long productPeak = 0;
    for (int i = 0; i < Runs; ++i) {
        // Each paste starts from the same cell, so the rounds do equal work wherever the last one
        // left the cursor.
        state.curCol = 1;
        state.curRow = 0;
        resetPeak();
        const long before = statusKiB("VmRSS:");
        const auto start = Clock::now();
        clipboard.withText(
            [&](std::string_view pasted) { window.renderer.show(pastedata(state, pasted)); });
        product.push_back(seconds(Clock::now() - start));
        productPeak = std::max(productPeak, statusKiB("VmHWM:") - before);
    }
    report("paste of 100 MiB (median)", median(product), median(baseline));
    std::printf("%-34s product %9.1f MB   baseline %9.1f MB   text %.1f MB\n",
                "  peak memory added", productPeak / 1024.0, baselinePeak / 1024.0,
                Size / 1048576.0);
}

} // namespace

int main(int argc, char** argv) {
    // A platform given in the environment is respected, so the same program can also measure on a
    // real display. The choice must be made before the application object exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchKeystroke();
    benchOpen();
    benchPaste();
    return 0;
}
