// Large canvases in the real window (offscreen), each a ratio in one run:
//   keystroke: a typed character and a Left key in the window (the key events through the
//              handlers, the history record, the status bar and the repaint of the view) on a
//              1000 x 10000 drawing, against the same on 80 x 51;
//   open:      Open of a 1000 x 1000 fully coded drawing in the window to its first painted
//              frame, against reading the file and decoding it into a drawing without painting;
//   one line:  Open of one line of 2 GiB without a line end in the window (the warning that it
//              was opened in part answered at once) to its first frame, against reading the
//              file's bytes and counting its line ends;
//   scroll:    a screen of scrolling down at 1x (the view painted), against painting the same
//              visible cells with plain QPainter calls (fillRect, setPen, drawText per cell);
//   memory:    resident memory of the editor with an empty 1000 x 10000 drawing, against the
//              80 x 51 editor's plus 1.25 x the cells' own size (each in a process of its own).
#include "benchdrawing.h"
#include "benchmemory.h"
#include "benchtiming.h"
#include "codetext/drawingreader.h"
#include "codetext/encoder.h"
#include "document/canvas.h"
#include "picture/drawingpicture.h"
#include "ui/filecommands.h"
#include "ui/mainwindow.h"
#include "ui/paintbox.h"
#include "ui/windowcommands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace quarnasc;

namespace {

void key(QWidget* target, int code, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// A shown window with a blank drawing of the given size, the cursor in its middle.
struct Window {
    Window(int columns, int rows) {
        if (columns != DefaultColumns || rows != DefaultRows) {
            form.commands().canvas.resizeCanvasTo(columns, rows, Anchor::TopLeft);
        }
        form.show();
        settle();
        form.document().startHistory(true);
    }
    Tform1 form;
};

// Seconds per typed character and Left key, median of rounds.
double keystroke(int columns, int rows) {
    Window window(columns, rows);
    QWidget* target = window.form.surface();
    for (int i = 0; i < 40; ++i) {
        key(target, Qt::Key_PageDown);
    }
    settle();
    constexpr int Keys = 200;
    std::vector<double> rounds;
    for (int round = 0; round < 15; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < Keys; ++i) {
            key(target, Qt::Key_X, "x");
            key(target, Qt::Key_Left);
            settle();
        }
        rounds.push_back(seconds(Clock::now() - start) / Keys);
    }
    return median(rounds);
}

void benchKeystroke() {
    const double small = keystroke(DefaultColumns, DefaultRows);
    const double large = keystroke(MaxCanvasColumns, MaxCanvasRows);
    report("keystroke: 1000 x 10000 vs 80 x 51", large, small, "<= 1.1");
}

// The pixels the window paints for one typed character (paint events' areas, every widget),
// and of them the status bar's and the row marks', against the one cell a bare widget paints.
class PaintedArea : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            qint64 area = 0;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
                area += qint64{rect.width()} * rect.height();
            }
            total += area;
            const auto* widget = qobject_cast<QWidget*>(watched);
            for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
                if (w->objectName() == "StatusBar") {
                    statusBar += area;
                    break;
                }
                if (w->objectName() == "RowMarks") {
                    rowMarks += area;
                    break;
                }
            }
        }
        return false;
    }
    qint64 total = 0;
    qint64 statusBar = 0;
    qint64 rowMarks = 0;
};

void benchPaintedArea() {
    Window window(DefaultColumns, DefaultRows);
    QWidget* target = window.form.surface();
    PaintedArea painted;
    qApp->installEventFilter(&painted);
    constexpr int Keys = 50;
    for (int i = 0; i < Keys; ++i) {
        key(target, Qt::Key_X, "x");
        settle();
    }
    qApp->removeEventFilter(&painted);
    const EditorState& s = window.form.state();
    const double cell = static_cast<double>(s.charWidth) * s.lineHeight;
    std::printf("%-46s %8.0f px a key (status bar %.0f, row marks %.0f); one cell %.0f px, "
                "ratio %.1f\n",
                "pixels painted for a typed character", static_cast<double>(painted.total) / Keys,
                static_cast<double>(painted.statusBar) / Keys,
                static_cast<double>(painted.rowMarks) / Keys, cell,
                static_cast<double>(painted.total) / Keys / cell);
}

