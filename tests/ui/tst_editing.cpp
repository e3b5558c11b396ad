// Editing in the running window, by real key and mouse events: typing and the navigation
// keys through every control that can hold the focus, mouse runs, hover labels, the drawing
// width and the extended character list.
#include "bytes.h"
#include "cellwrites.h"
#include "keysequence.h"
#include "model/windows1252.h"
#include "ui/drawingview.h"
#include "ui/characterlists.h"
#include "ui/mainwindow.h"
#include "model/tooloptions.h"
#include "ui/favourites.h"
#include "tools/selection.h"
#include "render/renderer.h"
#include "ui/windowcommands.h"
#include "ui/windowselection.h"
#include "ui/paintbox.h"
#include "ui/shape.h"
#include "ui/spinbutton.h"
#include "ui/toolcontrols.h"
#include "windowtest.h"

#include <QCheckBox>
#include <QDialog>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace quarnasc;

namespace {

void clickSwatch(Tform1& form, int index, Qt::MouseButton button) {
    QTest::mouseClick(child(form, QString("Shape%1").arg(index + 1)), button, {}, QPoint(5, 5));
}

} // namespace

class TestEditing : public QObject {
    Q_OBJECT

  private slots:
    void keySequences_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("rows"); // "row:text", text from column 1
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");

