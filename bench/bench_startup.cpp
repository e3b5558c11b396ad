// Start-up of the editor against a bare window, each in a fresh process: from exec to the first
// frame of the window, and the peak resident memory. The bare window is a QMainWindow with the
// same menus, size and title and nothing else. Run without arguments; the processes it starts
// run it again with "editor" or "bare".
#include "ui/formdesign.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Leaves the process at once when the first paint of the window has gone out.
class FirstFrame : public QObject {
  public:
    // The window is used for comparison and is not owned.
    explicit FirstFrame(QWidget* window) : window_(window) {}

  protected:
    // Installed on the application, this sees the events of all its objects, so it first checks
    // for a widget and then for one inside the window; a child's paint counts too.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_ && !seen_) {
            seen_ = true;
            // The filter runs before the widget has handled its paint. The zero timer puts the
            // exit off until control is back in the event loop, and _Exit skips destructors, so
            // closing down is not part of the time.
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        // Letting the event through is needed for the frame to be painted at all.
        return false;
    }

  private:
    QWidget* window_;
    bool seen_ = false;
};

int runWindow(bool editor, int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("QuarnAsc");
    QApplication::setOrganizationName("QuarnAsc");
    // Not deleted here: the process normally ends through FirstFrame, without unwinding this
    // function.
    QWidget* window = nullptr;
    if (editor) {
        window = new quarnasc::Tform1;
    } else {
        auto* bare = new QMainWindow;
        for (const char* name : {"File", "&Edit", "&View"}) {
            QMenu* menu = bare->menuBar()->addMenu(name);
            for (int i = 0; i < 8; ++i) {
                menu->addAction(QString("Item %1").arg(i));
            }
        }
        bare->menuBar()->addAction("&Help");
        bare->menuBar()->addAction("&About");
        // Qt reads [*] as the place of the modified mark and hides it while the window is
        // unmodified.
        bare->setWindowTitle(QString("Untitled[*] - %1").arg(quarnasc::ProgramTitle));
        bare->resize(quarnasc::DesignClientWidth, quarnasc::DesignClientHeight + 40);
        window = bare;
    }
    FirstFrame firstFrame(window);
    // Must come before show(), or the first paint could go by unseen.
    app.installEventFilter(&firstFrame);
    window->show();
    return QApplication::exec();
}

struct Run {
    double seconds;
    long peakKiB;
};

Run runChild(const char* self, const char* mode) {
    const auto start = Clock::now();
    // The parent makes no QApplication before this, so each child starts Qt from nothing.
    const pid_t child = fork();
    if (child == 0) {
        // execl does not search PATH, so self must be a usable path. It returns only on failure,
        // and the 127 below then reaches the parent as a failed run.
        execl(self, self, mode, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, where getrusage for children would give the
    // largest of all so far.
    wait4(child, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s %s failed\n", self, mode);
        std::exit(1);
    }
    // Linux counts ru_maxrss in KiB, which is why main divides by 1024 for MB.
    return {seconds, usage.ru_maxrss};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc == 2 && (std::strcmp(argv[1], "editor") == 0 || std::strcmp(argv[1], "bare") == 0)) {
        return runWindow(std::strcmp(argv[1], "editor") == 0, argc, argv);
    }
    // An odd number, so index 7 of the sorted times is the true middle.
    constexpr int Runs = 15;
    std::vector<double> editorTimes;
    std::vector<double> bareTimes;
    long editorPeak = 0;
    long barePeak = 0;
    for (int i = 0; i < Runs; ++i) {
        const Run editor = runChild(argv[0], "editor");
        const Run bare = runChild(argv[0], "bare");
        editorTimes.push_back(editor.seconds);
        bareTimes.push_back(bare.seconds);
        // Memory keeps the largest of the runs, while the times use the median.
        editorPeak = std::max(editorPeak, editor.peakKiB);
        barePeak = std::max(barePeak, bare.peakKiB);
    }
    std::sort(editorTimes.begin(), editorTimes.end());
    std::sort(bareTimes.begin(), bareTimes.end());
    const double editor = editorTimes[Runs / 2];
    const double bare = bareTimes[Runs / 2];
    std::printf("start-up to first frame (median of %d, QPA %s)\n", Runs,
                qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("  editor %7.1f ms   bare window %7.1f ms   ratio %5.2f\n", editor * 1e3,
                bare * 1e3, editor / bare);
    std::printf("  peak RSS: editor %7.1f MB   bare window %7.1f MB   ratio %5.2f\n",
                editorPeak / 1024.0, barePeak / 1024.0,
                static_cast<double>(editorPeak) / static_cast<double>(barePeak));
    return 0;
}
