// The drawing tools' geometry in cell coordinates: lines, rectangles, ellipses, brush tips, the
// Shift constraints, flood fill, writing through masks, the mirror table, and the tools'
// gestures from press to release.
#include "cellpicture.h"
#include "cellwrites.h"
#include "tools/fill.h"
#include "tools/gesture.h"
#include "tools/ink.h"
#include "tools/mirror.h"
#include "tools/shapes.h"

#include <QtTest>

#include <cstdlib>
#include <set>

using namespace quarnasc;

// Checks the drawing tools from plain geometry up to whole gestures. The geometry tests call
// functions that return points or runs of cells and check ends, counts and membership, often
// through asSet, where order does not matter. The gesture tests draw a picture into an
// EditorState, take a ToolGesture through press, move, release and finish, and compare the cells
// left behind. Most go through drag for that order of calls; tests where Shift changes midway,
// halves of cells matter or the gesture is cancelled drive ToolGesture themselves. The metatype
// declarations let these types travel through QTest's data tables.
Q_DECLARE_METATYPE(CellPoint)
Q_DECLARE_METATYPE(Masks)
Q_DECLARE_METATYPE(Tool)
Q_DECLARE_METATYPE(ToolOptions)
Q_DECLARE_METATYPE(QList<CellPoint>)

namespace {

// Touching at a corner counts, so (1,0) and (2,1) are neighbours while (1,0) and (3,0) are not. A
// cell is not its own neighbour, so a point repeated in a line fails the step check.
bool neighbours(CellPoint a, CellPoint b) {
    return std::abs(a.col - b.col) <= 1 && std::abs(a.row - b.row) <= 1 && !(a == b);
}

// Pairs are used because std::pair brings the ordering that std::set needs. Repeated points
// collapse into one, which lets a caller find duplicates by comparing the set's size with the
// vector's.
std::set<std::pair<int, int>> asSet(const std::vector<CellPoint>& points) {
    std::set<std::pair<int, int>> set;
    for (const CellPoint& p : points) {
        set.insert({p.col, p.row});
    }
    return set;
}

// A gesture: the press at the first point, moves to the ones between, the release at the last.
Change drag(EditorState& state, Tool tool, const ToolOptions& options,
            const QList<CellPoint>& points, bool shift = false, bool secondary = false) {
    ToolGesture gesture(state, tool, options, secondary);
    gesture.press({points.first()}, shift);
    // The first and last points are left to the press and the release. With {1,0}, {8,0}, {8,4},
    // {4,0} the two middle points become moves; with two points there are no moves; with a single
    // point the press and the release fall on the same cell. The list must not be empty, as
    // first() and last() need an element.
    for (qsizetype i = 1; i + 1 < points.size(); ++i) {
        gesture.move({points[i]}, shift);
    }
    gesture.release({points.last()}, shift);
    return gesture.finish();
}

} // namespace

// QTest runs the private slots as tests, and a slot whose name ends in _data fills the table for
// the slot of the same name without the ending. Each test builds its own grid or EditorState, so
// none depends on another having run.
class TestTools : public QObject {
    Q_OBJECT

  private slots:
    void lines_data() {
        QTest::addColumn<CellPoint>("a");
        QTest::addColumn<CellPoint>("b");
        QTest::newRow("one cell") << CellPoint{3, 3} << CellPoint{3, 3};
        QTest::newRow("across") << CellPoint{1, 0} << CellPoint{9, 0};
        QTest::newRow("down, backwards") << CellPoint{4, 9} << CellPoint{4, 2};
        QTest::newRow("diagonal") << CellPoint{1, 0} << CellPoint{6, 5};
        QTest::newRow("steep") << CellPoint{2, 0} << CellPoint{4, 11};
        QTest::newRow("shallow, up and left") << CellPoint{30, 7} << CellPoint{3, 2};
    }

