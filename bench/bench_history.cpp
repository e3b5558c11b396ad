// Memory of the undo history in the real window (offscreen): 10,000 steps of typing, mouse runs
// and width changes, with the resident memory before and after and the bytes the records hold;
// then FILLS (default 100) whole-canvas fills of a 1,000 x 10,000 drawing through the Fill tool,
// each a colour other than the one before, against the history's budget plus one step.
#include "document/canvas.h"
#include "edit/editor.h"
#include "model/tooloptions.h"
#include "ui/mainwindow.h"
#include "ui/toolcontrols.h"
#include "ui/windowcommands.h"

#include "benchmemory.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace quarnasc;

namespace {

// Fills of the largest canvas, click by click in the window; the history must stay within its
// budget plus one step.
void wholeCanvasFills(int fills) {
    Tform1 form;
    form.commands().canvas.resizeCanvasTo(MaxCanvasColumns, MaxCanvasRows, Anchor::TopLeft);
    form.document().startHistory(true);
    form.tools().setTool(Tool::Fill);
    const long before = residentKiB();
    std::size_t largest = 0;
    std::size_t previous = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < fills; ++i) {
        form.state().fgIndex = static_cast<std::uint8_t>(i % 16);
        form.state().bgIndex = static_cast<std::uint8_t>(i % 16);
        form.placechar(Qt::LeftButton, QPoint(3, 3));
        const std::size_t bytes = form.document().history().bytes();
        largest = std::max(largest, bytes > previous ? bytes - previous : std::size_t{0});
        previous = bytes;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("fills: %d of 1000 x 10000 in %.1f s; history %d steps, %.1f MiB (budget %.0f "
                "MiB, largest step %.1f MiB): %s\n",
                fills, seconds, form.document().history().count(),
                form.document().history().bytes() / 1048576.0,
                form.document().history().budget() / 1048576.0, largest / 1048576.0,
                form.document().history().bytes() <= form.document().history().budget() + largest
                    ? "within"
                    : "OVER");
    std::printf("fills: resident memory %.1f MiB before, %.1f MiB after, peak %.1f MiB\n",
                before / 1024.0, residentKiB() / 1024.0, statusKiB("VmHWM:") / 1024.0);
}

// Rows inserted at the top of the largest canvas, each a step of the history.
void rowsInserted(int count) {
    Tform1 form;
    form.commands().canvas.resizeCanvasTo(MaxCanvasColumns, MaxCanvasRows, Anchor::TopLeft);
    form.document().startHistory(true);
    form.keypressed('x');
    form.state().curRow = 0;
    const long before = residentKiB();
    const std::size_t bytesBefore = form.document().history().bytes();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        form.commands().canvas.InsertRow1Click();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("insert row: %d at the top of 1000 x 10000 in %.1f s; %.1f KiB a step in the "
                "history; resident memory +%.1f MiB\n",
                count, seconds, (form.document().history().bytes() - bytesBefore) / 1024.0 / count,
                (residentKiB() - before) / 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int fills = argc > 1 ? std::atoi(argv[1]) : 100;
    rowsInserted(30);
    wholeCanvasFills(fills);
    Tform1 form;
    const long before = residentKiB();

    constexpr int Steps = 10000;
    for (int i = 0; form.document().history().count() < Steps; ++i) {
        switch (i % 4) {
        case 0:
        case 1:
            // A typed character, then a cursor move so that no two typing steps merge.
            form.keypressed(static_cast<std::uint8_t>('a' + i % 26));
            form.keydown(DownKey);
            break;
        case 2:
            form.placechar(Qt::LeftButton, QPoint(1 + (i * 7) % 600, (i * 15) % 765));
            break;
        case 3:
            if (form.state().maxWidth > MinWidth && (i / 4) % 2 == 0) {
                form.SpinButton1DownClick();
            } else {
                form.SpinButton1UpClick();
            }
            break;
        }
    }
    const long after = residentKiB();

    std::printf("history: %d steps\n", form.document().history().count());
    std::printf(
        "records: %.2f MiB (%.0f bytes a step)\n", form.document().history().bytes() / 1048576.0,
        static_cast<double>(form.document().history().bytes()) / form.document().history().count());
    std::printf("resident memory: %.1f MiB before, %.1f MiB after (+%.1f MiB)\n", before / 1024.0,
                after / 1024.0, (after - before) / 1024.0);
    return 0;
}
