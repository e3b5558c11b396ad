// The document's history and its one path for changes: records packed small, the oldest steps
// let go beyond the memory budget (the last ten kept, a step larger than the budget alone still
// undoable), typing merged; every origin applied and told; an edit that runs out of memory
// taken back whole and refused in words.
#include "document/document.h"
#include "document/packedcells.h"
#include "model/gridwriter.h"
#include "tools/gesture.h"

#include <QtTest>

#include <new>
#include <random>

using namespace quarnasc;

namespace {

// A record of count cells from (col, row) on along the row, each made from its index.
Change typed(int col, int row, int count, char32_t first) {
    Change change;
    for (int i = 0; i < count; ++i) {
        change.cells.push_back({col + i, row, BlankCell, Cell{first + static_cast<char32_t>(i)}});
    }
    change.cursorBefore = {col, row};
    change.cursorAfter = {col + count, row};
    return change;
}

// A drawing whose every cell differs from its neighbours.
Grid drawnGrid(int columns, int rows) {
    Grid grid(columns, rows);
    GridWriter writer(grid, GridWriter::Record::Unrecorded);
    std::mt19937 rng(7);
    for (int row = 0; row < rows; ++row) {
        for (int col = 1; col <= columns; ++col) {
            writer.set(col, row,
                       Cell{static_cast<char32_t>(0x2500 + rng() % 128),
                            static_cast<std::uint8_t>(rng() % 16),
                            static_cast<std::uint8_t>(rng() % 16), 0, 0});
        }
    }
    return grid;
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT

  private slots:
    void packedCellsComeBackInOrder_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("none") << 0;
        QTest::newRow("one cell") << 1;
        QTest::newRow("a stretch of a row, alike") << 2;
        QTest::newRow("cells far apart, each different") << 3;
        QTest::newRow("stretches across rows, each different") << 4;
    }

    void packedCellsComeBackInOrder() {
        QFETCH(int, kind);
        std::vector<CellChange> cells;
        std::mt19937 rng(kind);
        const int count = kind == 0 ? 0 : kind == 1 ? 1 : 500;
        for (int i = 0; i < count; ++i) {
            const Cell random{static_cast<char32_t>('a' + rng() % 26),
                              static_cast<std::uint8_t>(rng() % 16), DefaultColor, 0, 0};
            switch (kind) {
            case 2:
                cells.push_back({1 + i, 4, BlankCell, Cell{'#', 4, 4, 0, 0}});
                break;
            case 3:
                cells.push_back({1 + static_cast<int>(rng() % 900), i * 3, random, BlankCell});
                break;
            default:
                cells.push_back({1 + i % 100, i / 100, random, Cell{'x'}});
                break;
            }
        }
        const PackedCells packed(cells);
        QVERIFY(packed.unpack() == cells);
        if (kind == 2) {
            QVERIFY(packed.bytes() < 100);
        }
    }

    // Fill's step: at most 16 bytes a changed cell on a drawn canvas, next to nothing on a
    // blank one, where a plain record takes 24. The fill is the tool's own, on the background:
    // every cell of the canvas changes.
    void aFillStepIsSmall() {
        for (const bool drawn : {false, true}) {
            Document document;
            EditorState& state = document.state();
            Grid start = drawn ? drawnGrid(1000, 500) : Grid(1000, 500);
            for (int row = 0; row < start.rows(); ++row) {
                for (int col = 1; col <= start.columns(); ++col) {
                    Cell cell = start(col, row);
                    cell.bg = 5;
                    GridWriter(start, GridWriter::Record::Unrecorded).set(col, row, cell);
                }
            }
            GridWriter(state.Grid, GridWriter::Record::Unrecorded).replaceAll(start);
            state.maxWidth = 1000;
            state.fgIndex = 3;
            state.bgIndex = 3;
            ToolOptions options;
            options.fillBackgroundOnly = true;
            document.apply({"Fill", [&](EditorState& s) {
                                ToolGesture fill(s, Tool::Fill, options, false);
                                fill.press({{500, 250}}, false);
                                return fill.finish();
                            }});
            QCOMPARE(document.history().count(), 1);
            QCOMPARE(document.history().undoRecord().cells.size(), std::size_t{500000});
            const double perCell = static_cast<double>(document.history().bytes()) / 500000.0;
            QVERIFY2(perCell <= (drawn ? 16.0 : 0.1), qPrintable(QString::number(perCell)));
            // It still takes the fill back exactly.
            const Grid filled = state.Grid;
            QVERIFY(document.undo());
            QVERIFY(state.Grid == start);
            QVERIFY(document.redo());
            QVERIFY(state.Grid == filled);
        }
    }

    // Beyond the budget the oldest steps go, but never the last ten; a step larger than the
    // whole budget is still undoable on its own; where the drawing was saved goes with its
    // step.
    void theOldestStepsGoBeyondTheBudget() {
        History history(4096);
        history.push("first", typed(1, 0, 3, 'a'), false, false);
        history.setClean();
        for (int i = 1; i < 40; ++i) {
            history.push("step", typed(1, i % 50, 30, 'a'), false, false);
        }
        QCOMPARE(history.count(), HistoryKeptSteps);
        QCOMPARE(history.droppedSteps(), 30);
        QVERIFY(history.bytes() > history.budget());
        while (history.canUndo()) {
            QVERIFY(!history.isClean());
            history.stepBack();
        }
        QVERIFY(!history.isClean()); // the saved state can no longer be reached
        QCOMPARE(history.index(), 0);

        History small(16384);
        for (int i = 0; i < 12; ++i) {
            small.push("small", typed(1, i, 2, 'a'), false, false);
        }
        QCOMPARE(small.droppedSteps(), 0);
        small.push("huge", typed(1, 20, 3000, 'a'), false, false);
        QCOMPARE(small.count(), HistoryKeptSteps);
        QCOMPARE(QString::fromStdString(small.undoText()), QString("huge"));
        QVERIFY(small.bytes() > small.budget());
        QCOMPARE(small.undoRecord().cells.size(), std::size_t{3000});
    }

