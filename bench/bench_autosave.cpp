// Autosave on the largest canvas (1,000 x 10,000, every cell coded), in the real window
// (offscreen): each keystroke's time through the window's handler while autosave writes its
// copy on the worker, against keystrokes with no copy being written; and how long the worker
// takes. Target: no keystroke waits for the copy (the worst within a few times the median
// without it).
#include "benchtiming.h"
#include "document/canvas.h"
#include "model/tooloptions.h"
#include "ui/autosave.h"
#include "ui/mainwindow.h"
#include "ui/paintbox.h"
#include "ui/toolcontrols.h"
#include "ui/windowcommands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quarnasc;

namespace {

// Each of count typed characters' seconds, through the window's key handler and repaint.
std::vector<double> keystrokes(Tform1& form, int count) {
    QWidget* target = form.surface();
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        typeAnX(target, i);
        settle();
        times.push_back(seconds(Clock::now() - start));
    }
    return times;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Tform1 form;
    form.commands().canvas.resizeCanvasTo(MaxCanvasColumns, MaxCanvasRows, Anchor::TopLeft);
    form.show();
    settle();
    // Every cell in a colour: each row a code and 1,000 characters to write.
    form.tools().setTool(Tool::Fill);
    form.state().fgIndex = 4;
    form.state().bgIndex = 2;
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(4, 4),
                      form.surface()->mapToGlobal(QPoint(4, 4)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(form.surface(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(4, 4),
                        form.surface()->mapToGlobal(QPoint(4, 4)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(form.surface(), &release);
    form.tools().setTool(Tool::Run);
    settle();

    QTemporaryDir folder;
    Autosave autosave(form.document(), form.files(), folder.path(), &form);
    autosave.setInterval(0);
    // A whole copy from nothing: every row's line made (in slices when the timer does it), then
    // written by the worker.
    keystrokes(form, 1);
    const auto start = Clock::now();
    autosave.writeNow();
    const double whole = seconds(Clock::now() - start);

    std::vector<double> without;
    std::vector<double> during;
    for (int round = 0; round < 5; ++round) {
        const std::vector<double> plain = keystrokes(form, 100);
        without.insert(without.end(), plain.begin(), plain.end());
        autosave.keep(); // the timer's work: slices between the keys, then the worker
        const std::vector<double> typed = keystrokes(form, 100);
        during.insert(during.end(), typed.begin(), typed.end());
        autosave.writeNow();
    }
    const double worstWithout = *std::max_element(without.begin(), without.end());
    const double worstDuring = *std::max_element(during.begin(), during.end());
    std::printf("autosave: a whole copy of 1000 x 10000 made and written in %.2f s\n", whole);
    report("keystroke while a copy is made (median)", median(during), median(without), "<= 1.2");
    report("keystroke while a copy is made (worst)", worstDuring, worstWithout, "<= 5");
    return 0;
}
