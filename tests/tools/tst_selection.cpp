// What a selection does to its cells: clearing, filling through masks, recolouring, moving and
// duplicating, and the flips; each one record that brings the drawing back.
#include "cellpicture.h"
#include "tools/selection.h"

#include <QtTest>

using namespace quarnasc;

Q_DECLARE_METATYPE(CellRange)

namespace {

enum class Action {
    Clear,
    FillCharacterOnly,
    Move,
    Duplicate,
    MoveTransparent,
    DuplicateTransparent,
    MoveCancelled,
    FlipAcross,
    FlipDown,
    HalfTurn
};

Change act(EditorState& state, Action action, const CellRange& range, int dx, int dy) {
    switch (action) {
    case Action::Clear:
        return clearCells(state, range);
    case Action::FillCharacterOnly:
        return fillCells(state, range, Cell{'#', 4, 2, 1, 0}, Masks{true, false, false, false});
    case Action::Move:
    case Action::Duplicate:
    case Action::MoveTransparent:
    case Action::DuplicateTransparent:
    case Action::MoveCancelled: {
        SelectionMove move(
            state, range,
            action == Action::Duplicate || action == Action::DuplicateTransparent,
            action == Action::MoveTransparent || action == Action::DuplicateTransparent);
        move.moveTo(1, 1); // a first place on the way
        move.moveTo(dx, dy);
        if (action == Action::MoveCancelled) {
            return ChangeRecorder(state).finish(); // put back: never put down
        }
        return move.finish(state);
    }
    case Action::FlipAcross:
        return flipHorizontal(state, range);
    case Action::FlipDown:
        return flipVertical(state, range);
    case Action::HalfTurn:
        return rotateHalfTurn(state, range);
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Action)

class TestSelection : public QObject {
    Q_OBJECT

  private slots:
    void actions_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<CellRange>("range");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        const QStringList art{"abcdefgh", "ijklmnop", "qrstuvwx"};
        QTest::newRow("clear blanks the range and nothing else")
            << Action::Clear << CellRange{2, 4, 0, 1} << 0 << 0 << art
            << QStringList{"a...efgh", "i...mnop", "qrstuvwx"};
        QTest::newRow("fill with the character mask alone")
            << Action::FillCharacterOnly << CellRange{7, 8, 1, 2} << 0 << 0 << art
            << QStringList{"abcdefgh", "ijklmn##", "qrstuv##"};
        QTest::newRow("move: the place it left is blank")
            << Action::Move << CellRange{1, 2, 0, 1} << 3 << 2 << art
            << QStringList{"..cdefgh", "..klmnop", "qrsabvwx", "...ij...", "........"};
        QTest::newRow("move onto itself overlapping")
            << Action::Move << CellRange{1, 3, 0, 0} << 1 << 0 << art
            << QStringList{".abcefgh", "ijklmnop", "qrstuvwx"};
        QTest::newRow("move past the edge keeps what falls inside")
            << Action::Move << CellRange{1, 3, 0, 0} << 6 << 4 << art
            << QStringList{"...defgh", "ijklmnop", "qrstuvwx", "", "......ab"};
        QTest::newRow("duplicate: the original stays")
            << Action::Duplicate << CellRange{1, 2, 0, 0} << 4 << 2 << art
            << QStringList{"abcdefgh", "ijklmnop", "qrstabwx"};
        QTest::newRow("move with transparent blanks: its blanks leave the art under them")
            << Action::MoveTransparent << CellRange{1, 3, 0, 0} << 2 << 1
            << QStringList{"a.cdefgh", "ijklmnop"} << QStringList{"...defgh", "ijalcnop"};
        QTest::newRow("duplicate with transparent blanks")
            << Action::DuplicateTransparent << CellRange{1, 3, 0, 0} << 4 << 2
            << QStringList{"a.cdefgh", "ijklmnop", "qrstuvwx"}
            << QStringList{"a.cdefgh", "ijklmnop", "qrstavcx"};
        QTest::newRow("a move put back changes nothing")
            << Action::MoveCancelled << CellRange{1, 4, 0, 1} << 2 << 2 << art << art;
    }

    void actions() {
        QFETCH(Action, action);
        QFETCH(CellRange, range);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        EditorState state;
        drawPicture(state, before);
        const Grid original = state.Grid;
        const Change change = act(state, action, range, dx, dy);
        EditorState expected;
        drawPicture(expected, after);
        QCOMPARE(pictureOf(state), pictureOf(expected));
        // One record holds only the cells changed, and brings the drawing back.
        QVERIFY(recordsOnlyChangesAndUndoesTo(state, change, original));
    }

    // While a lifted selection floats, the drawing's cells stay as they were: it shows above
    // them, with blanks where it was lifted unless it is a duplicate, and tells which places to
    // paint as it moves.
    void liftedSelectionFloatsAboveTheDrawing() {
        for (const bool duplicate : {false, true}) {
            EditorState state;
            drawPicture(state, {"abcdefgh", "ijklmnop"});
            const Grid original = state.Grid;
            SelectionMove move(state, CellRange{2, 3, 0, 0}, duplicate);
            const std::vector<CellPoint> painted = move.moveTo(3, 1);
            QVERIFY(state.Grid == original);
            QCOMPARE(move.shownAt(5, 1)->ch, U'b');
            QCOMPARE(move.shownAt(6, 1)->ch, U'c');
            QVERIFY(move.shownAt(7, 1) == nullptr);
            QVERIFY(move.shownAt(1, 0) == nullptr);
            if (duplicate) {
                QVERIFY(move.shownAt(2, 0) == nullptr);
            } else {
                QCOMPARE(*move.shownAt(2, 0), BlankCell);
            }
            // Where it was and where it is now.
            QCOMPARE(painted.size(), std::size_t{4});
            QVERIFY(move.moveTo(3, 1).empty());
        }
    }

    // With transparent blanks a floating selection shows the art through its blank cells; cells
    // that are not blank and lie outside the drawing are counted, to be told when put down.
    void transparentBlanksShowTheArtAndCellsOutsideAreCounted() {
        EditorState state;
        drawPicture(state, {"a.c", "xyz"});
        state.maxWidth = 10;
        SelectionMove move(state, CellRange{1, 3, 0, 0}, false, true);
        move.moveTo(0, 1);
        QCOMPARE(move.shownAt(1, 1)->ch, U'a');
        QVERIFY(move.shownAt(2, 1) == nullptr); // the drawing's 'y' shows
        QCOMPARE(*move.shownAt(2, 0), BlankCell); // where it was lifted
        QCOMPARE(move.cellsOutside(), std::size_t{0});
        move.moveTo(8, 0); // columns 9 to 11: 'c' past the width, the blank does not count
        QCOMPARE(move.cellsOutside(), std::size_t{1});
        move.moveTo(0, -1);
        QCOMPARE(move.cellsOutside(), std::size_t{2});
    }

    // Flips and the half turn mirror the characters that have a mirrored form.
    void flips_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("horizontal")
            << Action::FlipAcross
            << QStringList{QString::fromUtf8(")\\ba"), QString::fromUtf8("┐▀dc")};
        QTest::newRow("vertical") << Action::FlipDown
                                  << QStringList{QString::fromUtf8("cd▄└"),
                                                 QString::fromUtf8("ab\\(")};
        QTest::newRow("half turn")
            << Action::HalfTurn
            << QStringList{QString::fromUtf8("┘▄dc"), QString::fromUtf8(")/ba")};
    }

