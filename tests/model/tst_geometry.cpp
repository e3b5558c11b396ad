// Cell geometry of rows with bold cells of a different width.
#include "bytes.h"
#include "cellwrites.h"
#include "model/editorstate.h"

#include <QtTest>

#include <random>

using namespace quarnasc;

namespace {

// Metrics where a bold cell is wider than a plain one, so that bold shifts are visible, or as
// wide, as in the drawing font.
EditorState stateWithMetrics(int maxWidth = DefaultColumns, int boldCharWidth = 9) {
    EditorState state;
    // The expected numbers in the tables follow from these: a plain column adds 8 pixels, a bold
    // one 9 unless the caller passes another width, and a row is 15 high.
    state.charWidth = 8;
    state.boldCharWidth = boldCharWidth;
    state.lineHeight = 15;
    state.maxWidth = maxWidth;
    return state;
}

// Marks cells of row 0 from a pattern: 'b' bold, 'u' underlined, anything else plain.
void markRow(EditorState& state, const QString& pattern, int row = 0) {
    // Character i of the pattern stands for column i + 1, since columns count from 1. Each cell is
    // read first and only its two flags replaced, so its character and colours stay; cells past
    // the pattern's end are not touched.
    for (int i = 0; i < pattern.size(); ++i) {
        Cell cell = state.Grid(i + 1, row);
        cell.bold = pattern[i] == 'b' ? 1 : 0;
        cell.underline = pattern[i] == 'u' ? 1 : 0;
        place(state.Grid, i + 1, row, cell);
    }
}

} // namespace

// Checks the mapping from columns to x and back, and from y to rows. Qt Test fills a table from
// the slot ending in _data, then runs the slot of the same name once per table row, so the names
// in addColumn and QFETCH must agree.
class TestGeometry : public QObject {
    Q_OBJECT

  private slots:
    // Each x is 8 for every column to the left plus 1 for every bold one among them, with col held
    // to the range 1 to maxWidth + 1.
    void findx_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("x");