void benchOpen(const QString& folder) {
    const Grid grid = fullyCodedGrid(1000, 1000);
    EncodeOptions options;
    const std::string text = writeDrawing(grid, grid.columns(), options);
    const std::string path = (folder + "/large.txt").toStdString();
    std::ofstream(path, std::ios::binary) << text;

    std::vector<double> baseline;
    std::vector<double> product;
    for (int round = 0; round < 5; ++round) {
        auto start = Clock::now();
        std::ifstream file(path, std::ios::binary | std::ios::ate);
        std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
        file.seekg(0);
        file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        const Grid read = readDrawing(bytes);
        baseline.push_back(seconds(Clock::now() - start));
        if (!(read == grid)) {
            std::fprintf(stderr, "the drawing did not read back\n");
            std::exit(1);
        }

        Window window(DefaultColumns, DefaultRows);
        start = Clock::now();
        window.form.openFile(QString::fromStdString(path));
        window.form.surface()->repaint();
        product.push_back(seconds(Clock::now() - start));
    }
    report("open 1000 x 1000 to its first frame vs reading", median(product), median(baseline),
           "<= 2");
}

// The warning and error boxes answered at once.
struct QuietFiles : DesktopFiles {
    void showWarning(QWidget*, const QString&) override {}
    void showError(QWidget*, const QString& message) override {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::exit(1);
    }
};

void benchOneLongLine(const QString& folder) {
    constexpr long Mebibytes = 2048;
    const std::string path = (folder + "/oneline.txt").toStdString();
    {
        std::ofstream out(path, std::ios::binary);
        const std::string block(1 << 20, 'x');
        for (long i = 0; i < Mebibytes; ++i) {
            out << block;
        }
    }
    std::vector<double> baseline;
    std::vector<double> product;
    for (int round = 0; round < 3; ++round) {
        auto start = Clock::now();
        {
            std::ifstream file(path, std::ios::binary);
            std::vector<char> buffer(1 << 16);
            long ends = 0;
            while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) ||
                   file.gcount() > 0) {
                ends += std::count(buffer.data(), buffer.data() + file.gcount(), '\n');
            }
            if (ends != 0) {
                std::exit(1);
            }
        }
        baseline.push_back(seconds(Clock::now() - start));

        Window window(DefaultColumns, DefaultRows);
        window.form.files().setEnvironment(std::make_unique<QuietFiles>());
        start = Clock::now();
        window.form.openFile(QString::fromStdString(path));
        window.form.surface()->repaint();
        product.push_back(seconds(Clock::now() - start));
        if (window.form.state().Grid(MaxCanvasColumns, 0).ch != 'x') {
            std::fprintf(stderr, "the line was not read\n");
            std::exit(1);
        }
    }
    std::remove(path.c_str());
    std::printf("(one line: open %.2f s, reading and counting %.2f s)\n", median(product),
                median(baseline));
    report("open of one 2 GiB line vs reading and counting", median(product), median(baseline),
           "<= 2");
}