    // Typing at the cursor's next place merges into the step before, but not across a save.
    void typingMerges() {
        History history;
        history.push("Typing", typed(1, 0, 1, 'a'), true, false);
        history.push("Typing", typed(2, 0, 1, 'b'), true, true);
        QCOMPARE(history.count(), 1);
        QCOMPARE(history.undoRecord().cells.size(), std::size_t{2});
        history.setClean();
        history.push("Typing", typed(3, 0, 1, 'c'), true, true);
        QCOMPARE(history.count(), 2);
        history.push("Typing", typed(9, 0, 1, 'd'), true, true); // elsewhere: a new step
        QCOMPARE(history.count(), 3);
    }

    // The user's edits go on the history; one from elsewhere is applied and told the same way
    // but never recorded, and leaves the local cursor where it was; undo and redo are told as
    // the history's.
    void everyOriginIsAppliedAndTold() {
        Document document;
        std::vector<Origin> told;
        document.follow([&](const Change& change, Origin origin) {
            QVERIFY(change.changesDrawing());
            told.push_back(origin);
        });
        document.apply({"Typing", [](EditorState& state) {
                            ChangeRecorder record(state);
                            record.set(1, 0, Cell{'a'});
                            state.curCol = 2;
                            return record.finish();
                        }});
        QVERIFY(document.isModified());
        Change there = typed(5, 3, 2, 'x');
        there.cursorBefore = {5, 3};
        document.apply(there, Origin::Elsewhere);
        QCOMPARE(document.state().Grid(6, 3).ch, U'y');
        QCOMPARE(document.state().curCol, 2);
        QCOMPARE(document.state().curRow, 0);
        QCOMPARE(document.history().count(), 1);
        QVERIFY(document.undo());
        QCOMPARE(document.state().Grid(1, 0), BlankCell);
        QCOMPARE(document.state().Grid(6, 3).ch, U'y'); // the other person's cells stay
        QVERIFY(document.isModified());                 // they still differ from the file
        QVERIFY(document.redo());
        QCOMPARE(told, (std::vector<Origin>{Origin::User, Origin::Elsewhere, Origin::History,
                                            Origin::History}));
        document.setClean();
        QVERIFY(!document.isModified());
    }

    // An edit that runs out of memory part-way leaves the drawing, the cursor and the width
    // as they were, is not recorded or told, and is refused in words.
    void anEditThatRunsOutOfMemoryIsTakenBack() {
        Document document;
        EditorState& state = document.state();
        GridWriter(state.Grid, GridWriter::Record::Unrecorded).replaceAll(drawnGrid(80, 51));
        const Grid original = state.Grid;
        std::string refusal;
        document.onRefusal([&](const std::string& reason) { refusal = reason; });
        int told = 0;
        document.follow([&](const Change&, Origin) { ++told; });
        const Change change = document.apply({"Insert Row", [](EditorState& s) -> Change {
                                                  ChangeRecorder record(s);
                                                  record.resize(90, 60);
                                                  for (int col = 1; col <= 90; ++col) {
                                                      record.set(col, 3, Cell{'!'});
                                                  }
                                                  s.maxWidth = 90;
                                                  s.curRow = 40;
                                                  throw std::bad_alloc();
                                              }});
        QVERIFY(!change.changesDrawing());
        QVERIFY(state.Grid == original);
        QCOMPARE(state.maxWidth, DefaultColumns);
        QCOMPARE(state.curRow, 0);
        QCOMPARE(told, 0);
        QCOMPARE(document.history().count(), 0);
        QVERIFY(refusal.find("not enough memory") != std::string::npos);
        QVERIFY(refusal.find("Insert Row") != std::string::npos);
    }

    // A lifted selection floats above the drawing: the user's next edit puts it down first as
    // a step of its own; an edit from elsewhere leaves it floating; undo puts it back.
    void aLiftedSelectionIsPutDownByTheNextEdit() {
        Document document;
        EditorState& state = document.state();
        GridWriter(state.Grid).set(2, 0, Cell{'b'});
        document.lift({2, 2, 0, 0}, false);
        document.moveFloating(2, 0);
        QCOMPARE(document.shownAt(4, 0)->ch, U'b');
        QCOMPARE(state.Grid(2, 0).ch, U'b');
        document.apply(typed(9, 9, 1, 'z'), Origin::Elsewhere);
        QVERIFY(document.floating() != nullptr);
        document.apply({"Typing", [](EditorState& s) {
                            ChangeRecorder record(s);
                            record.set(2, 0, Cell{'c'});
                            return record.finish();
                        }});
        QVERIFY(document.floating() == nullptr);
        QCOMPARE(document.history().count(), 2);
        QCOMPARE(state.Grid(4, 0).ch, U'b');
        QCOMPARE(state.Grid(2, 0).ch, U'c');
        QVERIFY(document.undo());
        QVERIFY(document.undo());
        QCOMPARE(state.Grid(2, 0).ch, U'b');
        QCOMPARE(state.Grid(4, 0), BlankCell);
        document.lift({2, 2, 0, 0}, true);
        QVERIFY(document.undo() == false); // nothing left to undo; the lift stays
        QVERIFY(document.redo());
        QVERIFY(document.floating() == nullptr);
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
