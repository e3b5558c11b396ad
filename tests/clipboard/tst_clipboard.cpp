// The selection box geometry, Copy's text and Paste's laying of lines.
#include "bytes.h"
#include "cellwrites.h"
#include "clipboard/clipboard.h"
#include "codetext/drawingreader.h"
#include "corefixture.h"
#include "placedcells.h"

#include <QtTest>

using namespace quarnasc;

namespace {

using Fixture = CoreFixture;

// Cells are addressed column first, and both ends are included: from 1 to 14 gives 14 characters.
// Each cell's code point goes through fromUcs4, since ch is a char32_t and a QChar holds 16 bits;
// a character above U+FFFF would take two places in the result.
QString rowText(const EditorState& state, int row, int from = 1, int to = DefaultColumns) {
    QString text;
    for (int col = from; col <= to; ++col) {
        text += QString::fromUcs4(&state.Grid(col, row).ch, 1);
    }
    return text;
}

// The last member is the shown flag, so a box made here counts as shown, whatever its size; the
// empty-bounds row of copyText_data relies on the bounds alone to give no text.
SelectionBox box(int left, int top, int width, int height) {
    return SelectionBox{left, top, width, height, true};
}

} // namespace

class TestClipboard : public QObject {
    Q_OBJECT

  private slots:
    // A plain cell is 8 pixels wide and a row 15 high. The expected width runs from the cursor
    // cell's left edge to the release point exactly, while the height is rounded out to the bottom
    // of the row released on: y 112 is in row 7, whose bottom is 120, so the height is 120 - 45 =
    // 75.
    void selectionFromRelease_data() {
        QTest::addColumn<int>("boldCells"); // the first cells of the cursor row are bold
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<bool>("shown");

        // The cursor is in column 5 of row 3: its cell starts at x 32, y 45.
        QTest::newRow("over column 12 of row 7")
            << 0 << 92 << 112 << false << QRect(32, 45, 60, 75) << true;
        QTest::newRow("inside the cursor cell: one row high")
            << 0 << 35 << 50 << false << QRect(32, 45, 3, 15) << true;
        // The width is 32 - 32 = 0. A box has to be at least one pixel wide to become shown.
        QTest::newRow("on the cursor cell's left edge: not shown")
            << 0 << 32 << 50 << false << QRect(32, 45, 0, 15) << false;
        // y 90 is the top edge of row 6 and belongs to that row, so the bottom is 105 and the
        // height 60. The width, 10 - 32 = -22, is what keeps the box hidden.
        QTest::newRow("left of it: not shown")
            << 0 << 10 << 90 << false << QRect(32, 45, -22, 60) << false;
        // y 20 is in row 1, which ends at 30, so the height is 30 - 45 = -15. Negative sizes are
        // kept in the result, not clamped to 0.
        QTest::newRow("above the cursor row: not shown")
            << 0 << 92 << 20 << false << QRect(32, 45, 60, -15) << false;
        // Both sizes are negative here, as in the hidden cases, yet the flag handed in with the
        // earlier box is carried over.
        QTest::newRow("a box shown before stays shown")
            << 0 << 10 << 20 << true << QRect(32, 45, -22, -15) << true;
        // A bold cell is 9 pixels wide, so column 5 starts at 2 * 9 + 2 * 8 = 34 and the width
        // shrinks to 92 - 34 = 58.
        QTest::newRow("bold cells before the cursor move its left edge")
            << 2 << 92 << 50 << false << QRect(34, 45, 58, 15) << true;
    }