        QTest::newRow("typing advances") << "abc" << QStringList{"0:abc "} << 4 << 0;
        QTest::newRow("overwrite replaces") << "abc<Home>X" << QStringList{"0:Xbc"} << 2 << 0;
        QTest::newRow("backspace moves back, erasing nothing")
            << "abc<BS*2>" << QStringList{"0:abc"} << 2 << 0;
        QTest::newRow("backspace in column 1 of row 0 goes to its end")
            << "<BS>" << QStringList{} << 80 << 0;
        QTest::newRow("backspace in column 1 of row 5 goes to row 4")
            << "<Down*5><BS>" << QStringList{} << 80 << 4;
        QTest::newRow("enter goes to column 1 of the next row")
            << "ab<Enter>c" << QStringList{"0:ab ", "1:c "} << 2 << 1;
        QTest::newRow("enter on row 50 stays on row 50")
            << "<PgDn*3>x<Enter>" << QStringList{"50:x"} << 1 << 50;
        QTest::newRow("typing wraps at the last column")
            << "<End>xy" << QStringList{"1:y"} << 2 << 1;
        QTest::newRow("typing in the last cell of row 50 returns to its start")
            << "<PgDn*3><End>z" << QStringList{} << 1 << 50;
        QTest::newRow("insert mode shifts the row right")
            << "ABCDE<Home><Right*2><Ins>x" << QStringList{"0:ABxCDE "} << 4 << 0;
        QTest::newRow("insert in the last column replaces it")
            << "<End>q<Up><End><Ins>w" << QStringList{"1: "} << 1 << 1;
        QTest::newRow("delete closes up the row")
            << "ABCDE<Home><Del>" << QStringList{"0:BCDE "} << 1 << 0;
        QTest::newRow("delete in the last column blanks it")
            << "<End>k<Up><End><Del>" << QStringList{"0: "} << 80 << 0;
        QTest::newRow("left in column 1 of row 0 wraps to its end")
            << "<Left>" << QStringList{} << 80 << 0;
        QTest::newRow("left in column 1 of row 7 wraps to row 6")
            << "<Down*7><Left>" << QStringList{} << 80 << 6;
        QTest::newRow("right at the end of row 7 wraps to row 8")
            << "<Down*7><End><Right>" << QStringList{} << 1 << 8;
        QTest::newRow("right at the end of row 50 stays on row 50")
            << "<PgDn*3><End><Right>" << QStringList{} << 1 << 50;
        QTest::newRow("up on row 0 and down on row 50 stay")
            << "<Right><Up><PgDn*3><Down>" << QStringList{} << 2 << 50;
        QTest::newRow("page down from row 10") << "<Down*10><PgDn>" << QStringList{} << 1 << 31;
        QTest::newRow("page down from row 29") << "<Down*29><PgDn>" << QStringList{} << 1 << 50;
        QTest::newRow("page up from row 30") << "<Down*30><PgUp>" << QStringList{} << 1 << 9;
        QTest::newRow("page up from row 20") << "<Down*20><PgUp>" << QStringList{} << 1 << 0;
        QTest::newRow("home and end keep the row")
            << "<Down*3><End><Home><End>" << QStringList{} << 80 << 3;
        // No control byte is ever stored: the text format reads some as codes or line ends,
        // IRC clients read the others as formatting or commands.
        QTest::newRow("Ctrl with a letter or one of @[\\]^_ stores nothing and moves nothing")
            << "a^A^B^D^E^H^J^M^O^@^[^\\^]^^^_b" << QStringList{"0:ab "} << 3 << 0;
        QTest::newRow("Escape and Tab store nothing")
            << "a<Esc><Tab>b" << QStringList{"0:ab "} << 3 << 0;
        QTest::newRow("DEL and control characters typed as text store nothing")
            << "a\x7f\x01\x1b\x1f\x03"
               "b"
            << QStringList{"0:ab "} << 3 << 0;
        QTest::newRow("upper half characters") << "é€ÿ" << QStringList{"0:é€ÿ "} << 4 << 0;
        QTest::newRow("characters beyond Windows-1252")
            << "aЖ▀█b" << QStringList{"0:aЖ▀█b "} << 6 << 0;
    }

    void keySequences() {
        QFETCH(QString, keys);
        QFETCH(QStringList, rows);
        QFETCH(int, col);
        QFETCH(int, row);
        Tform1 form;
        sendKeys(&form, keys);
        for (const QString& expected : rows) {
            const int at = expected.indexOf(':');
            const int r = expected.left(at).toInt();
            const QString text = expected.mid(at + 1);
            QCOMPARE(rowText(form, r, static_cast<int>(text.size())), text);
        }
        QCOMPARE(form.state().curCol, col);
        QCOMPARE(form.state().curRow, row);
    }

    // Ctrl+End and Ctrl+Home go to the drawing's last and first cells (Home and End alone stay
    // in the row); the status bar counts rows from 1.
    void controlHomeAndEnd() {
        Tform1 form;
        sendKeys(&form, "<Down*3><Right*5>");
        QTest::keyClick(form.surface(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(form.state().curCol, DefaultColumns);
        QCOMPARE(form.state().curRow, DefaultLastRow);
        QVERIFY(child<QLabel>(form, "RowBytesLabel")->text().startsWith("Col 80, Row 51:"));
        QTest::keyClick(form.surface(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(form.state().curCol, 1);
        QCOMPARE(form.state().curRow, 0);
        QVERIFY(child<QLabel>(form, "RowBytesLabel")->text().startsWith("Col 1, Row 1:"));
        QCOMPARE(form.document().history().count(), 0);
    }

    void typedCellsTakeTheToolbarState() {
        Tform1 form;
        clickSwatch(form, 4, Qt::LeftButton);
        clickSwatch(form, 11, Qt::RightButton);
        QTest::mouseClick(child(form, "Label1"), Qt::LeftButton, {}, QPoint(3, 3));
        sendKeys(&form, "a");
        QCOMPARE(form.state().Grid(1, 0), (Cell{'a', 4, 11, 1, 0}));
        // Insert mode: shifted cells keep their own look; the new one takes the toolbar's.
        QTest::mouseClick(child(form, "Label2"), Qt::LeftButton, {}, QPoint(3, 3));
        sendKeys(&form, "<Home><Ins>b");
        QCOMPARE(form.state().Grid(1, 0), (Cell{'b', 4, 11, 1, 1}));
        QCOMPARE(form.state().Grid(2, 0), (Cell{'a', 4, 11, 1, 0}));
    }

    // Moving the focus from the width field to another control applies what was typed; the
    // window closing with a number half typed applies nothing (and reaches no handler of a
    // window going away).
    void leavingTheWidthFieldAppliesIt() {
        auto form = std::make_unique<Tform1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* width = child<QLineEdit>(*form, "maxedit");
        QTest::mouseClick(width, Qt::LeftButton, {}, QPoint(5, 5));
        sendKeys(width, "<End><BS*2>100");
        QTest::mouseClick(form->surface(), Qt::LeftButton, {}, cellPoint(*form, 1, 0));
        QCOMPARE(form->state().maxWidth, 100);
        QTest::mouseClick(width, Qt::LeftButton, {}, QPoint(5, 5));
        sendKeys(width, "<End><BS*3>12");
        form.reset();
    }

    // Colours from the keyboard: Ctrl+. and Ctrl+, step the foreground along the swatch row
    // (0..15, Default, round again), Ctrl+' and Ctrl+; the background; Tab from the drawing
    // reaches the row, arrows move along it, Space takes the foreground, Shift+Space the
    // background, Enter goes back to the drawing. The tool's hint names the new colours.
    // Regressions: no key chose a colour; the hint kept the old colours after a swatch click.
    void coloursFromTheKeyboard() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* hint = child<QLabel>(form, "ToolLabel");
        child<QAction>(form, "BrushTool1")->trigger();
        QTest::keyClick(form.surface(), Qt::Key_Period, Qt::ControlModifier);
        QCOMPARE(form.state().fgIndex, std::uint8_t{0}); // from Default, round to 0
        QTest::keyClick(form.surface(), Qt::Key_Comma, Qt::ControlModifier);
        QTest::keyClick(form.surface(), Qt::Key_Comma, Qt::ControlModifier);
        QCOMPARE(form.state().fgIndex, std::uint8_t{15});
        QTest::keyClick(form.surface(), Qt::Key_Apostrophe, Qt::ControlModifier);
        QCOMPARE(form.state().bgIndex, std::uint8_t{0});
        QTest::keyClick(form.surface(), Qt::Key_Semicolon, Qt::ControlModifier);
        QCOMPARE(form.state().bgIndex, DefaultColor);
        form.chooseColourNumber(98, Qt::LeftButton);
        QTest::keyClick(form.surface(), Qt::Key_Period, Qt::ControlModifier);
        QCOMPARE(form.state().fgIndex, std::uint8_t{0}); // the extended colours end at 98
        QVERIFY2(hint->text().contains("0 on Def"), qPrintable(hint->text()));

        QTest::keyClick(form.surface(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child(form, "Shape1"));
        for (int step = 0; step < 4; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), child(form, "Shape5"));
        QCOMPARE(form.state().fgIndex, std::uint8_t{4});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(form.state().bgIndex, std::uint8_t{3});
        QVERIFY2(hint->text().contains("4 on 3"), qPrintable(hint->text()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form.state().fgIndex, DefaultColor);
        QCOMPARE(QApplication::focusWidget(), form.surface());
        // The row is one step of Tab, and keeps the swatch last used.
        QTest::keyClick(form.surface(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child(form, "ShapeDefault"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child(form, "maxedit"));
        // Nothing was typed into the drawing.
        QCOMPARE(rowText(form, 0, 2), QString("  "));
    }

    // A selection put down across the drawing's edge says how many cells it left out; with the
    // Tools switch Transparent Blanks, a moved selection's blanks leave the art under them.
    // Regression: the part outside went without a word.
    void puttingDownAcrossTheEdgeSaysWhatWasLeftOut() {
        Tform1 form;
        sendKeys(&form, "ab d<Down><Home>wxyz");
        child<QAction>(form, "TransparentBlanks1")->trigger();
        QVERIFY(form.state().toolOptions.transparentBlanks);
        form.document().lift(CellRange{1, 4, 0, 0}, false, form.state().toolOptions.transparentBlanks);
        form.document().moveFloating(0, 1);
        QVERIFY(form.document().putDown());
        QCOMPARE(rowText(form, 1, 4), QString("abyd"));
        QCOMPARE(form.statusBar()->currentMessage(), QString());
        form.document().lift(CellRange{1, 4, 1, 1}, false);
        form.document().moveFloating(form.state().maxWidth - 2, 0);
        QVERIFY(form.document().putDown());
        QCOMPARE(form.statusBar()->currentMessage(),
                 QString("2 cells outside the drawing left out"));
    }

    // Edit > Use Selection as Brush makes the selected cells the Brush's tip: a click paints the
    // block centred on the cell; Escape gives the plain brush back.
    void aSelectionBecomesTheBrush() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        sendKeys(form.surface(), "ab<Home>");
        QTest::mouseRelease(form.surface(), Qt::RightButton, {}, cellPoint(form, 2, 0));
        child<QAction>(form, "UseAsBrush1")->trigger();
        QCOMPARE(form.tools().tool(), Tool::Brush);
        QVERIFY(!form.selection().box().shown);
        auto* hint = child<QLabel>(form, "ToolLabel");
        QVERIFY2(hint->text().contains("a 2 x 1 stamp"), qPrintable(hint->text()));
        QTest::mouseClick(form.surface(), Qt::LeftButton, {}, cellPoint(form, 5, 3));
        QCOMPARE(rowText(form, 3, 6), QString("   ab "));
        QCOMPARE(form.document().history().count(), 2); // the typing, then the stamp: one step
        QTest::keyClick(form.surface(), Qt::Key_Escape);
        QVERIFY(!hint->text().contains("stamp"));
        QTest::mouseClick(form.surface(), Qt::LeftButton, {}, cellPoint(form, 5, 5));
        QCOMPARE(form.state().Grid(5, 5).ch, form.state().brushChar);
        QCOMPARE(form.state().Grid(4, 5), BlankCell);
    }

    void insertKeyAndLabelShareOneToggle() {
        Tform1 form;
        auto* indicator = child<Shape>(form, "Shape21");
        sendKeys(&form, "<Ins>");
        QCOMPARE(form.state().overwriteOn, 0);
        QCOMPARE(indicator->brushColor(), QColor(Qt::white));
        QTest::mouseClick(child(form, "Label5"), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(form.state().overwriteOn, 1);
        QCOMPARE(indicator->brushColor(), QColor(255, 0, 0));
        sendKeys(&form, "<Ins><Ins>");
        QCOMPARE(form.state().overwriteOn, 1);
    }

    void keysReachTheDrawingFromEveryControl_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("window") << "form1";
        QTest::newRow("extended character list") << "xascii";
        QTest::newRow("junk filter box") << "CheckBox1";
    }

    void keysReachTheDrawingFromEveryControl() {
        QFETCH(QString, control);
        Tform1 form;
        QWidget* target = control == "form1" ? &form : child(form, control);
        auto* list = child<QListWidget>(form, "xascii");
        list->setCurrentRow(5);
        sendKeys(target, "abc<Left><Left><Del><Down><Up><End><Home><PgDn><PgUp><Right>");
        QCOMPARE(rowText(form, 0, 3), QString("ac "));
        QCOMPARE(form.state().curCol, 2);
        QCOMPARE(form.state().curRow, 0);
        // The keys the drawing used never reached the control.
        QCOMPARE(list->currentRow(), 5);
    }

    // A number field with the focus takes its keys: typed digits go into it, not into the art;
    // Enter applies it and Escape puts it back, both handing the focus back to the drawing.
    // Regression: the width field showed a focus frame while "120" went into the drawing.
    void numberFieldsTakeTheirKeys_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("brushSize");
        QTest::addColumn<int>("rows");
        QTest::newRow("width: Enter applies")
            << "maxedit" << "<End><BS*2>120<Enter>" << 120 << 1 << 51;
        QTest::newRow("width: held within its limits") << "maxedit" << "<End><BS*2>3<Enter>"
                                                       << MinWidth << 1 << 51;
        QTest::newRow("width: Escape puts it back")
            << "maxedit" << "<End><BS*2>120<Esc>" << 80 << 1 << 51;
        QTest::newRow("rows: Enter applies") << "heightedit" << "<End><BS*2>60<Enter>" << 80 << 1 << 60;
        QTest::newRow("brush size: Enter applies")
            << "BrushSize1" << "<End><BS>4<Enter>" << 80 << 4 << 51;
        QTest::newRow("brush size: Escape puts it back")
            << "BrushSize1" << "<End><BS>4<Esc>" << 80 << 1 << 51;
    }

    void numberFieldsTakeTheirKeys() {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(int, width);
        QFETCH(int, brushSize);
        QFETCH(int, rows);
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* target = child(form, field);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget() == target ||
                     QApplication::focusWidget()->parentWidget() == target,
                 true);
        sendKeys(QApplication::focusWidget(), keys);
        QCOMPARE(rowText(form, 0, 3), QString("   "));
        QCOMPARE(form.state().maxWidth, width);
        QCOMPARE(child<QLineEdit>(form, "maxedit")->text(), QString::number(width));
        QCOMPARE(form.state().toolOptions.brushSize, brushSize);
        QCOMPARE(child<QSpinBox>(form, "BrushSize1")->text(), QString::number(brushSize));
        QCOMPARE(form.state().rows(), rows);
        QCOMPARE(QApplication::focusWidget(), form.surface());
        // The drawing has the keys again.
        sendKeys(form.surface(), "x");
        QCOMPARE(rowText(form, 0, 1), QString("x"));
    }

    void mouseRuns_data() {
        QTest::addColumn<QString>("foregrounds"); // fg of columns 1.., as hex digits
        QTest::addColumn<int>("clickCol");
        QTest::addColumn<int>("firstPainted");
        QTest::addColumn<int>("lastPainted");

        const QString blank(80, '1');
        QTest::newRow("fresh row: from the click to the end") << blank << 10 << 10 << 80;
        QTest::newRow("neighbour in another colour: one cell")
            << QString("1111") + "5" + QString(75, '1') << 4 << 4 << 4;
        QTest::newRow("run ends at the next colour")
            << QString("11") + "777" + "3" + QString(74, '1') << 3 << 3 << 5;
        QTest::newRow("last column: one cell") << blank << 80 << 80 << 80;
        QTest::newRow("never leftwards") << QString(80, '2') << 40 << 40 << 80;
    }

    void mouseRuns() {
        QFETCH(QString, foregrounds);
        QFETCH(int, clickCol);
        QFETCH(int, firstPainted);
        QFETCH(int, lastPainted);
        Tform1 form;
        EditorState& s = form.state();
        const int row = 6;
        for (int col = 1; col <= DefaultColumns; ++col) {
            place(s.Grid, col, row,
                  Cell{static_cast<std::uint8_t>('A' + col % 26),
                       static_cast<std::uint8_t>(foregrounds.mid(col - 1, 1).toInt(nullptr, 16)), 9,
                       0, 1});
        }
        const Grid before = s.Grid;
        clickSwatch(form, 4, Qt::LeftButton);
        clickSwatch(form, 2, Qt::RightButton);
        QTest::mouseClick(child(form, "Label1"), Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseClick(form.surface(), Qt::LeftButton, {}, cellPoint(form, clickCol, row));
        for (int col = 1; col <= DefaultColumns; ++col) {
            Cell expected = before(col, row);
            if (col >= firstPainted && col <= lastPainted) {
                expected = Cell{expected.ch, 4, 2, 1, 0};
            }
            QCOMPARE(s.Grid(col, row), expected);
        }
        QCOMPARE(s.curCol, clickCol);
        QCOMPARE(s.curRow, row);
    }

    void secondClickFollowsTheNewColour() {
        Tform1 form;
        EditorState& s = form.state();
        update(s.Grid, 3, 1, &Cell::fg, 4); // after the first run, a cell already in the new colour
        update(s.Grid, 4, 1, &Cell::fg, 6);
        clickSwatch(form, 4, Qt::LeftButton);
        QTest::mouseClick(form.surface(), Qt::LeftButton, {}, cellPoint(form, 1, 1));
        QCOMPARE(s.Grid(2, 1).fg, 4);
        QCOMPARE(s.Grid(4, 1).fg, 6);
        clickSwatch(form, 12, Qt::LeftButton);
        QTest::mouseClick(form.surface(), Qt::LeftButton, {}, cellPoint(form, 1, 1));
        QCOMPARE(s.Grid(3, 1).fg, 12);
        QCOMPARE(s.Grid(4, 1).fg, 6);
    }

    void pressesThatPaintNothing_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("offset"); // from the centre of cell (5, 5)
        QTest::newRow("right button") << int(Qt::RightButton) << QPoint();
        QTest::newRow("middle button") << int(Qt::MiddleButton) << QPoint();
        QTest::newRow("left, below row 50") << int(Qt::LeftButton) << QPoint(0, 10000);
        QTest::newRow("left, above row 0") << int(Qt::LeftButton) << QPoint(0, -200);
    }

    void pressesThatPaintNothing() {
        QFETCH(int, button);
        QFETCH(QPoint, offset);
        Tform1 form;
        sendKeys(&form, "<Down*2><Right*2>");
        clickSwatch(form, 4, Qt::LeftButton);
        const Grid before = form.state().Grid;
        QTest::mouseClick(form.surface(), static_cast<Qt::MouseButton>(button), {},
                          cellPoint(form, 5, 5) + offset);
        QVERIFY(form.state().Grid == before);
        QCOMPARE(form.state().curCol, 3);
        QCOMPARE(form.state().curRow, 2);
    }

    void clickRightOfTheRowActsOnTheLastColumn() {
        Tform1 form;
        clickSwatch(form, 4, Qt::LeftButton);
        QTest::mouseClick(form.surface(), Qt::LeftButton, {},
                          QPoint(form.surface()->width() - 1, form.state().lineHeight * 2 + 3));
        QCOMPARE(form.state().Grid(80, 2).fg, 4);
        QCOMPARE(form.state().Grid(79, 2).fg, DefaultColor);
        QCOMPARE(form.state().curCol, 80);
    }

    void hoverLabels() {
        Tform1 form;
        EditorState& s = form.state();
        place(s.Grid, 2, 3, Cell{'b', 1, 0, 1, 1});
        place(s.Grid, 3, 3, Cell{'u', 1, 0, 0, 1});
        auto* boldLabel = child<QLabel>(form, "Label3");
        auto* underlineLabel = child<QLabel>(form, "Label4");
        movePointer(form.surface(), cellPoint(form, 2, 3));
        QVERIFY(!boldLabel->isHidden() && !underlineLabel->isHidden());
        movePointer(form.surface(), cellPoint(form, 3, 3));
        QVERIFY(boldLabel->isHidden() && !underlineLabel->isHidden());
        movePointer(form.surface(), cellPoint(form, 4, 3));
        QVERIFY(boldLabel->isHidden() && underlineLabel->isHidden());
        movePointer(form.surface(), cellPoint(form, 2, 3));
        movePointer(form.surface(), QPoint(5, 51 * s.lineHeight + 1));
        QVERIFY(boldLabel->isHidden() && underlineLabel->isHidden());
    }

    // The dropped column is hidden, not cleared: widening shows it again as it was.
    void narrowingHidesAndWhitensTheDroppedColumn() {
        Tform1 form;
        EditorState& s = form.state();
        for (int row = 0; row <= DefaultLastRow; ++row) {
            for (int col = 1; col <= DefaultColumns; ++col) {
                place(s.Grid, col, row, Cell{'#', 1, 4, static_cast<std::uint8_t>(col == 2), 0});
            }
            form.view().renderer().redrawline(1, row);
        }
        auto* spin = child<SpinButton>(form, "SpinButton1");
        auto* edit = child<QLineEdit>(form, "maxedit");
        QTest::mouseClick(spin->downButton(), Qt::LeftButton);
        QCOMPARE(s.maxWidth, 79);
        QCOMPARE(edit->text(), QString("79"));
        const QImage& image = form.surface()->image();
        const QRgb red = qRgb(255, 0, 0);
        for (int row : {0, 25, 50}) {
            const int y = row * s.lineHeight + 1;
            const int edge = s.findx(80, row);
            QCOMPARE(s.Grid(80, row).ch, '#');
            QCOMPARE(image.pixel(edge - 1, y), red);
            QCOMPARE(image.pixel(edge, y), qRgb(255, 255, 255));
            QCOMPARE(image.pixel(form.surface()->width() - 1, y), qRgb(255, 255, 255));
        }
        QTest::mouseClick(spin->upButton(), Qt::LeftButton);
        QCOMPARE(s.maxWidth, 80);
        QCOMPARE(edit->text(), QString("80"));
        for (int row = 0; row <= DefaultLastRow; ++row) {
            QCOMPARE(s.Grid(80, row), (Cell{'#', 1, 4, 0, 0}));
            const int y = row * s.lineHeight + 1;
            QCOMPARE(image.pixel(s.findx(80, row) + 1, y), red);
        }
    }

    void widthStopsAtItsBounds() {
        Tform1 form;
        auto* spin = child<SpinButton>(form, "SpinButton1");
        // Wider than 80 the grid grows: the upper bound is the largest canvas's.
        QTest::mouseClick(spin->upButton(), Qt::LeftButton);
        QCOMPARE(form.state().maxWidth, 81);
        QCOMPARE(form.state().Grid.columns(), 81);
        for (int i = 0; i < 75; ++i) {
            QTest::mouseClick(spin->downButton(), Qt::LeftButton);
        }
        QCOMPARE(form.state().maxWidth, 10);
        QCOMPARE(child<QLineEdit>(form, "maxedit")->text(), QString("10"));
        // A held button repeats its click: first after 400 ms, then every 100 ms.
        QCOMPARE(spin->downButton()->autoRepeatDelay(), 400);
        QCOMPARE(spin->downButton()->autoRepeatInterval(), 100);
        QVERIFY(spin->downButton()->autoRepeat() && spin->upButton()->autoRepeat());
    }

    void narrowedDrawing() {
        Tform1 form;
        auto* spin = child<SpinButton>(form, "SpinButton1");
        sendKeys(&form, "<End>");
        QTest::mouseClick(spin->downButton(), Qt::LeftButton);
        QCOMPARE(form.state().curCol, 79); // pulled back with the edge
        for (int i = 0; i < 69; ++i) {
            QTest::mouseClick(spin->downButton(), Qt::LeftButton);
        }
        sendKeys(&form, "<Home><End>");
        QCOMPARE(form.state().curCol, 10);
        sendKeys(&form, "xy<Up><End><Right>");
        QCOMPARE(rowText(form, 0, 11), QString("         x "));
        QCOMPARE(rowText(form, 1, 1), QString("y"));
        QCOMPARE(form.state().curCol, 1);
        QCOMPARE(form.state().curRow, 1);
    }

    void narrowingLeftOfTheCursorKeepsIt() {
        Tform1 form;
        sendKeys(&form, "<Right*4>");
        QTest::mouseClick(child<SpinButton>(form, "SpinButton1")->downButton(), Qt::LeftButton);
        QCOMPARE(form.state().curCol, 5);
    }

    void extendedList_data() {
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<int>("item"); // -1: below the last item
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("character");
        QTest::newRow("filtered, first item") << true << 0 << int(Qt::LeftButton) << 0x2018;
        QTest::newRow("filtered, third item") << true << 2 << int(Qt::LeftButton) << 0xA0;
        QTest::newRow("filtered, right button") << true << 3 << int(Qt::RightButton) << 0xA1;
        QTest::newRow("filtered, first block element")
            << true << 98 << int(Qt::LeftButton) << 0x2580;
        QTest::newRow("filtered, below the last item")
            << true << -1 << int(Qt::LeftButton) << 0x257F;
        QTest::newRow("all, first item") << false << 0 << int(Qt::LeftButton) << 0x20AC;
        QTest::newRow("all, middle button") << false << 20 << int(Qt::MiddleButton) << 0x201D;
        QTest::newRow("all, first box-drawing character")
            << false << 128 + 32 << int(Qt::LeftButton) << 0x2500;
        QTest::newRow("all, below the last item") << false << -1 << int(Qt::LeftButton) << 0x257F;
    }

    void extendedList() {
        QFETCH(bool, filtered);
        QFETCH(int, item);
        QFETCH(int, button);
        QFETCH(int, character);
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* list = child<QListWidget>(form, "xascii");
        if (!filtered) {
            QTest::mouseClick(child(form, "CheckBox1"), Qt::LeftButton);
        }
        QCOMPARE(list->count(), (filtered ? 98 : 128) + 32 + 128);
        // Tall enough for the whole list, so that there is room below its last item.
        const int listHeight = list->count() * list->sizeHintForRow(0);
        form.resize(form.width(), listHeight + 300);
        QTRY_VERIFY(list->viewport()->height() > listHeight);
        const QPoint at = item >= 0 ? list->visualItemRect(list->item(item)).center()
                                    : QPoint(5, list->viewport()->height() - 3);
        QTest::mouseClick(list->viewport(), static_cast<Qt::MouseButton>(button), {}, at);
        QCOMPARE(form.state().Grid(1, 0).ch, static_cast<char32_t>(character));
        QCOMPARE(form.state().curCol, 2);
    }

    void junkFilterToggledTwiceGivesTheSameList() {
        Tform1 form;
        auto* list = child<QListWidget>(form, "xascii");
        auto* box = child<QCheckBox>(form, "CheckBox1");
        box->click();
        QCOMPARE(list->count(), 128 + 32 + 128);
        QCOMPARE(list->item(0)->text(), QString(characterOf(0x80)));
        box->click();
        QCOMPARE(list->count(), 98 + 32 + 128);
        QCOMPARE(list->item(2)->text(), QString(QChar(0xA0)));
    }

    void listInsertsInInsertMode() {
        Tform1 form;
        sendKeys(&form, "ab<Home><Ins>");
        auto* list = child<QListWidget>(form, "xascii");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
        QCOMPARE(rowText(form, 0, 4), QString(QChar(0xA0)) + "ab ");
        QCOMPARE(form.state().curCol, 2);
    }

    // F1 .. F12 type their favourites whichever control has the focus; Ctrl+Shift+F2 makes F2 type
    // the character chosen last; Edit > Favourite Characters sets them in a dialog. What is
    // chosen goes first in the row of recent characters, which types it again.
    void favouritesAndRecentCharacters() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* surface = form.surface();
        sendKey(surface, Qt::Key_F1, QString());
        sendKey(child(form, "CheckBox1"), Qt::Key_F4, QString());
        QCOMPARE(rowText(form, 0, 2), QString::fromUtf8("\u2591\u2588"));
        QCOMPARE(form.state().brushChar, U'\u2588');

        auto* list = child<QListWidget>(form, "xascii");
        QListWidgetItem* upperHalf = list->item(98);
        QCOMPARE(upperHalf->toolTip(), QString::fromUtf8("\u2580 U+2580 UPPER HALF BLOCK"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(upperHalf).center());
        sendKey(surface, Qt::Key_F2, QString(), Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form.characters().favourites()[1], U'\u2580');
        sendKey(surface, Qt::Key_F2, QString());
        QCOMPARE(rowText(form, 0, 4), QString::fromUtf8("\u2591\u2588\u2580\u2580"));

        // Newest first, each once.
        auto* recent = child<QListWidget>(form, "xasciiRecent");
        QCOMPARE(recent->count(), 3);
        QCOMPARE(recent->item(0)->text(), QString::fromUtf8("\u2580"));
        QCOMPARE(recent->item(1)->text(), QString::fromUtf8("\u2588"));
        QCOMPARE(recent->item(2)->text(), QString::fromUtf8("\u2591"));
        QTest::mouseClick(recent->viewport(), Qt::LeftButton, {},
                          recent->visualItemRect(recent->item(2)).center());
        QCOMPARE(form.state().Grid(5, 0).ch, U'\u2591');
        QCOMPARE(recent->item(0)->text(), QString::fromUtf8("\u2591"));
        // A press beside the recent characters types nothing.
        QTest::mouseClick(recent->viewport(), Qt::LeftButton, {},
                          QPoint(recent->viewport()->width() - 2, 2));
        QCOMPARE(form.state().curCol, 6);

        QTimer::singleShot(0, [&form] {
            auto* dialog = form.findChild<QDialog*>("FavouritesBox");
            QVERIFY(dialog != nullptr);
            dialog->findChild<QLineEdit*>("Favourite12")->setText("#");
            dialog->findChild<QLineEdit*>("Favourite11")->setText(""); // kept as it was
            dialog->accept();
        });
        child<QAction>(form, "Favourites1")->trigger();
        QCOMPARE(form.characters().favourites()[11], U'#');
        QCOMPARE(form.characters().favourites()[10], DefaultFavourites[10]);
        sendKey(surface, Qt::Key_F12, QString());
        QCOMPARE(form.state().Grid(6, 0).ch, U'#');
    }

    // The drawing's context menu holds the clipboard commands, Select All and the tools; the
    // Menu key, Shift+F10 and Ctrl+right click open it, and that click makes no selection box.
    void contextMenuOfTheDrawing() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* menu = child<QMenu>(form, "popup1");
        QStringList names;
        for (const QAction* action : menu->actions()) {
            names << action->objectName();
        }
        for (const char* name : {"Cut1", "Copy1", "Paste1", "PasteBlock1", "SelectAll1"}) {
            QVERIFY2(names.contains(name), name);
        }
        QVERIFY(menu->actions().contains(form.tools().action(Tool::Brush)));
        QVERIFY(menu->actions().contains(form.tools().action(Tool::Select)));

        sendKey(form.surface(), Qt::Key_Menu, QString());
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(!child<QAction>(form, "Copy1")->isEnabled()); // no selection yet
        menu->hide();
        // Chosen from the menu, Select All selects, and Copy follows.
        child<QAction>(form, "SelectAll1")->trigger();
        sendKey(form.surface(), Qt::Key_F10, QString(), Qt::ShiftModifier);
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(child<QAction>(form, "Copy1")->isEnabled());
        menu->hide();

        sendKeys(&form, "<Esc>");
        QVERIFY(child(form, "cutbox")->isHidden());
        QTest::mouseClick(form.surface(), Qt::RightButton, Qt::ControlModifier,
                          cellPoint(form, 9, 4));
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        QVERIFY(child(form, "cutbox")->isHidden());
        // A plain right click makes the box, as ever.
        QTest::mouseClick(form.surface(), Qt::RightButton, {}, cellPoint(form, 9, 4));
        QVERIFY(!child(form, "cutbox")->isHidden());
    }

    // A tool's gesture in the window: Ctrl+digit picks the tool, the preview shows while the
    // button is held, Escape puts everything back, other keys wait, and the release is one step
    // of the history named after the tool.
    void toolGestureIsOneStep() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* surface = form.surface();
        QTest::keyClick(surface, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(form.tools().tool(), Tool::Line);
        QVERIFY(form.tools().action(Tool::Line)->isChecked());
        const Grid before = form.state().Grid;
        QTest::mousePress(surface, Qt::LeftButton, {}, cellPoint(form, 2, 3));
        movePointer(surface, cellPoint(form, 9, 5));
        // The preview shows above the drawing, which changes only when the gesture ends.
        QCOMPARE(shownText(form, 5, 9).back(), QChar(0x2588));
        QVERIFY(form.state().Grid == before);
        QTest::keyClick(surface, Qt::Key_X); // waits: no typing in the middle of a line
        QTest::keyClick(surface, Qt::Key_Escape);
        QVERIFY(form.state().Grid == before);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, cellPoint(form, 9, 5));
        QVERIFY(form.state().Grid == before);
        QCOMPARE(form.document().history().count(), 0);

        QTest::mousePress(surface, Qt::LeftButton, {}, cellPoint(form, 2, 3));
        movePointer(surface, cellPoint(form, 9, 5));
        // Shift at the release holds the line to 45 degrees: along row 3.
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::ShiftModifier, cellPoint(form, 9, 4));
        QCOMPARE(rowText(form, 3, 10), QString(" ") + QString(8, QChar(0x2588)) + " ");
        QCOMPARE(form.state().Grid(9, 5), BlankCell);
        QCOMPARE(form.document().history().count(), 1);
        QCOMPARE(QString::fromStdString(form.document().history().undoText()), QString("Line"));
        form.commands().history.Undo1Click();
        QVERIFY(form.state().Grid == before);
        QTRY_VERIFY(
            child<QLabel>(form, "PointerLabel")->text().startsWith("Col 9, Row 6: ' ' U+0020"));
    }

    // The brush's right button paints blanks in the background colour and makes no selection;
    // Ctrl+click takes a cell's look in any tool, the swatches and switches following it.
    void rightBrushAndControlClickPick() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* surface = form.surface();
        clickSwatch(form, 2, Qt::RightButton);
        QTest::keyClick(surface, Qt::Key_2, Qt::ControlModifier);
        QTest::mousePress(surface, Qt::RightButton, {}, cellPoint(form, 4, 2));
        QTest::mouseRelease(surface, Qt::RightButton, {}, cellPoint(form, 6, 2));
        for (int col = 4; col <= 6; ++col) {
            QCOMPARE(form.state().Grid(col, 2), (Cell{Space, 2, 2, 0, 0}));
        }
        QVERIFY(!form.selection().box().shown);
        place(form.state().Grid, 7, 7, Cell{U'▓', 11, 5, 1, 0});
        QTest::mouseClick(surface, Qt::LeftButton, Qt::ControlModifier, cellPoint(form, 7, 7));
        QCOMPARE(currentInk(form.state()), (Cell{U'▓', 11, 5, 1, 0}));
        QCOMPARE(child<Shape>(form, "Shape19")->brushColor(),
                 QColor(0, 255, 255)); // aqua, colour 11
        QCOMPARE(form.document().history().count(), 1);
    }

    // The Select tool: a drag marks exactly the cells from where it began (the box showing while
    // it goes), a drag inside lifts them and Enter puts them down as one step, Ctrl+drag
    // duplicates, arrows move what is lifted and Escape puts it back; Shift+arrows grow the
    // selection and Delete blanks it and nothing else.
    void selectMoveAndDuplicate() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* surface = form.surface();
        sendKeys(&form, "abcdefgh<Enter>ijklmnop<Enter>qrstuvwx");
        form.document().startHistory(true);
        QTest::keyClick(surface, Qt::Key_9, Qt::ControlModifier);
        QCOMPARE(form.tools().tool(), Tool::Select);
        QTest::mousePress(surface, Qt::LeftButton, {}, cellPoint(form, 2, 0));
        movePointer(surface, cellPoint(form, 3, 1));
        QVERIFY(child(form, "cutbox")->isVisible());
        QCOMPARE(child(form, "cutbox")->width(), 2 * form.state().charWidth);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, cellPoint(form, 3, 1));
        QCOMPARE(form.selection().range(), (CellRange{2, 3, 0, 1}));

        // Moved two right and one down, then put down with Enter.
        QTest::mousePress(surface, Qt::LeftButton, {}, cellPoint(form, 3, 1));
        movePointer(surface, cellPoint(form, 5, 2));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, cellPoint(form, 5, 2));
        QTest::keyClick(surface, Qt::Key_Return);
        QCOMPARE(rowText(form, 0, 8), QString("a  defgh"));
        QCOMPARE(rowText(form, 1, 8), QString("i  bcnop"));
        QCOMPARE(rowText(form, 2, 8), QString("qrsjkvwx"));
        QCOMPARE(form.selection().range(), (CellRange{4, 5, 1, 2}));
        QCOMPARE(form.document().history().count(), 1);
        QCOMPARE(QString::fromStdString(form.document().history().undoText()), QString("Move"));
        form.commands().history.Undo1Click();
        QCOMPARE(rowText(form, 1, 8), QString("ijklmnop"));

        // Ctrl+drag duplicates; an arrow moves it on; Escape puts everything back.
        QTest::keyClick(surface, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(form.selection().range(), (CellRange{1, DefaultColumns, 0, DefaultLastRow}));
        QTest::keyClick(surface, Qt::Key_Escape);
        QTest::mouseClick(surface, Qt::LeftButton, {}, cellPoint(form, 4, 2));
        QCOMPARE(form.selection().range(), std::nullopt); // a click places the cursor
        QCOMPARE(form.state().curCol, 4);
        QTest::mousePress(surface, Qt::LeftButton, {}, cellPoint(form, 1, 0));
        movePointer(surface, cellPoint(form, 2, 0));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, cellPoint(form, 2, 0));
        QTest::mousePress(surface, Qt::LeftButton, Qt::ControlModifier, cellPoint(form, 1, 0));
        movePointer(surface, cellPoint(form, 1, 3));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, cellPoint(form, 1, 3));
        QTest::keyClick(surface, Qt::Key_Right);
        QCOMPARE(shownText(form, 3, 4), QString(" ab "));
        QCOMPARE(shownText(form, 0, 3), QString("abc"));
        QCOMPARE(rowText(form, 3, 4), QString("    ")); // floating: not yet in the drawing
        QTest::keyClick(surface, Qt::Key_Escape);
        QCOMPARE(shownText(form, 3, 4), QString("    "));
        QCOMPARE(form.document().history().count(), 1); // nothing was added

        // Shift+arrows from the cursor, then Delete blanks just those cells.
        QTest::keyClick(surface, Qt::Key_Escape);
        form.state().curCol = 6;
        form.state().curRow = 0;
        QTest::keyClick(surface, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(surface, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(form.selection().range(), (CellRange{6, 7, 0, 1}));
        // Copy as PNG puts the picture of the selected cells on the clipboard: "fg" over "no",
        // black on white.
        form.commands().selection.CopyAsPng1Click();
        const QImage picture =
            QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(2 * form.state().charWidth, 2 * form.state().lineHeight));
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
            }
        }
        QVERIFY(dark > 10);
        QCOMPARE(picture.pixel(0, 0), qRgb(255, 255, 255));
        QTest::keyClick(surface, Qt::Key_Delete);
        QCOMPARE(rowText(form, 0, 8), QString("abcde  h"));
        QCOMPARE(rowText(form, 1, 8), QString("ijklm  p"));
        QCOMPARE(QString::fromStdString(form.document().history().undoText()), QString("Delete"));
    }
};

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