        QTest::newRow("column 1 is at the left edge") << "" << 80 << 1 << 0;
        QTest::newRow("column 1 of a row starting bold") << "b" << 80 << 1 << 0;
        QTest::newRow("column 0 gives 0") << "" << 80 << 0 << 0;
        QTest::newRow("negative column gives 0") << "" << 80 << -3 << 0;
        QTest::newRow("plain row: (col - 1) x charWidth") << "" << 80 << 5 << 32;
        QTest::newRow("right end of a plain row") << "" << 80 << 81 << 640;
        QTest::newRow("column 200 is the right end") << "" << 80 << 200 << 640;
        QTest::newRow("bold column 3 does not move itself") << "..b" << 80 << 3 << 16;
        QTest::newRow("bold column 3 moves column 4") << "..b" << 80 << 4 << 25;
        QTest::newRow("bold column 3 moves the right end") << "..b" << 80 << 81 << 641;
        QTest::newRow("underline moves nothing") << "..u" << 80 << 4 << 24;
        QTest::newRow("narrowed row ends at its width") << "" << 10 << 11 << 80;
        QTest::newRow("narrowed: beyond the width is the right end") << "" << 10 << 200 << 80;
        // The bold cell sits in column 11, just outside a width of 10, so the right end stays at
        // 10 x 8 = 80.
        QTest::newRow("narrowed: bold beyond the width counts nothing")
            << "..........b" << 10 << 200 << 80;
    }

    void findx() {
        QFETCH(QString, pattern);
        QFETCH(int, maxWidth);
        QFETCH(int, col);
        QFETCH(int, x);
        EditorState state = stateWithMetrics(maxWidth);
        markRow(state, pattern);
        QCOMPARE(state.findx(col, 0), x);
    }

    void boldShiftsOnlyItsOwnRow() {
        // Row 1 alone holds the bold cell, so rows 0 and 2 on either side keep 3 x 8 = 24; a width
        // summed over the wrong row would show here.
        EditorState state = stateWithMetrics();
        markRow(state, "..b", 1);
        QCOMPARE(state.findx(4, 0), 24);
        QCOMPARE(state.findx(4, 1), 25);
        QCOMPARE(state.findx(4, 2), 24);
    }

    void getxcoord_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("col");

        QTest::newRow("x 0 is column 1") << "" << 80 << 0 << 1;
        QTest::newRow("negative x is column 1") << "" << 80 << -5 << 1;
        // A column's right edge pixel still belongs to it, so 8 gives column 1 and 9 gives column
        // 2; x 0 has no column to its left and falls to column 1.
        QTest::newRow("left edge of column 2 belongs to column 1") << "" << 80 << 8 << 1;
        QTest::newRow("one past the edge is column 2") << "" << 80 << 9 << 2;
        QTest::newRow("right edge of column 2") << "" << 80 << 16 << 2;
        QTest::newRow("far right is the last column") << "" << 80 << 10000 << 80;
        QTest::newRow("narrowed: beyond column 10 is column 10") << "" << 10 << 81 << 10;
        QTest::newRow("narrowed: far right is column 10") << "" << 10 << 10000 << 10;
        QTest::newRow("bold column 1 owns 9 pixels") << "b" << 80 << 9 << 1;
        QTest::newRow("after bold column 1") << "b" << 80 << 10 << 2;
    }

    void getxcoord() {
        QFETCH(QString, pattern);
        QFETCH(int, maxWidth);
        QFETCH(int, x);
        QFETCH(int, col);
        EditorState state = stateWithMetrics(maxWidth);
        markRow(state, pattern);
        QCOMPARE(state.Getxcoord(x, 0), col);
    }

    // With bold as wide as plain, positions are computed without a walk: the same answers as
    // the rules above, at the edges too.
    void sameWidthBold_data() {
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("x");
        // colOfX is what x maps back to, not col again: x is the left edge of col, which belongs
        // to the column before. Column 4 starts at 24, and 24 gives column 3.
        QTest::addColumn<int>("colOfX");
        QTest::newRow("column 1") << 80 << 1 << 0 << 1;
        QTest::newRow("column 0 and x 0") << 80 << 0 << 0 << 1;
        QTest::newRow("negative column and x") << 80 << -3 << 0 << 1;
        QTest::newRow("bold column 3 moves nothing: column 4") << 80 << 4 << 24 << 3;
        QTest::newRow("one past an edge") << 80 << 2 << 8 << 1;
        QTest::newRow("right end") << 80 << 81 << 640 << 80;
        QTest::newRow("far right") << 80 << 200 << 640 << 80;
        QTest::newRow("narrowed right end") << 10 << 200 << 80 << 10;
        QTest::newRow("wide drawing, last column") << 1000 << 1000 << 7992 << 999;
    }

    void sameWidthBold() {
        QFETCH(int, maxWidth);
        QFETCH(int, col);
        QFETCH(int, x);
        QFETCH(int, colOfX);
        EditorState state = stateWithMetrics(maxWidth, 8);
        markRow(state, "..b.b");
        QCOMPARE(state.findx(col, 0), x);
        QCOMPARE(state.Getxcoord(x, 0), colOfX);
    }

    // Column c owns the pixels findx(c) + 1 to findx(c + 1), whatever the bold cells are.
    void getxcoordInvertsFindx() {
        // A fixed seed repeats the same bold pattern on each run, so a failure can be reproduced.
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> coin(0, 1);
        for (int width : {10, 37, 80}) {
            EditorState state = stateWithMetrics(width, width == 37 ? 8 : 9);
            for (int col = 1; col <= width; ++col) {
                update(state.Grid, col, 0, &Cell::bold, static_cast<std::uint8_t>(coin(rng)));
            }
            for (int col = 1; col <= width; ++col) {
                // The first and the last pixel of each column. For the last column, findx(col + 1)
                // is the right end of the row.
                QCOMPARE(state.Getxcoord(state.findx(col, 0) + 1, 0), col);
                QCOMPARE(state.Getxcoord(state.findx(col + 1, 0), 0), col);
            }
        }
    }

    // Rows count from 0 and are y / 15 in integer division, which cuts toward zero: 14 and -1 give
    // 0, -15 gives -1. Unlike x, an edge belongs to the next row, so 15 is row 1.
    void getycoord_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("row");

        QTest::newRow("top pixel") << 0 << 0;
        QTest::newRow("last pixel of row 0") << 14 << 0;
        QTest::newRow("first pixel of row 1") << 15 << 1;
        QTest::newRow("just above the surface truncates to 0") << -1 << 0;
        QTest::newRow("a row above the surface") << -15 << -1;
        QTest::newRow("last pixel of row 50") << 764 << 50;
        QTest::newRow("below row 50 is not clamped") << 765 << 51;
    }

    void getycoord() {
        QFETCH(int, y);
        QFETCH(int, row);
        QCOMPARE(stateWithMetrics().getycoord(y), row);
    }
};

QTEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