    // A line runs from end to end, one step to a neighbour at a time, as many cells as its
    // longer side.
    void lines() {
        QFETCH(CellPoint, a);
        QFETCH(CellPoint, b);
        const std::vector<CellPoint> points = linePoints(a, b);
        QCOMPARE(points.front(), a);
        QCOMPARE(points.back(), b);
        // Both ends count, hence the one added: from (30,7) to (3,2) the sides are 27 and 5, which
        // makes 28 cells. Together with the neighbour check below, this count forces every step to
        // advance along the longer side, so the line can neither stall nor double back there.
        QCOMPARE(static_cast<int>(points.size()),
                 std::max(std::abs(b.col - a.col), std::abs(b.row - a.row)) + 1);
        for (std::size_t i = 1; i < points.size(); ++i) {
            QVERIFY(neighbours(points[i - 1], points[i]));
        }
    }

    void shapes() {
        // Columns 2 to 6 and rows 1 to 4 make 5 by 4 cells: 20 filled, and 14 in the outline once
        // the 3 by 2 inside is left out. The filled one gets its corners in the opposite order,
        // which must not matter.
        QCOMPARE(rectanglePoints({2, 1}, {6, 4}, false).size(), std::size_t{14});
        QCOMPARE(rectanglePoints({6, 4}, {2, 1}, true).size(), std::size_t{20});
        QCOMPARE(asSet(rectanglePoints({2, 1}, {2, 1}, false)), (asSet({{2, 1}})));

        // An ellipse is symmetric, its outline closed and inside the filled one.
        const std::vector<CellPoint> outline = ellipsePoints({1, 0}, {21, 10}, false);
        // The box spans columns 1 to 21 and rows 0 to 10, so the centre is (11,5). The outline has
        // to reach the box's edges at (11,0) and (1,5), and the filled shape has to hold the
        // centre but not the box's corner (1,0).
        const auto filled = asSet(ellipsePoints({21, 10}, {1, 0}, true));
        QCOMPARE(asSet(outline).count({11, 0}), std::size_t{1});
        QCOMPARE(asSet(outline).count({1, 5}), std::size_t{1});
        QCOMPARE(filled.count({11, 5}), std::size_t{1});
        QCOMPARE(filled.count({1, 0}), std::size_t{0});
        for (const CellPoint& p : outline) {
            QVERIFY(filled.count({p.col, p.row}) == 1);
            // 22 - col and 10 - row reflect a point about the centre, so (1,5) goes to (21,5) and
            // (11,0) to (11,10). The reflected points are looked up in the filled shape.
            QVERIFY(filled.count({22 - p.col, p.row}) == 1);
            QVERIFY(filled.count({p.col, 10 - p.row}) == 1);
            int touching = 0;
            for (const CellPoint& q : outline) {
                touching += neighbours(p, q) ? 1 : 0;
            }
            // A loose end of the outline would touch just one other cell, so two or more
            // neighbours for every point rule out open ends. The message names the point that
            // failed, since the loop alone would not tell.
            QVERIFY2(touching >= 2, qPrintable(QString("%1,%2").arg(p.col).arg(p.row)));
        }
        QCOMPARE(ellipsePoints({4, 4}, {4, 4}, false).size(), std::size_t{1});
    }

