// The one writer of cells and its record: each written cell once, with its first value before
// and its last value after, in the order of first writes; the cursor and width of a change.
#include "model/gridwriter.h"

#include <QtTest>

using namespace quarnasc;

class TestGridWriter : public QObject {
    Q_OBJECT

  private slots:
    void aCellWrittenTwiceIsRecordedOnce_data() {
        QTest::addColumn<int>("otherCells"); // cells written between the two writes
        QTest::newRow("a short record") << 3;
        QTest::newRow("a record long enough to be indexed") << 200;
    }

    void aCellWrittenTwiceIsRecordedOnce() {
        QFETCH(int, otherCells);
        Grid grid;
        const Cell old{'o', 4, 5, 1, 0};
        GridWriter(grid).set(10, 7, old);

        GridWriter writer(grid);
        writer.set(10, 7, Cell{'a', 2, 3, 0, 0});
        for (int i = 0; i < otherCells; ++i) {
            writer.set(1 + i % DefaultColumns, 20 + i / DefaultColumns, Cell{'x', 1, 0, 0, 0});
        }
        writer.putchar(10, 7, 'b', 6, 7);

        QCOMPARE(writer.cells().size(), static_cast<std::size_t>(otherCells) + 1);
        const CellChange& first = writer.cells().front();
        QCOMPARE(first.col, 10);
        QCOMPARE(first.row, 7);
        QCOMPARE(first.before, old);
        // putchar keeps the flags of the cell as it stands: those of the first write.
        QCOMPARE(first.after, (Cell{'b', 6, 7, 0, 0}));
        QCOMPARE(grid(10, 7), first.after);
        QCOMPARE(writer.cells().back().col, 1 + (otherCells - 1) % DefaultColumns);
    }

    void cleargridBlanksTheDrawingWidth() {
        const Cell painted{'Q', 4, 7, 1, 1};
        for (int width : {80, 10}) {
            Grid grid;
            GridWriter setUp(grid);
            for (int row = 0; row <= DefaultLastRow; ++row) {
                for (int col = 1; col <= DefaultColumns; ++col) {
                    setUp.set(col, row, painted);
                }
            }
            GridWriter writer(grid);
            writer.cleargrid(width);
            for (int row = 0; row <= DefaultLastRow; ++row) {
                for (int col = 1; col <= DefaultColumns; ++col) {
                    QCOMPARE(grid(col, row), col <= width ? BlankCell : painted);
                }
            }
            QCOMPARE(writer.cells().size(), static_cast<std::size_t>(width * DefaultRows));
            QCOMPARE(writer.cells().back().before, painted);
        }
    }

    void aChangeNotesCursorAndWidthAndStartsAfresh() {
        EditorState state;
        ChangeRecorder record(state);
        record.set(2, 0, Cell{'z', 1, 0, 0, 0});
        state.curCol = 5;
        state.curRow = 3;
        state.maxWidth = 40;
        const Change change = record.finish();
        QCOMPARE(change.cursorBefore, (CursorPosition{1, 0}));
        QCOMPARE(change.cursorAfter, (CursorPosition{5, 3}));
        QCOMPARE(change.widthBefore, 80);
        QCOMPARE(change.widthAfter, 40);
        QCOMPARE(change.cells.size(), std::size_t{1});
        QVERIFY(change.changesDrawing());

        const Change next = record.finish();
        QVERIFY(next.cells.empty());
        QCOMPARE(next.cursorBefore, (CursorPosition{5, 3}));
        QCOMPARE(next.widthBefore, 40);
        QVERIFY(!next.changesDrawing());
    }

    // A drawing replaced whole shares its cells with the record's grids, so that a step of the
    // history costs no copy while the drawing is that grid; the first write to either copies
    // them and leaves the other as it was. Rows added one by one at the bottom keep what is
    // there and come blank.
    void gridsShareTheirCellsUntilWritten() {
        EditorState state;
        GridWriter(state.Grid).set(3, 2, Cell{'a', 4, 5, 0, 0});
        const Grid before = state.Grid;
        QVERIFY(before.sharesCellsWith(state.Grid));
        auto next = std::make_shared<const Grid>(120, 60);
        const Change change = replaceGrid(state, next, 120, {1, 0});
        QVERIFY(change.gridBefore->sharesCellsWith(before));
        QVERIFY(change.gridAfter->sharesCellsWith(state.Grid));
        GridWriter(state.Grid).set(1, 0, Cell{'b', 1, 0, 0, 0});
        QVERIFY(!change.gridAfter->sharesCellsWith(state.Grid));
        QCOMPARE((*change.gridAfter)(1, 0), BlankCell);
        QCOMPARE(state.Grid(1, 0).ch, U'b');
        applyChange(state, reversed(change));
        QVERIFY(state.Grid == before);

        Grid growing(5, 1);
        GridWriter writer(growing, GridWriter::Record::Unrecorded);
        for (int row = 0; row < 300; ++row) {
            writer.resize(5, row + 1);
            QCOMPARE(growing(5, row), BlankCell);
            writer.set(5, row, Cell{'r', 2, 3, 0, 0});
        }
        writer.resize(5, 200);
        writer.resize(5, 250);
        QCOMPARE(growing(5, 199).ch, U'r');
        QCOMPARE(growing(5, 200), BlankCell); // a row that went comes back blank
    }
};

QTEST_GUILESS_MAIN(TestGridWriter)
#include "tst_gridwriter.moc"
