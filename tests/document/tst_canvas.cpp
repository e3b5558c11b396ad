// The canvas commands on a small lettered drawing: sizes and anchors, rows and columns at the
// cursor, crops; each undone by its own record.
#include "document/canvas.h"
#include "model/gridwriter.h"

#include <QtTest>

using namespace quarnasc;

namespace {

// A 4 x 3 drawing lettered a..l row by row, the cursor on "f" (column 2, row 1).
EditorState lettered() {
    EditorState state;
    state.Grid = Grid(4, 3);
    state.maxWidth = 4;
    GridWriter writer(state.Grid, GridWriter::Record::Unrecorded);
    for (int row = 0; row < 3; ++row) {
        for (int col = 1; col <= 4; ++col) {
            writer.set(col, row, Cell{static_cast<char32_t>('a' + row * 4 + col - 1), 1, 0, 0, 0});
        }
    }
    state.curCol = 2;
    state.curRow = 1;
    return state;
}

// The drawing's rows as text, one string a row, "|" between them.
QString rowsOf(const EditorState& state) {
    QStringList rows;
    for (int row = 0; row < state.rows(); ++row) {
        QString text;
        for (int col = 1; col <= state.maxWidth; ++col) {
            text += QChar(static_cast<char16_t>(state.Grid(col, row).ch));
        }
        rows << text;
    }
    return rows.join('|');
}

// The change applied backwards gives the drawing back exactly.
void checkUndo(const EditorState& before, EditorState after, const Change& change) {
    // Redo: the record written on the drawing before gives the drawing after.
    EditorState again = before;
    applyChange(again, change);
    QVERIFY(again.Grid == after.Grid);
    QCOMPARE(again.maxWidth, after.maxWidth);
    applyChange(after, reversed(change));
    QVERIFY(after.Grid == before.Grid);
    QCOMPARE(after.maxWidth, before.maxWidth);
    QCOMPARE((CursorPosition{after.curCol, after.curRow}),
             (CursorPosition{before.curCol, before.curRow}));
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT

  private slots:
    void resizeWithAnAnchor_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<int>("cursorCol");
        QTest::addColumn<int>("cursorRow");
        QTest::newRow("grow from the top left")
            << 5 << 4 << int(Anchor::TopLeft) << "abcd |efgh |ijkl |     " << 2 << 1;
        QTest::newRow("grow about the centre")
            << 6 << 5 << int(Anchor::Centre) << "      | abcd | efgh | ijkl |      " << 3 << 2;
        QTest::newRow("grow to the left, anchored right")
            << 6 << 3 << int(Anchor::Right) << "  abcd|  efgh|  ijkl" << 4 << 1;
        QTest::newRow("grow upwards, anchored at the bottom left")
            << 4 << 5 << int(Anchor::BottomLeft) << "    |    |abcd|efgh|ijkl" << 2 << 3;
        QTest::newRow("shrink about the top middle")
            << 2 << 2 << int(Anchor::Top) << "bc|fg" << 1 << 1;
        QTest::newRow("shrink to the bottom right corner, the cursor's cell gone")
            << 2 << 1 << int(Anchor::BottomRight) << "kl" << 1 << 0;
        QTest::newRow("shrink and grow at once")
            << 6 << 1 << int(Anchor::Left) << "efgh  " << 2 << 0;
    }

    void resizeWithAnAnchor() {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, anchor);
        QFETCH(QString, drawing);
        QFETCH(int, cursorCol);
        QFETCH(int, cursorRow);
        const EditorState before = lettered();
        EditorState state = before;
        const Change change = resizeCanvas(state, columns, rows, static_cast<Anchor>(anchor));
        QCOMPARE(rowsOf(state), drawing);
        QCOMPARE(state.Grid.columns(), columns);
        QCOMPARE((CursorPosition{state.curCol, state.curRow}),
                 (CursorPosition{cursorCol, cursorRow}));
        QCOMPARE(change.sizeAfter, (CanvasSize{columns, rows}));
        checkUndo(before, state, change);
    }

    void rowsAndColumnsAtTheCursor_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("drawing");
        QTest::newRow("insert a row") << 0 << "abcd|    |efgh|ijkl";
        QTest::newRow("delete a row") << 1 << "abcd|ijkl";
        QTest::newRow("insert a column") << 2 << "a bcd|e fgh|i jkl";
        QTest::newRow("delete a column") << 3 << "acd|egh|ikl";
    }

    void rowsAndColumnsAtTheCursor() {
        QFETCH(int, command);
        QFETCH(QString, drawing);
        const EditorState before = lettered();
        EditorState state = before;
        using Command = Change (*)(EditorState&);
        constexpr Command Commands[] = {insertRow, deleteRow, insertColumn, deleteColumn};
        const Change change = Commands[command](state);
        QCOMPARE(rowsOf(state), drawing);
        QCOMPARE((CursorPosition{state.curCol, state.curRow}), (CursorPosition{2, 1}));
        checkUndo(before, state, change);
    }

    // A one-row drawing keeps its row; the largest canvas keeps its size and loses its last row.
    void rowsAtTheLimits() {
        EditorState one;
        one.Grid = Grid(80, 1);
        QVERIFY(!deleteRow(one).changesDrawing());
        EditorState largest;
        GridWriter(largest.Grid).resize(80, MaxCanvasRows);
        GridWriter(largest.Grid).set(1, MaxCanvasRows - 1, Cell{'z', 1, 0, 0, 0});
        const EditorState before = largest;
        const Change change = insertRow(largest);
        QCOMPARE(largest.rows(), MaxCanvasRows);
        QCOMPARE(largest.Grid(1, MaxCanvasRows - 1), BlankCell);
        // The record keeps the row that went and the place of the new one, not the grid.
        QVERIFY(change.cells.empty() && !change.gridBefore && !change.gridAfter);
        QCOMPARE(change.shifts.size(), std::size_t{2});
        QCOMPARE(change.shifts[0].cells.size(), std::size_t{80});
        QCOMPARE(change.shifts[0].cells[0].ch, U'z');
        checkUndo(before, largest, change);
    }

    void cropAndTrim() {
        const EditorState before = lettered();
        EditorState state = before;
        const Change crop = cropCanvas(state, CellRange{2, 3, 1, 2});
        QCOMPARE(rowsOf(state), QString("fg|jk"));
        QCOMPARE((CursorPosition{state.curCol, state.curRow}), (CursorPosition{1, 0}));
        checkUndo(before, state, crop);

        // Margins of blank cells go; a bold space in Default with another foreground is blank
        // too, while an underlined space and a coloured background show (explicit white too).
        EditorState margins;
        GridWriter writer(margins.Grid);
        writer.set(3, 2, Cell{Space, 4, DefaultColor, 1, 0});
        writer.set(5, 4, Cell{Space, 1, DefaultColor, 0, 1});
        writer.set(9, 7, Cell{Space, 1, 3, 0, 0});
        const auto range = drawnCells(margins);
        QVERIFY(range);
        QCOMPARE(*range, (CellRange{5, 9, 4, 7}));
        QVERIFY(!drawnCells(EditorState{}));
    }
};

QTEST_GUILESS_MAIN(TestCanvas)
#include "tst_canvas.moc"