    // The round tip loses cells at its corners once it is big enough: size 5 drops one per corner,
    // 25 - 4 = 21, and size 9 drops twelve in all, 81 - 12 = 69. Size 3 keeps its full square,
    // because without corners it would be a mere cross of 5. A size of 20 gives the 81 cells of
    // size 9.
    void brushes_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("round");
        QTest::addColumn<int>("cells");
        QTest::newRow("1") << 1 << false << 1;
        QTest::newRow("2 square") << 2 << false << 4;
        QTest::newRow("3 round is square") << 3 << true << 9;
        QTest::newRow("5 square") << 5 << false << 25;
        QTest::newRow("5 round leaves the corners") << 5 << true << 21;
        QTest::newRow("9 round") << 9 << true << 69;
        QTest::newRow("sizes past 9 are 9") << 20 << false << 81;
    }

    void brushes() {
        QFETCH(int, size);
        QFETCH(bool, round);
        QFETCH(int, cells);
        const std::vector<CellPoint> tip = brushPoints({10, 10}, size, round);
        QCOMPARE(static_cast<int>(tip.size()), cells);
        // The tip covers the pointer's own cell at even sizes too, where no cell lies exactly in
        // the middle. The next check compares the set with the list, so a cell listed twice fails.
        QCOMPARE(asSet(tip).count({10, 10}), std::size_t{1});
        QCOMPARE(asSet(tip).size(), tip.size());
    }

    // The pointer positions are taken from the anchor (10,10). For (15,11) the sides are 5 and 1,
    // so the line goes flat to (15,10), while the square takes the longer side both ways and ends
    // at (15,15). For (9,2) the sides are -1 and -8: the line goes straight up to (10,2), and the
    // square keeps both signs and ends at (2,2). For (14,13), with 4 and 3, the line turns
    // diagonal and also takes the longer side.
    void shiftConstrains_data() {
        QTest::addColumn<CellPoint>("b");
        QTest::addColumn<CellPoint>("line");
        QTest::addColumn<CellPoint>("square");
        QTest::newRow("mostly across: horizontal")
            << CellPoint{15, 11} << CellPoint{15, 10} << CellPoint{15, 15};
        QTest::newRow("mostly down: vertical")
            << CellPoint{9, 2} << CellPoint{10, 2} << CellPoint{2, 2};
        QTest::newRow("near a diagonal: 45 degrees")
            << CellPoint{14, 13} << CellPoint{14, 14} << CellPoint{14, 14};
        QTest::newRow("up and left") << CellPoint{7, 6} << CellPoint{6, 6} << CellPoint{6, 6};
    }

    void shiftConstrains() {
        QFETCH(CellPoint, b);
        QFETCH(CellPoint, line);
        QFETCH(CellPoint, square);
        QCOMPARE(constrainedLine({10, 10}, b), line);
        QCOMPARE(constrainedSquare({10, 10}, b), square);
    }

    // Fill takes the 4-connected area that looks like the clicked cell: a wall stops it, a
    // diagonal gap does not let it through, a space's unseen foreground does not matter, and
    // background-only matching takes cells of other characters on the same background.
    void fillTakesTheConnectedArea() {
        // The wall runs along row 3 and up column 10, shutting off columns 1 to 9 of rows 0 to 2.
        // These 27 cells are the area that the fills from (1,0) are measured against.
        Grid grid(20, 8);
        for (int col = 1; col <= 10; ++col) {
            place(grid, col, 3, Cell{'#', 4, 2, 0, 0});
        }
        for (int row = 0; row < 3; ++row) {
            place(grid, 10, row, Cell{'#', 4, 2, 0, 0});
        }
        place(grid, 11, 3, Cell{'#', 4, 2, 0, 0}); // closes the corner: 11,2 and 10,3 meet only
        place(grid, 3, 1, Cell{Space, 7, DefaultColor, 0, 0}); // looks like a blank cell
        // This cell differs from its surroundings in character but not in background, so matching
        // by look goes round it and finds 26 cells, while matching by background takes it in and
        // finds 27.
        place(grid, 5, 1, Cell{'x', 1, DefaultColor, 0, 0});

        // Each cell once: a cell in two runs would be written twice.
        bool twice = false;
        const auto cellsOf = [&twice](const std::vector<CellRun>& runs) {
            std::set<std::pair<int, int>> cells;
            for (const CellRun& run : runs) {
                for (int col = run.first; col <= run.last; ++col) {
                    // insert reports false in second when the cell was already there. It stands on
                    // the left of the || so that it runs every time; the other way round, the
                    // first duplicate would stop later cells from being inserted and spoil the
                    // counts. The flag gathers over all calls and is checked once at the end.
                    twice = !cells.insert({col, run.row}).second || twice;
                }
            }
            return cells;
        };
        const auto inside = cellsOf(fillArea(grid, 20, 1, 0, false));
        QCOMPARE(inside.size(), std::size_t{9 * 3 - 1}); // all but the x
        QCOMPARE(inside.count({3, 1}), std::size_t{1});
        QCOMPARE(inside.count({5, 1}), std::size_t{0});
        const auto byBackground = cellsOf(fillArea(grid, 20, 1, 0, true));
        QCOMPARE(byBackground.size(), std::size_t{9 * 3});
        // Narrowed to 9 columns, the right part is out of reach.
        QCOMPARE(cellsOf(fillArea(grid, 9, 1, 0, false)).size(), std::size_t{9 * 3 - 1});
        const auto wall = cellsOf(fillArea(grid, 20, 10, 0, false));
        // Clicked on the wall itself, the fill takes the wall: 3 cells of column 10 above row 3,
        // and the 11 cells of row 3 up to column 11.
        QCOMPARE(wall.size(), std::size_t{3 + 11});
        // A start at column 30 lies outside the 20 columns and gives no runs.
        QVERIFY(fillArea(grid, 20, 30, 0, false).empty());
        QVERIFY(!twice);
    }

    // The largest canvas fills whole without recursion.
    void fillOfTheLargestCanvas() {
        Grid grid(MaxCanvasColumns, MaxCanvasRows);
        // One cell of another look interrupts row 5000, so the fill has to reach that row's two
        // sides by way of the rows around it. Every other cell must be covered, hence the total
        // less one.
        place(grid, 500, 5000, Cell{'x', 4, 4, 0, 0});
        long long cells = 0;
        for (const CellRun& run : fillArea(grid, MaxCanvasColumns, 1, 0, false)) {
            // Both ends of a run belong to it, so a run from 4 to 4 is one cell.
            cells += run.last - run.first + 1;
        }
        QCOMPARE(cells, static_cast<long long>(MaxCanvasColumns) * MaxCanvasRows - 1);
    }

    void masks_data() {
        QTest::addColumn<Masks>("masks");
        QTest::addColumn<Cell>("written");
        // This cell and the ink in masks() differ in all five fields, so a field written or kept
        // against its mask always shows. It must stay equal to the cell spelled out in masks(), or
        // the expected values no longer fit.
        const Cell was{U'▄', 3, 9, 0, 1};
        QTest::newRow("all: the ink") << Masks{} << Cell{'@', 4, 2, 1, 0};
        QTest::newRow("background alone recolours, the art stays")
            << Masks{false, false, true, false} << Cell{U'▄', 3, 2, 0, 1};
        QTest::newRow("character alone keeps the colours")
            << Masks{true, false, false, false} << Cell{'@', 3, 9, 0, 1};
        QTest::newRow("foreground and attributes")
            << Masks{false, true, false, true} << Cell{U'▄', 4, 9, 1, 0};
        QTest::newRow("none: nothing") << Masks{false, false, false, false} << was;
    }

    void masks() {
        QFETCH(Masks, masks);
        QFETCH(Cell, written);
        QCOMPARE(applyInk(Cell{U'▄', 3, 9, 0, 1}, Cell{'@', 4, 2, 1, 0}, masks), written);
    }

    // A false in the table is checked as well: the two characters must then not turn into each
    // other in that direction. Some characters appear in both lists with different partners, as ┌
    // does, which faces ┐ across and └ below.
    void mirrorPairs_data() {
        QTest::addColumn<QString>("pair"); // two characters
        QTest::addColumn<bool>("leftRight");
        QTest::addColumn<bool>("topBottom");
        for (const char* pair : {"▌▐", "()", "<>", "[]", "{}", "┌┐", "└┘", "├┤", "╔╗", "◄►"}) {
            QTest::newRow(pair) << QString::fromUtf8(pair) << true << false;
        }
        for (const char* pair : {"▀▄", "┌└", "┐┘", "┬┴", "╔╚", "▲▼"}) {
            QTest::newRow(pair) << QString::fromUtf8(pair) << false << true;
        }
        QTest::newRow("/\\ turns both ways") << QString("/\\") << true << true;
    }

    void mirrorPairs() {
        QFETCH(QString, pair);
        QFETCH(bool, leftRight);
        QFETCH(bool, topBottom);
        // Code points rather than UTF-16 units, so that each character is one element whatever its
        // plane.
        const QList<uint> chars = pair.toUcs4();
        const char32_t a = chars[0];
        const char32_t b = chars[1];
        QCOMPARE(mirroredLeftRight(a) == b, leftRight);
        QCOMPARE(mirroredLeftRight(b) == a, leftRight);
        QCOMPARE(mirroredTopBottom(a) == b, topBottom);
        QCOMPARE(mirroredTopBottom(b) == a, topBottom);
        // Turning twice has to give the first character back even in a direction where the pair is
        // not a match, which holds too for a character that has no mirrored form and stays as it
        // is.
        QCOMPARE(mirroredLeftRight(mirroredLeftRight(a)), a);
        QCOMPARE(mirroredTopBottom(mirroredTopBottom(a)), a);
    }

    void mirroredPlaces() {
        QCOMPARE(mirroredLeftRight('A'), U'A');
        // About the middle of an 80 x 51 drawing: column 1 faces 80, row 0 faces 50.
        const auto both = mirroredPoints({1, 0}, Mirror::Both, 40.5, 25);
        QCOMPARE(both.size(), std::size_t{4});
        QCOMPARE(both[1], (MirroredPoint{{80, 0}, true, false}));
        QCOMPARE(both[2], (MirroredPoint{{1, 50}, false, true}));
        QCOMPARE(both[3], (MirroredPoint{{80, 50}, true, true}));
        QCOMPARE(mirroredPoints({7, 3}, Mirror::Off, 40.5, 25).size(), std::size_t{1});
        QCOMPARE(mirroredPoints({7, 3}, Mirror::TopBottom, 40.5, 25)[1].point, (CellPoint{7, 47}));
    }

    // Each tool's gesture against the cells it leaves, on an 8 x 5 drawing; '#' is the ink.
    void gestures_data() {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<ToolOptions>("options");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QList<CellPoint>>("points");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QStringList>("after");
        const ToolOptions plain;
        ToolOptions size3;
        size3.brushSize = 3;
        ToolOptions filled;
        filled.filledShapes = true;
        ToolOptions mirrored;
        mirrored.mirror = Mirror::LeftRight;
        ToolOptions both;
        both.mirror = Mirror::Both;
        const QStringList blank;
        // A stamp of two rows, "ab" over a blank and "c", painted with its centre cell (its
        // second column, second row) at the pointer.
        ToolOptions stamped;
        // The cells are given row by row. Dragging from column 3 to 5 in row 2 puts the block down
        // three times, one column further each time, and a later block overwrites the earlier: row
        // 1 becomes a, a, a, b in columns 2 to 5, and row 2 blanks columns 2 to 4 and keeps the
        // last c in column 5. With transparent blanks nothing wipes the earlier c's, so columns 3
        // to 5 all hold one.
        stamped.stamp = std::make_shared<Stamp>(
            Stamp{2, 2, {Cell{'a', 3, 2}, Cell{'b', 3, 2}, BlankCell, Cell{'c', 3, 2}}});
        ToolOptions stampedColours = stamped;
        stampedColours.masks.character = false;
        ToolOptions stampedClear = stamped;
        stampedClear.transparentBlanks = true;
        QTest::newRow("brush with a stamp: the block at each cell of the drag")
            << Tool::Brush << stamped << QStringList{"", "", "xxxxxxxx"}
            << QList<CellPoint>{{3, 2}, {5, 2}} << false
            << QStringList{"", ".aaab...", "x...cxxx", ".....", "....."};
        QTest::newRow("a stamp through the masks: without Chr the characters stay")
            << Tool::Brush << stampedColours << QStringList{"", "", "xxxxxxxx"}
            << QList<CellPoint>{{3, 2}} << false << QStringList{"", "", "xxxxxxxx", ".....", "....."};
        QTest::newRow("a stamp's blanks with transparent blanks leave the art")
            << Tool::Brush << stampedClear << QStringList{"", "", "xxxxxxxx"}
            << QList<CellPoint>{{3, 2}, {5, 2}} << false
            << QStringList{"", ".aaab...", "xxcccxxx", ".....", "....."};
        QTest::newRow("brush: a fast drag leaves no gap")
            << Tool::Brush << plain << blank << QList<CellPoint>{{1, 0}, {8, 3}, {8, 4}} << false
            << QStringList{"##......", "..##....", "....##..", "......##", ".......#"};
        QTest::newRow("brush of size 3, clipped at the edge")
            << Tool::Brush << size3 << blank << QList<CellPoint>{{2, 1}, {1, 0}} << false
            << QStringList{"###.....", "###.....", "###.....", ".....", "....."};
        QTest::newRow("line: the preview follows, the release stays")
            << Tool::Line << plain << blank << QList<CellPoint>{{1, 0}, {8, 0}, {8, 4}, {4, 0}}
            << false << QStringList{"####....", ".....", ".....", ".....", "....."};
        // The sides are 5 and 3, so Shift aims the line at (6,5). That point lies below the last
        // row, 4, and the five cells before it remain.
        QTest::newRow("line with Shift: 45 degrees")
            << Tool::Line << plain << blank << QList<CellPoint>{{1, 0}, {6, 3}} << true
            << QStringList{"#.......", ".#......", "..#.....", "...#....", "....#..."};
        QTest::newRow("line over art puts the art back when the preview moves")
            << Tool::Line << plain << QStringList{"abcdefgh"}
            << QList<CellPoint>{{1, 0}, {8, 0}, {1, 2}} << false
            << QStringList{"#bcdefgh", "#.......", "#.......", ".....", "....."};
        QTest::newRow("rectangle outline")
            << Tool::Rectangle << plain << blank << QList<CellPoint>{{2, 1}, {6, 4}} << false
            << QStringList{"........", ".#####..", ".#...#..", ".#...#..", ".#####.."};
        // The sides are 2 and 1, so Shift stretches the corner from (3,1) to (3,2) and the shape
        // is 3 by 3.
        QTest::newRow("rectangle filled, Shift makes a square")
            << Tool::Rectangle << filled << blank << QList<CellPoint>{{1, 0}, {3, 1}} << true
            << QStringList{"###.....", "###.....", "###.....", "........", "........"};
        QTest::newRow("ellipse outline")
            << Tool::Ellipse << plain << blank << QList<CellPoint>{{1, 0}, {7, 4}} << false
            << QStringList{".#####..", "#.....#.", "#.....#.", "#.....#.", ".#####.."};
        // The fill passes under the wall through rows 3 and 4 and so reaches columns 1 to 4 there,
        // but the pocket at the top left is closed off and stays blank.
        QTest::newRow("fill stops at a wall and at a different look")
            << Tool::Fill << plain << QStringList{"...x....", "...x..a.", "xxxx....", "....."}
            << QList<CellPoint>{{6, 0}} << false
            << QStringList{"...x####", "...x##a#", "xxxx####", "########", "########"};
        QTest::newRow("eraser blanks")
            << Tool::Erase << size3 << QStringList{"abcdefgh", "abcdefgh", "abcdefgh"}
            << QList<CellPoint>{{2, 1}, {3, 1}} << false
            << QStringList{"....efgh", "....efgh", "....efgh", ".....", "....."};
        // Column 1 faces column 8 on this width, so a column goes to 9 minus it. The ink '#' has
        // no other form to turn into; mirroredCharacters covers characters that have one.
        QTest::newRow("mirror left-right draws the mirrored character")
            << Tool::Line << mirrored << blank << QList<CellPoint>{{1, 0}, {3, 2}} << false
            << QStringList{"#......#", ".#....#.", "..#..#..", "........", "........"};
        QTest::newRow("mirror both ways: four strokes")
            << Tool::Brush << both << blank << QList<CellPoint>{{1, 0}} << false
            << QStringList{"#......#", "........", "........", "........", "#......#"};
    }

    void gestures() {
        QFETCH(Tool, tool);
        QFETCH(ToolOptions, options);
        QFETCH(QStringList, before);
        QFETCH(QList<CellPoint>, points);
        QFETCH(bool, shift);
        QFETCH(QStringList, after);
        EditorState state;
        state.brushChar = '#';
        state.fgIndex = 4;
        state.bgIndex = 2;
        drawPicture(state, before);
        // Copied after the picture is drawn and before the drag, because the undo check at the end
        // compares against exactly this state.
        const Grid original = state.Grid;
        const Change change = drag(state, tool, options, points, shift);
        EditorState expected;
        drawPicture(expected, after);
        QCOMPARE(pictureOf(state), pictureOf(expected));
        // One record holds only the cells changed, and brings the drawing back.
        QVERIFY(recordsOnlyChangesAndUndoesTo(state, change, original));
    }

    // Mirrored strokes take the mirrored character: / becomes \ across and ▀ becomes ▄ below.
    void mirroredCharacters() {
        EditorState state;
        drawPicture(state, {});
        ToolOptions options;
        options.mirror = Mirror::Both;
        state.brushChar = '/';
        drag(state, Tool::Brush, options, {{2, 1}});
        // The stroke at (2,1) is copied to (7,1) and (2,3), each turned once into a backslash, and
        // to (7,3), where turning both ways gives the slash again.
        QCOMPARE(pictureOf(state),
                 (QStringList{"........", "./....\\.", "........", ".\\..../.", "........"}));
        state.brushChar = U'▀';
        options.mirror = Mirror::TopBottom;
        options.mirrorAxis = CellPoint{1, 1}; // about row 1: row 0 faces row 2
        drag(state, Tool::Brush, options, {{5, 0}});
        QCOMPARE(state.Grid(5, 2).ch, U'▄');
    }

    // Masks and the right button: a background-only stroke keeps every character; the right
    // button paints blanks in the background colour.
    void masksAndTheRightButton() {
        EditorState state;
        drawPicture(state, {"abcdefgh"});
        state.brushChar = '#';
        state.fgIndex = 4;
        state.bgIndex = 2;
        ToolOptions backgroundOnly;
        backgroundOnly.masks = Masks{false, false, true, false};
        drag(state, Tool::Brush, backgroundOnly, {{1, 0}, {8, 0}});
        QCOMPARE(pictureOf(state).first(), QString("abcdefgh"));
        for (int col = 1; col <= 8; ++col) {
            // The picture's cells start with foreground 3 on the default background. Just the
            // background has become 2, while the brush's character and its foreground 4 are masked
            // out.
            QCOMPARE(state.Grid(col, 0), (Cell{char32_t('a' + col - 1), 3, 2, 0, 0}));
        }
        drag(state, Tool::Brush, ToolOptions{}, {{1, 1}}, false, true);
        // The blank takes the background colour 2 as its foreground too, so neither the brush
        // character nor foreground 4 gets into the cell.
        QCOMPARE(state.Grid(1, 1), (Cell{Space, 2, 2, 0, 0}));
    }

    // Shift pressed at the release, where the pointer already stands, still holds the line.
    void shiftAtTheReleaseAlone() {
        EditorState state;
        drawPicture(state, {});
        state.brushChar = '#';
        ToolGesture line(state, Tool::Line, ToolOptions{}, false);
        line.press({{1, 0}}, false);
        line.move({{6, 3}}, false);
        // The pointer has not moved since the last call, yet the end must be worked out again with
        // Shift, going from (6,3) to the diagonal. A release that skipped an unchanged position
        // would leave the unconstrained line in place.
        line.release({{6, 3}}, true);
        line.finish();
        QCOMPARE(pictureOf(state),
                 (QStringList{"#.......", ".#......", "..#.....", "...#....", "....#..."}));
    }

    // Escape puts back every cell of the gesture, the art under a preview included.
    void cancelPutsBack() {
        EditorState state;
        drawPicture(state, {"abcdefgh", "abcdefgh"});
        const Grid original = state.Grid;
        ToolGesture gesture(state, Tool::Rectangle, ToolOptions{}, false);
        // Both calls must report something painted, or putting the cells back afterwards would
        // prove nothing. The preview's top side runs over the letters of row 0.
        QVERIFY(!gesture.press({{1, 0}}, false).empty());
        QVERIFY(!gesture.move({{8, 4}}, false).empty());
        gesture.cancel();
        QVERIFY(state.Grid == original);
        // Finishing after a cancel is allowed and gives a record without changes.
        QVERIFY(!gesture.finish().changesDrawing());
    }

    // Half blocks: two rows of the drawing per cell, combined with what the cell shows.
    void halfBlocks() {
        // The steps below build on one another in the same drawing, so their order matters. The
        // flag after the cell's coordinates picks the half: false for the upper, true for the
        // lower.
        EditorState state;
        drawPicture(state, {});
        ToolOptions half;
        half.halfBlocks = true;
        state.fgIndex = 4;
        ToolGesture upper(state, Tool::Brush, half, false);
        upper.press({{1, 0}, false}, false);
        upper.release({{1, 0}, false}, false);
        upper.finish();
        QCOMPARE(state.Grid(1, 0), (Cell{U'▀', 4, DefaultColor, 0, 0}));
        state.fgIndex = 9;
        ToolGesture lower(state, Tool::Brush, half, false);
        lower.press({{1, 0}, true}, false);
        lower.release({{2, 0}, true}, false);
        lower.finish();
        // A cell has just two colours, so the upper half keeps 4 as the foreground of ▀ and the
        // new lower half goes into the background as 9. In (2,0) the upper half is empty, so ▄
        // carries 9 as its foreground instead.
        QCOMPARE(state.Grid(1, 0), (Cell{U'▀', 4, 9, 0, 0}));
        QCOMPARE(state.Grid(2, 0), (Cell{U'▄', 9, DefaultColor, 0, 0}));
        // A vertical line of four halves covers two cells with full blocks.
        state.fgIndex = 12;
        ToolGesture line(state, Tool::Line, half, false);
        line.press({{5, 1}, false}, false);
        line.release({{5, 2}, true}, false);
        line.finish();
        QCOMPARE(state.Grid(5, 1), (Cell{FullBlock, 12, DefaultColor, 0, 0}));
        QCOMPARE(state.Grid(5, 2), (Cell{FullBlock, 12, DefaultColor, 0, 0}));
        // Fill takes the halves of one colour: the lower half of (1,0) is 9, its own area.
        state.fgIndex = 6;
        ToolGesture fill(state, Tool::Fill, half, false);
        fill.press({{1, 0}, true}, false);
        fill.finish();
        // The lower halves of (1,0) and (2,0) were both 9 and adjoin, so both become 6: one
        // through the cell's background, the other through its foreground. The upper half of
        // (1,0), still 4, and the empty halves stop the fill.
        QCOMPARE(state.Grid(1, 0), (Cell{U'▀', 4, 6, 0, 0}));
        QCOMPARE(state.Grid(2, 0), (Cell{U'▄', 6, DefaultColor, 0, 0}));
        QCOMPARE(state.Grid(3, 0), BlankCell);
        // Erasing both halves gives the blank cell back.
        ToolGesture erase(state, Tool::Erase, half, false);
        // The upper half of (2,0) was empty already, so this one press leaves no colour in the
        // cell. The result has to equal BlankCell exactly, with no leftover block character or
        // foreground.
        erase.press({{2, 0}, true}, false);
        erase.finish();
        QCOMPARE(state.Grid(2, 0), BlankCell);
    }

    // The pointer's pixel to a tool point: halves of a cell, and cells beyond the drawing.
    void pointsFromPixels() {
        EditorState state;
        state.charWidth = 8;
        state.boldCharWidth = 8;
        state.lineHeight = 15;
        QCOMPARE(toolPointAt(state, 1, 1), (ToolPoint{{1, 0}, false}));
        // Pixel 8 of a 15-pixel line is past its middle, so it belongs to the lower half.
        QCOMPARE(toolPointAt(state, 17, 8), (ToolPoint{{3, 0}, true}));
        // 766 is 51 lines of 15 and one pixel more, which gives the upper half of row 51. Neither
        // row nor column is pulled back to the drawing's edge.
        QCOMPARE(toolPointAt(state, 80 * 8 + 20, 15 * 51 + 1), (ToolPoint{{83, 51}, false}));
        // One pixel above the drawing is the lower half of row -1. Rounding towards zero would
        // wrongly put it in row 0.
        QCOMPARE(toolPointAt(state, -9, -1), (ToolPoint{{0, -1}, true}));
    }

    // The eyedropper takes the cell's character, colours and attributes.
    void eyedropper() {
        EditorState state;
        place(state.Grid, 3, 2, Cell{U'▓', 7, 12, 1, 1});
        QVERIFY(pickColours(state, 3, 2));
        QCOMPARE(currentInk(state), (Cell{U'▓', 7, 12, 1, 1}));
        // A column outside the drawing has no cell to take, and the call returns false.
        QVERIFY(!pickColours(state, 81, 2));
    }
};

// Supplies main with a QCoreApplication, so the tests run without a display. The moc output has to
// be included after it or elsewhere in this source, because the Q_OBJECT class is declared here
// and not in a header.
QTEST_GUILESS_MAIN(TestTools)
#include "tst_tools.moc"
