// Memory of the undo history: 10,000 steps of typing, mouse runs and width changes in the real
// window (offscreen), with the resident memory before and after and the bytes the records hold.
#include "edit/editor.h"
#include "ui/mainwindow.h"

#include "benchmemory.h"

#include <QApplication>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using namespace quarnasc;

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Tform1 form;
    const long before = residentKiB();

    constexpr int Steps = 10000;
    for (int i = 0; form.history().count() < Steps; ++i) {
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

    std::printf("history: %d steps\n", form.history().count());
    std::printf("records: %.2f MiB (%.0f bytes a step)\n", form.history().bytes() / 1048576.0,
                static_cast<double>(form.history().bytes()) / form.history().count());
    std::printf("resident memory: %.1f MiB before, %.1f MiB after (+%.1f MiB)\n", before / 1024.0,
                after / 1024.0, (after - before) / 1024.0);
    return 0;
}