    void flips() {
        QFETCH(Action, action);
        QFETCH(QStringList, after);
        EditorState state;
        drawPicture(state, {QString::fromUtf8("ab/("), QString::fromUtf8("cd▀┌")});
        act(state, action, CellRange{1, 4, 0, 1}, 0, 0);
        QCOMPARE(pictureOf(state).mid(0, 2), (QStringList{after[0] + "....", after[1] + "...."}));
    }

    // Recolouring replaces one colour in the part chosen, within the range only.
    void recolouring() {
        EditorState state;
        drawPicture(state, {"abcdefgh"});
        place(state.Grid, 2, 0, Cell{'b', 3, 3, 0, 0});
        recolour(state, CellRange{1, 2, 0, 0}, 3, 12, ColourPart::Background);
        QCOMPARE(state.Grid(1, 0), (Cell{'a', 3, DefaultColor, 0, 0}));
        QCOMPARE(state.Grid(2, 0), (Cell{'b', 3, 12, 0, 0}));
        recolour(state, CellRange{1, 2, 0, 0}, 3, 9, ColourPart::Both);
        QCOMPARE(state.Grid(1, 0).fg, std::uint8_t{9});
        QCOMPARE(state.Grid(2, 0), (Cell{'b', 9, 12, 0, 0}));
        QCOMPARE(state.Grid(3, 0).fg, std::uint8_t{3});
    }
};

QTEST_GUILESS_MAIN(TestSelection)
#include "tst_selection.moc"
