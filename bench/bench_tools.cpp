// The drawing tools, each a ratio in one run:
//   brush: a drag of 1000 pointer moves with the brush in the real window (offscreen), each
//          move through the window's handler, the gesture, the repaint and the status bar, the
//          press and the release with its history step included, against one typed character
//          in the same window (its key events, history, status bar and repaint);
//   fill:  Fill of a blank 1000 x 1000 drawing through the tool (the area found, every cell
//          written through the masks and recorded, the record finished), against a plain loop
//          that writes every cell of it once through the grid writer and finishes the record.
#include "benchtiming.h"
#include "document/canvas.h"
#include "model/gridwriter.h"
#include "model/tooloptions.h"
#include "tools/gesture.h"
#include "ui/mainwindow.h"
#include "ui/paintbox.h"
#include "ui/toolcontrols.h"
#include "ui/windowcommands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <string>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace quarnasc;

namespace {

void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Seconds per typed character in the window, median of rounds.
double keystroke(Tform1& form) {
    QWidget* target = form.surface();
    std::vector<double> rounds;
    for (int round = 0; round < 15; ++round) {
        const auto start = Clock::now();
        constexpr int Keys = 200;
        for (int i = 0; i < Keys; ++i) {
            typeAnX(target, i);
            settle();
        }
        rounds.push_back(seconds(Clock::now() - start) / Keys);
    }
    return median(rounds);
}

// Seconds per pointer move of a brush drag of 1000 moves over the visible drawing: a cell or
// two each move, zig-zagging over 60 columns and 16 rows.
double brushDrag(Tform1& form) {
    form.tools().setTool(Tool::Brush);
    QWidget* target = form.surface();
    const EditorState& s = form.state();
    const auto pointOf = [&](int i) {
        const int col = 1 + (i % 120 < 60 ? i % 60 : 59 - i % 60);
        const int row = (i / 60) % 16;
        return QPoint((col - 1) * s.charWidth + s.charWidth / 2,
                      row * s.lineHeight + s.lineHeight / 2);
    };
    std::vector<double> rounds;
    for (int round = 0; round < 9; ++round) {
        constexpr int Moves = 1000;
        // A colour of its own each round, so that every round paints every cell it passes.
        form.state().fgIndex = static_cast<std::uint8_t>(2 + round);
        const auto start = Clock::now();
        mouse(target, QEvent::MouseButtonPress, pointOf(0), Qt::LeftButton);
        for (int i = 1; i <= Moves; ++i) {
            mouse(target, QEvent::MouseMove, pointOf(i + round), Qt::LeftButton);
            settle();
        }
        mouse(target, QEvent::MouseButtonRelease, pointOf(Moves + round), Qt::LeftButton);
        settle();
        rounds.push_back(seconds(Clock::now() - start) / Moves);
    }
    return median(rounds);
}

void benchBrush() {
    Tform1 form;
    form.show();
    settle();
    const double typed = keystroke(form);
    const double moved = brushDrag(form);
    // What the drags did, so that a drag that painted nothing shows.
    int painted = 0;
    for (int row = 0; row < 16; ++row) {
        for (int col = 1; col <= 60; ++col) {
            painted += form.state().Grid(col, row).ch == FullBlock ? 1 : 0;
        }
    }
    std::printf("brush: %d cells painted, last step \"%s\"\n", painted,
                form.document().history().undoText().c_str());
    report("brush: one move of a 1000-move drag vs a key", moved, typed, "<= 1.5");
}

// Fill of the largest canvas in the window: a click of the Fill tool through the window's
// handler, the fill, its history step, the followers and the repaint, each round in a colour
// other than the one before so that every cell changes; against writing the same cells once
// through the grid writer.
void benchWindowFill() {
    Tform1 form;
    form.commands().canvas.resizeCanvasTo(MaxCanvasColumns, MaxCanvasRows, Anchor::TopLeft);
    form.show();
    settle();
    form.tools().setTool(Tool::Fill);
    std::vector<double> clicks;
    for (int round = 0; round < 6; ++round) {
        form.state().fgIndex = static_cast<std::uint8_t>(2 + round);
        form.state().bgIndex = static_cast<std::uint8_t>(2 + round);
        const auto start = Clock::now();
        mouse(form.surface(), QEvent::MouseButtonPress, QPoint(4, 4), Qt::LeftButton);
        mouse(form.surface(), QEvent::MouseButtonRelease, QPoint(4, 4), Qt::LeftButton);
        settle();
        if (round > 0) {
            clicks.push_back(seconds(Clock::now() - start));
        }
    }
    std::vector<double> loop;
    for (int round = 0; round < 3; ++round) {
        EditorState plain;
        plain.Grid = Grid(MaxCanvasColumns, MaxCanvasRows);
        plain.maxWidth = MaxCanvasColumns;
        const auto start = Clock::now();
        ChangeRecorder record(plain);
        record.reserve(static_cast<std::size_t>(MaxCanvasColumns) * MaxCanvasRows);
        for (int row = 0; row < MaxCanvasRows; ++row) {
            for (int col = 1; col <= MaxCanvasColumns; ++col) {
                record.set(col, row, Cell{FullBlock, 4, 4, 0, 0});
            }
        }
        const Change written = record.finish();
        loop.push_back(seconds(Clock::now() - start));
    }
    std::printf("window fill: %d history steps\n", form.document().history().count());
    report("window fill: 1000 x 10000, click to screen", median(clicks), median(loop), "(was)");
}

void benchFill() {
    constexpr int Side = 1000;
    std::vector<double> tool;
    std::vector<double> loop;
    // Both take fresh memory each round: the first round of each warms the allocator and is not
    // counted.
    for (int round = 0; round < 6; ++round) {
        EditorState state;
        state.Grid = Grid(Side, Side);
        state.maxWidth = Side;
        state.fgIndex = 4;
        auto start = Clock::now();
        ToolGesture fill(state, Tool::Fill, ToolOptions{}, false);
        fill.press({{500, 500}}, false);
        const Change filled = fill.finish();
        const double toolTime = seconds(Clock::now() - start);
        if (filled.cells.size() != static_cast<std::size_t>(Side) * Side) {
            std::printf("fill wrote %zu cells\n", filled.cells.size());
        }

        EditorState plain;
        plain.Grid = Grid(Side, Side);
        plain.maxWidth = Side;
        const Cell ink = currentInk(state);
        start = Clock::now();
        ChangeRecorder record(plain);
        record.reserve(static_cast<std::size_t>(Side) * Side); // as the fill does
        for (int row = 0; row < Side; ++row) {
            for (int col = 1; col <= Side; ++col) {
                record.set(col, row, ink);
            }
        }
        const Change written = record.finish();
        if (round > 0) {
            tool.push_back(toolTime);
            loop.push_back(seconds(Clock::now() - start));
        }
        if (written.cells.size() != filled.cells.size()) {
            std::printf("the loop wrote %zu cells\n", written.cells.size());
        }
    }
    report("fill: 1000 x 1000 vs a loop through the writer", median(tool), median(loop), "<= 3");
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchFill();
    benchBrush();
    if (argc > 1 && std::string(argv[1]) == "--window-fill") {
        benchWindowFill();
    }
    return 0;
}