    void selectionFromRelease() {
        QFETCH(int, boldCells);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, shownBefore);
        QFETCH(QRect, bounds);
        QFETCH(bool, shown);
        Fixture f;
        f.state.curCol = 5;
        f.state.curRow = 3;
        for (int col = 1; col <= boldCells; ++col) {
            // Blank cells get the bold flag too: the width of a cell follows the flag, not whether
            // a character shows in it.
            update(f.state.Grid, col, 3, &Cell::bold, 1);
        }
        SelectionBox before;
        before.shown = shownBefore;
        // The namespace has to be written out, because inside the class the slot of the same name
        // hides the function under test.
        const SelectionBox made = quarnasc::selectionFromRelease(f.state, before, x, y);
        // QRect serves as a plain holder of four numbers; it keeps the negative widths and heights
        // that some rows expect.
        QCOMPARE(QRect(made.left, made.top, made.width, made.height), bounds);
        QCOMPARE(made.shown, shown);
    }

    // Row 2 spans y 30 to 44 and row 4 spans y 60 to 74, so a box from 30 with height 45 takes
    // rows 2 to 4. In the expected bytes 02 is bold, 03 colour, 0F reset and 0A the line end.
    void copyText_data() {
        QTest::addColumn<PlacedCells>("row2");
        QTest::addColumn<PlacedCells>("row4");
        QTest::addColumn<QRect>("bounds"); // in pixels: 8 wide cells, 15 high rows
        QTest::addColumn<QString>("text"); // hex

        const PlacedCells ab = {{1, ink('A')}, {2, ink('B')}};
        QTest::newRow("all blank: an empty text")
            << PlacedCells{} << PlacedCells{} << QRect(0, 30, 80, 45) << "";
        // Regression: blank rows wrote no line, so the rows below them pasted back too high; then
        // an empty line, which IRC clients skip; and CR LF, which some count as two line ends.
        QTest::newRow("a blank row inside keeps its place as a space and a reset")
            << ab << PlacedCells{{1, ink('C')}} << QRect(0, 30, 80, 45)
            << "41 42 0A 20 0F 0A 43 0A";
        // The box covers rows 1 to 7. Rows 1, 2 and 3 are blank above the C and give a space and a
        // reset each; rows 5 to 7 have nothing below them and give no bytes.
        QTest::newRow("a blank row at the top keeps its place, at the bottom writes nothing")
            << PlacedCells{} << PlacedCells{{1, ink('C')}} << QRect(0, 15, 80, 105)
            << "20 0F 0A 20 0F 0A 20 0F 0A 43 0A";
        // x 624 is 78 * 8, the left edge of column 79, so the box holds the last two columns. The
        // space on colour 4 is visible and must survive clients that trim spaces from the end of a
        // line.
        QTest::newRow("a coloured space last in the drawing gets a reset, which clients keep")
            << PlacedCells{{79, ink('A')}, {80, ink(' ', 1, 4)}} << PlacedCells{}
            << QRect(624, 30, 16, 15) << "41 03 31 2C 34 20 0F 0A";
        // U+00E9 would fit Windows-1252 as one byte, but it comes out as C3 A9: the whole text is
        // in one encoding.
        QTest::newRow("characters beyond Windows-1252 are copied as UTF-8")
            << PlacedCells{{1, ink(U'\u2580')}, {2, ink(U'\u00E9')}} << PlacedCells{}
            << QRect(0, 30, 16, 15) << "E2 96 80 C3 A9 0A";
        // The bold A is 9 wide, so B spans x 9 to 16 and C starts at 17. The box ends at 18, one
        // pixel into C, which is then taken whole.
        QTest::newRow("a bold cell widens the columns before the box")
            << PlacedCells{{1, bold(ink('A'))}, {2, ink('B')}, {3, bold(ink('C'))}} << PlacedCells{}
            << QRect(9, 30, 9, 15) << "42 02 43 0A";
        QTest::newRow("right edge inside a cell includes it")
            << ab << PlacedCells{} << QRect(0, 30, 9, 15) << "41 42 0A";
        // x 8 is where A ends and B starts; the shared edge counts as the start of B, so A stays
        // out.
        QTest::newRow("left edge on column 2")
            << ab << PlacedCells{} << QRect(8, 30, 8, 15) << "42 0A";
        QTest::newRow("past the drawing width: to the last column")
            << PlacedCells{{80, ink('Z')}} << PlacedCells{} << QRect(600, 30, 900, 15)
            << "20 20 20 20 5A 0A"; // x 600 is the right edge of column 75
        // The height still covers row 2, but with no width there is not even a line end.
        QTest::newRow("empty bounds: an empty text")
            << ab << PlacedCells{} << QRect(0, 30, 0, 15) << "";
        // The box ends at x 32, after column 4. Column 2's space is written for its colour 5, the
        // bare 03 is the return to the default colours at column 3, and the blanks of columns 3
        // and 4 are dropped. The Z in column 10 is outside the box.
        QTest::newRow("blank cells at the right end keep their codes, not their spaces")
            << PlacedCells{{1, ink('A')}, {2, ink(' ', 5)}, {10, ink('Z')}} << PlacedCells{}
            << QRect(0, 30, 32, 15) << "41 03 35 20 03 0A";
        QTest::newRow("below the grid: rows end at row 50")
            << ab << PlacedCells{} << QRect(0, 30, 16, 10000) << "41 42 0A";
        // Regression (found by fuzzing): Paste drops a byte-order mark at the start of the text,
        // so a first cell holding U+FEFF was lost and its row moved left.
        QTest::newRow("a first U+FEFF gets a byte-order mark in front, for Paste to drop")
            << PlacedCells{{1, ink(U'\uFEFF')}, {2, ink('A')}} << PlacedCells{}
            << QRect(0, 30, 16, 15) << "EF BB BF EF BB BF 41 0A";
    }

    void copyText() {
        QFETCH(PlacedCells, row2);
        QFETCH(PlacedCells, row4);
        QFETCH(QRect, bounds);
        QFETCH(QString, text);
        Fixture f;
        for (const auto& placed : row2) {
            place(f.state.Grid, placed.col, 2, placed.cell);
        }
        for (const auto& placed : row4) {
            place(f.state.Grid, placed.col, 4, placed.cell);
        }
        const auto copied = quarnasc::copyText(
            f.state, box(bounds.x(), bounds.y(), bounds.width(), bounds.height()));
        // Comparing hex makes control codes and line ends readable when a row fails.
        QCOMPARE(hexOf(copied), text);
    }

    // Every cell toggles bold and underline and sets both two-digit colours: 9 bytes a cell,
    // 36,771 bytes in all with the line feeds, and none of them may be cut.
    void aFullyCodedDrawingCopiesWhole() {
        Fixture f;
        for (int row = 0; row <= DefaultLastRow; ++row) {
            for (int col = 1; col <= DefaultColumns; ++col) {
                // Neighbours differ in all four attributes, so no code can be left out. Column 80
                // is even and ends with bold and underline off, so column 1 of the next row has to
                // switch both on again.
                place(f.state.Grid, col, row,
                      col % 2 == 1 ? Cell{'x', 10, 11, 1, 1} : Cell{'y', 12, 13, 0, 0});
            }
        }
        // Forty bold cells of 9 pixels and forty plain ones of 8 make a row 680 wide, more than 80
        // * 8 = 640, hence the generous width.
        const std::string text = quarnasc::copyText(f.state, box(0, 0, 10000, 51 * 15));
        constexpr std::size_t BytesPerCell = 9;
        constexpr std::size_t LineEnd = 1;
        QCOMPARE(text.size(), DefaultRows * (DefaultColumns * BytesPerCell + LineEnd));
        // The size alone would pass with wrong codes of the right length; reading the text back
        // checks every cell.
        QVERIFY(readDrawing(text) == f.state.Grid);
    }

    void pasteLaysLinesFromTheCursor() {
        Fixture f;
        // These nine cells are left of the cursor and must survive the paste.
        for (int col = 1; col <= 9; ++col) {
            place(f.state.Grid, col, 2, ink('k', 6, 7));
        }
        // Column 40 is past the end of the pasted ABC, in the part of the row that Paste fills
        // with spaces.
        place(f.state.Grid, 40, 2, bold(ink('q', 3, 3)));
        f.state.curCol = 10;
        f.state.curRow = 2;
        // The literal is split after \x03 because a hex escape takes every hex digit that follows,
        // and the 4 would join it.
        quarnasc::pastedata(f.state, "ABC\r\n\x03"
                                     "4,2DE");
        QCOMPARE(rowText(f.state, 2, 1, 14), QString("kkkkkkkkkABC  "));
        QCOMPARE(f.state.Grid(9, 2), ink('k', 6, 7));
        QCOMPARE(f.state.Grid(13, 2), BlankCell);
        // A filled cell keeps its own bold and underline.
        QCOMPARE(f.state.Grid(40, 2), bold(ink(' ')));
        // The first line started at the cursor's column 10; later lines start at column 1.
        QCOMPARE(rowText(f.state, 3, 1, 3), QString("DE "));
        QCOMPARE(f.state.Grid(2, 3), ink('E', 4, 2));
        // The fill takes the colours in force at the end of its line, here 4 on 2. Row 2 was
        // filled before the colour code came, so its fill is BlankCell.
        QCOMPARE(f.state.Grid(80, 3), ink(' ', 4, 2));
        QCOMPARE(f.state.curCol, 3);
        QCOMPARE(f.state.curRow, 3);
        // The current colours stay as they were.
        QCOMPARE(f.state.fgIndex, StartForeground);
        QCOMPARE(f.state.bgIndex, StartBackground);
    }

    // With transparent blanks, Paste and Paste Block leave the art under the blank cells they
    // lay (the rest of a row Paste fills included); a space on white is not blank. The record
    // brings the drawing back.
    void pasteWithTransparentBlanks_data() {
        QTest::addColumn<bool>("block");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QString>("row2");
        QTest::addColumn<QString>("row3");
        // Paste fills to the end of the row, so e to j and l to t go as well.
        QTest::newRow("paste, opaque") << false << false << "X Y       " << "Z         ";
        QTest::newRow("paste, transparent") << false << true << "XbY efghij" << "Zlmnopqrst";
        // Paste Block does not fill: the space in column 2 replaces b, but the cells past the text
        // stay.
        QTest::newRow("block, opaque") << true << false << "X Y efghij" << "Zlmnopqrst";
        QTest::newRow("block, transparent") << true << true << "XbY efghij" << "Zlmnopqrst";
    }

    void pasteWithTransparentBlanks() {
        QFETCH(bool, block);
        QFETCH(bool, transparent);
        QFETCH(QString, row2);
        QFETCH(QString, row3);
        Fixture f;
        for (int col = 1; col <= 10; ++col) {
            place(f.state.Grid, col, 2, ink(static_cast<char32_t>('a' + col - 1)));
            place(f.state.Grid, col, 3, ink(static_cast<char32_t>('k' + col - 1)));
        }
        // A full copy, taken before the paste, is what the change record is checked against.
        const Grid before = f.state.Grid;
        f.state.curCol = 1;
        f.state.curRow = 2;
        // A space in Default, then one on white: only the first is blank.
        const std::string text = "X Y\x03" "0,0 \x03\r\nZ";
        const Change change = block ? quarnasc::pasteBlock(f.state, text, nullptr, transparent)
                                    : quarnasc::pastedata(f.state, text, nullptr, transparent);
        QCOMPARE(rowText(f.state, 2, 1, 10), row2);
        // rowText shows the same space for a blank and for a space on white, so the colours are
        // checked here. The cell is laid in all four cases.
        QCOMPARE(f.state.Grid(4, 2), ink(' ', 0, 0));
        QCOMPARE(rowText(f.state, 3, 1, 10), row3);
        for (const CellChange& cell : change.cells) {
            QCOMPARE(cell.before, before(cell.col, cell.row));
        }
    }

    // lastRowLaid is the lowest row that must hold text; -1 says that nothing may be laid.
    void pasteCursor_data() {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("startCol");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("lastRowLaid");

        QByteArray tenLines;
        for (int i = 0; i < 10; ++i) {
            tenLines += "line" + QByteArray::number(i) + "\r\n";
        }
        const QByteArray fullRow = QByteArray(80, 'w');
        // Rows 45 to 50 take line0 to line5 and the other four lines are dropped. Each line has 5
        // characters, so the cursor ends in column 1 + 5 = 6.
        QTest::newRow("row 45: six lines, to row 50") << 45 << 1 << tenLines << 6 << 50 << 50;
        QTest::newRow("row 50: the first line is laid there")
            << 50 << 1 << tenLines << 6 << 50 << 50;
        // After 80 characters the cursor would be in column 81, so it moves on to row 5, although
        // nothing is laid there.
        QTest::newRow("full last row: column 1 of the next row")
            << 3 << 1 << QByteArray("a\r\n" + fullRow) << 1 << 5 << 4;
        // There is no row 51 to move on to, so the cursor goes back to the start of the same row.
        QTest::newRow("full row 50: column 1 of row 50") << 50 << 1 << fullRow << 1 << 50 << 50;
        // The cursor goes after the last character that is not a space: after b, in column 3, not
        // after the three coloured spaces in column 6.
        QTest::newRow("coloured spaces at the end count as spaces") << 3 << 1
                                                                    << QByteArray("ab\x03"
                                                                                  "1,4   ")
                                                                    << 3 << 3 << 3;
        QTest::newRow("LF alone ends lines") << 3 << 1 << QByteArray("a\nbb\nccc") << 4 << 5 << 5;
        // 0x1A ends the text before its first character, so abc is not laid and the cursor keeps
        // its column.
        QTest::newRow("no line: the cursor stays") << 0 << 7
                                                   << QByteArray("\x1A"
                                                                 "abc")
                                                   << 7 << 0 << -1;
        // Of 100,000 lines, rows 49 and 50 have room for two.
        QTest::newRow("a long text costs its first lines only")
            << 49 << 1 << tenLines.repeated(10000) << 6 << 50 << 50;
    }

    void pasteCursor() {
        QFETCH(int, startRow);
        QFETCH(int, startCol);
        QFETCH(QByteArray, text);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, lastRowLaid);
        Fixture f;
        f.state.curCol = startCol;
        f.state.curRow = startRow;
        const Grid before = f.state.Grid;
        quarnasc::pastedata(f.state, text.toStdString());
        QCOMPARE(f.state.curCol, col);
        QCOMPARE(f.state.curRow, row);
        if (lastRowLaid < 0) {
            QVERIFY(f.state.Grid == before);
        } else {
            QVERIFY(rowText(f.state, lastRowLaid) != QString(80, ' '));
        }
    }

    void emptyTextChangesNothing() {
        Fixture f;
        // Column 4 is not where a line starts, so a cursor sent back to column 1 would be noticed.
        f.state.curCol = 4;
        const Change change = quarnasc::pastedata(f.state, "");
        QVERIFY(!change.changesDrawing());
        QCOMPARE(change.cursorAfter, change.cursorBefore);
        QCOMPARE(f.state.curCol, 4);
    }

    // Paste Block lays each line at the cursor column, row under row, and touches only the
    // cells the lines cover; lines are cut at the width and at row 50.
    void pasteBlockChangesOnlyTheCoveredCells() {
        Fixture f;
        for (int row = 47; row <= DefaultLastRow; ++row) {
            for (int col = 1; col <= DefaultColumns; ++col) {
                place(f.state.Grid, col, row, ink('.', 6, 7));
            }
        }
        // With a width of 20 and the cursor in column 18, each line has room for three cells,
        // although the grid itself goes on to column 80.
        f.state.maxWidth = 20;
        f.state.curCol = 18;
        f.state.curRow = 48;
        const Change change = quarnasc::pasteBlock(f.state, "\x03"
                                                            "4,2AB\r\nC\r\nDEFG\r\nlost");
        QCOMPARE(rowText(f.state, 47, 16, 21), QString("......"));
        QCOMPARE(rowText(f.state, 48, 16, 21), QString("..AB.."));
        QCOMPARE(f.state.Grid(18, 48), ink('A', 4, 2));
        QCOMPARE(rowText(f.state, 49, 16, 21), QString("..C..."));
        // Column 19 lies under the B and past the end of C: the shorter line is not padded to the
        // width of the longer one.
        QCOMPARE(f.state.Grid(19, 49), ink('.', 6, 7));
        QCOMPARE(rowText(f.state, 50, 16, 21), QString("..DEF.")); // G is past the width
        // Unlike Paste, Paste Block leaves the cursor where it was.
        QCOMPARE(f.state.curCol, 18);
        QCOMPARE(f.state.curRow, 48);
        // Two cells for AB, one for C and three for DEF; G and the line that would fall on row 51
        // leave no record.
        QCOMPARE(change.cells.size(), std::size_t{6});
    }

    // A rectangle from column 1 comes back where it was, its blank rows in place.
    void copyThenPasteGivesTheCellsBack() {
        Fixture f;
        // The 5 and the comma are there because, after a colour code, a reader could take them for
        // part of its numbers.
        const Cell cells[] = {ink('a', 4, 2), bold(ink('5', 3)), underlined(ink(',', 12, 9)),
                              ink(' ', 1, 6)};
        for (int col = 1; col <= 4; ++col) {
            place(f.state.Grid, col, 10, cells[col - 1]);
            // Row 12 has the cells in reverse, so the coloured space is tested both at the end of
            // a line and at its start.
            place(f.state.Grid, col, 12, cells[4 - col]);
        }
        place(f.state.Grid, 7, 10, ink('R')); // outside the box
        // y 150 is row 10, and 45 pixels reach row 12. The one bold cell in each filled row moves
        // column 4 to x 25 to 32, so the right edge at 32 falls inside it and the column is still
        // copied.
        const std::string text = quarnasc::copyText(f.state, box(0, 150, 32, 45));
        Fixture g;
        g.state.curRow = 20;
        quarnasc::pastedata(g.state, text);
        for (int col = 1; col <= 4; ++col) {
            QCOMPARE(g.state.Grid(col, 20), f.state.Grid(col, 10));
            QCOMPARE(g.state.Grid(col, 21), BlankCell);
            QCOMPARE(g.state.Grid(col, 22), f.state.Grid(col, 12));
        }
        QCOMPARE(g.state.Grid(7, 20).ch, ' ');
        // The same with U+FEFF first: it pastes back where it was.
        place(f.state.Grid, 1, 10, ink(U'\uFEFF'));
        Fixture h;
        quarnasc::pastedata(h.state, quarnasc::copyText(f.state, box(0, 150, 32, 15)));
        QCOMPARE(h.state.Grid(1, 0), f.state.Grid(1, 10));
        // Column 2 would hold the wrong cell if the first character had been dropped and the row
        // moved left.
        QCOMPARE(h.state.Grid(2, 0), f.state.Grid(2, 10));
    }
};

// The tests work on editor state and need no window, so a QCoreApplication is enough. The moc file
// is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestClipboard)
#include "tst_clipboard.moc"