void benchScroll() {
    Window window(MaxCanvasColumns, 2000);
    Tform1& form = window.form;
    {
        // Every cell coded, so that the view has something to paint.
        const Grid grid = fullyCodedGrid(MaxCanvasColumns, 2000);
        QTemporaryDir folder;
        const QString path = folder.filePath("scroll.txt");
        std::ofstream(path.toStdString(), std::ios::binary)
            << writeDrawing(grid, grid.columns(), EncodeOptions{});
        form.openFile(path);
        settle();
    }
    auto* box = form.findChild<QScrollArea*>("pscrollbox");
    QScrollBar* down = box->verticalScrollBar();
    const QSize view = box->viewport()->size();
    const EditorState& state = form.state();
    const int rowsShown = view.height() / state.lineHeight + 1;
    const int columnsShown = view.width() / state.charWidth + 1;

    constexpr int Screens = 60;
    std::vector<double> product;
    for (int round = 0; round < 5; ++round) {
        down->setValue(0);
        settle();
        const auto start = Clock::now();
        for (int i = 0; i < Screens; ++i) {
            down->setValue(down->value() + down->pageStep());
            settle();
        }
        product.push_back(seconds(Clock::now() - start) / Screens);
    }

    // The same cells painted plainly into a picture of the view's size, one call set per cell.
    QImage plain(view, QImage::Format_RGB32);
    const QFont font = drawingFont();
    std::vector<double> baseline;
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < Screens; ++i) {
            QPainter painter(&plain);
            painter.setFont(font);
            const int firstRow = i * rowsShown % 1500;
            for (int row = 0; row < rowsShown; ++row) {
                for (int col = 1; col <= columnsShown; ++col) {
                    const Cell& cell = state.Grid(col, firstRow + row);
                    const QRect cellBox(QPoint((col - 1) * state.charWidth, row * state.lineHeight),
                                        QSize(state.charWidth, state.lineHeight));
                    const Rgb bg = state.colors[cell.bg];
                    const Rgb fg = state.colors[cell.fg];
                    painter.fillRect(cellBox, QColor(bg.red, bg.green, bg.blue));
                    painter.setPen(QColor(fg.red, fg.green, fg.blue));
                    painter.drawText(cellBox.bottomLeft() - QPoint(0, 3),
                                     QString::fromUcs4(&cell.ch, 1));
                }
            }
        }
        baseline.push_back(seconds(Clock::now() - start) / Screens);
    }
    report("scroll one screen vs plain QPainter of its cells", median(product), median(baseline),
           "<= 0.5");
}

// Child mode: a shown editor with an empty drawing of the given size; prints its RSS in KiB.
int residentChild(int argc, char** argv, int columns, int rows) {
    QApplication application(argc, argv);
    Window window(columns, rows);
    settle();
    std::printf("%ld\n", residentKiB());
    return 0;
}

long runResident(const char* self, const char* size) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::exit(1);
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        execl(self, self, "resident", size, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(pipeEnds[1]);
    char buffer[64] = {};
    const auto got = read(pipeEnds[0], buffer, sizeof buffer - 1);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s resident %s failed\n", self, size);
        std::exit(1);
    }
    return std::atol(buffer);
}

void benchMemory(const char* self) {
    std::vector<long> small;
    std::vector<long> large;
    for (int i = 0; i < 5; ++i) {
        small.push_back(runResident(self, "small"));
        large.push_back(runResident(self, "large"));
    }
    std::sort(small.begin(), small.end());
    std::sort(large.begin(), large.end());
    const double cellsKiB =
        static_cast<double>(MaxCanvasColumns) * MaxCanvasRows * sizeof(Cell) / 1024.0;
    const double allowed = static_cast<double>(small[2]) + 1.25 * cellsKiB;
    std::printf("%-46s editor %8.1f MB   80 x 51 %8.1f MB + 1.25 x cells %6.1f MB = %8.1f MB   "
                "ratio %5.2f (goal <= 1)\n",
                "memory: empty 1000 x 10000", large[2] / 1024.0, small[2] / 1024.0,
                cellsKiB / 1024.0, allowed / 1024.0, static_cast<double>(large[2]) / allowed);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc == 3 && std::strcmp(argv[1], "resident") == 0) {
        const bool large = std::strcmp(argv[2], "large") == 0;
        return residentChild(argc, argv, large ? MaxCanvasColumns : DefaultColumns,
                             large ? MaxCanvasRows : DefaultRows);
    }
    QApplication application(argc, argv);
    QTemporaryDir folder;
    benchKeystroke();
    benchPaintedArea();
    benchOpen(folder.path());
    benchOneLongLine(folder.path());
    benchScroll();
    benchMemory(argv[0]);
    return 0;
}
