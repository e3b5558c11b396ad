// Every edit, paste and width change returns the record of what it did: the cells it wrote with
// their values before and after, and the cursor and width before and after. Writing the
// "before" values back gives the drawing as it was, which is what undo relies on.
#include "cellwrites.h"
#include "clipboard/clipboard.h"
#include "corefixture.h"
#include "edit/editor.h"

#include <QtTest>

using namespace quarnasc;

namespace {

enum class Action {
    TypeOverwrite,
    TypeInsert,
    Backspace,
    Delete,
    MouseRun,
    Narrow,
    Widen,
    Paste,
    RightPress,
};

// Row 2 holds letters; the cursor is in column 4 of it.
struct Fixture : CoreFixture {
    Fixture() {
        GridWriter writer(state.Grid);
        for (int col = 1; col <= DefaultColumns; ++col) {
            writer.set(col, 2, Cell{static_cast<std::uint8_t>('a' + col % 26), 3, 0, 0, 0});
        }
        writer.set(7, 2, Cell{'R', 5, 0, 0, 0}); // ends the mouse run that starts at column 4
        state.curCol = 4;
        state.curRow = 2;
    }
    Editor editor{state};
};

// What comes before the action and is not part of its record.
void prepare(Fixture& f, Action action) {
    switch (action) {
    case Action::TypeInsert:
        f.editor.toggleOverwrite();
        break;
    case Action::MouseRun:
        f.state.fgIndex = 9;
        break;
    case Action::Widen:
        f.editor.narrow();
        break;
    default:
        break;
    }
}

Change run(Fixture& f, Action action) {
    switch (action) {
    case Action::TypeOverwrite:
    case Action::TypeInsert:
        return f.editor.keypressed('Z');
    case Action::Backspace:
        return f.editor.keypressed(BackspaceKey);
    case Action::Delete:
        return *f.editor.keydown(DeleteKey);
    case Action::MouseRun:
        return f.editor.placechar(MouseButton::Left, 3 * 8 + 2, 2 * 15 + 3);
    case Action::Narrow:
        return f.editor.narrow();
    case Action::Widen:
        return f.editor.widen();
    case Action::Paste:
        return pastedata(f.state, "PQ\r\n\x03"
                                  "4,2xy");
    case Action::RightPress:
        return f.editor.placechar(MouseButton::Right, 30, 30);
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Action)

class TestRecords : public QObject {
    Q_OBJECT

  private slots:
    void recordsDescribeTheChange_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("cells");     // how many cells the record lists
        QTest::addColumn<int>("changed");   // how many of them changed value
        QTest::addColumn<QPoint>("cursor"); // (col, row) after
        QTest::addColumn<int>("width");     // after

        QTest::newRow("typing over a cell")
            << Action::TypeOverwrite << 1 << 1 << QPoint(5, 2) << 80;
        QTest::newRow("typing in insert mode shifts the rest of the row")
            << Action::TypeInsert << 77 << 77 << QPoint(5, 2) << 80;
        QTest::newRow("Backspace only moves the cursor")
            << Action::Backspace << 0 << 0 << QPoint(3, 2) << 80;
        QTest::newRow("Delete pulls the rest of the row left")
            << Action::Delete << 77 << 77 << QPoint(4, 2) << 80;
        QTest::newRow("a mouse run repaints the cells of one colour")
            << Action::MouseRun << 3 << 3 << QPoint(4, 2) << 80;
        QTest::newRow("narrowing hides the dropped column, changing no cell")
            << Action::Narrow << 0 << 0 << QPoint(4, 2) << 79;
        QTest::newRow("widening after narrowing") << Action::Widen << 0 << 0 << QPoint(4, 2) << 80;
        QTest::newRow("a paste lays its lines and fills their rows")
            << Action::Paste << 77 + 80 << 77 + 80 << QPoint(3, 3) << 80;
        QTest::newRow("a right press changes nothing")
            << Action::RightPress << 0 << 0 << QPoint(4, 2) << 80;
    }

    void recordsDescribeTheChange() {
        QFETCH(Action, action);
        QFETCH(int, cells);
        QFETCH(int, changed);
        QFETCH(QPoint, cursor);
        QFETCH(int, width);
        Fixture f;
        prepare(f, action);
        const Grid before = f.state.Grid;

        const Change change = run(f, action);

        QCOMPARE(static_cast<int>(change.cells.size()), cells);
        int differing = 0;
        Grid restored = f.state.Grid;
        GridWriter undo(restored);
        for (const CellChange& cell : change.cells) {
            QCOMPARE(cell.after, f.state.Grid(cell.col, cell.row));
            differing += cell.before != cell.after ? 1 : 0;
            undo.set(cell.col, cell.row, cell.before);
        }
        QCOMPARE(differing, changed);
        QVERIFY(restored == before);
        QCOMPARE(change.cursorBefore, (CursorPosition{4, 2}));
        QCOMPARE(change.cursorAfter, (CursorPosition{cursor.x(), cursor.y()}));
        QCOMPARE(change.cursorAfter, (CursorPosition{f.state.curCol, f.state.curRow}));
        QCOMPARE(change.widthAfter, width);
        QCOMPARE(change.widthAfter, f.state.maxWidth);
    }

    // The width's limits record nothing, so that no empty step reaches the history.
    void aWidthAtItsLimitRecordsNoChange() {
        Fixture f;
        QVERIFY(f.editor.setWidth(MaxWidth).changesDrawing());
        QCOMPARE(f.state.Grid.columns(), MaxWidth);
        QVERIFY(!f.editor.widen().changesDrawing());
        while (f.state.maxWidth > MinWidth) {
            f.editor.narrow();
        }
        QVERIFY(!f.editor.narrow().changesDrawing());
        // A drawing narrower than the least width (a crop) is not widened by narrowing.
        f.state.maxWidth = 3;
        QVERIFY(!f.editor.narrow().changesDrawing());
        QCOMPARE(f.state.maxWidth, 3);
        QVERIFY(f.editor.widen().changesDrawing());
        QCOMPARE(f.state.maxWidth, 4);
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
