// Undo and redo in the window: each user action is one step, typing at advancing positions
// merges into one, and after every undo and redo the cells, cursor and width are as they were
// and the surface matches a fresh paint of the same drawing.
#include "keysequence.h"
#include "codetext/encodingtracker.h"
#include "model/gridwriter.h"
#include "ui/drawingview.h"
#include "ui/drawingfacts.h"
#include "ui/mainwindow.h"
#include "ui/rowlengths.h"
#include "document/canvas.h"
#include "tools/selection.h"
#include "render/renderer.h"
#include "ui/windowcommands.h"
#include "ui/windowselection.h"
#include "ui/paintbox.h"
#include "ui/spinbutton.h"
#include "windowtest.h"

#include <QAction>
#include <QLabel>
#include <QClipboard>
#include <QListWidget>
#include <QToolButton>
#include <QtTest>

using namespace quarnasc;

namespace {

// Runs a script of steps separated by '|': key sequences as sendKeys writes them, or one of
// "paste", "block", "narrow", "widen", "list" (a click on the character list's first item),
// "char HEX" (the character U+HEX chosen as from the list), "bold" (the bold switch),
// "swatch N" (a left click on swatch N), "click C R" (a left click on cell C of row R), "menu
// NAME" (the menu item NAME), "taller" and "shorter" (the height arrows), "size C R A" (Canvas
// > Size... to C columns and R rows, anchor number A).
void perform(Tform1& form, const QString& script) {
    for (const QString& step : script.split('|', Qt::SkipEmptyParts)) {
        const QStringList words = step.split(' ');
        if (step == "paste") {
            child<QAction>(form, "Paste1")->trigger();
        } else if (step == "block") {
            child<QAction>(form, "PasteBlock1")->trigger();
        } else if (step == "narrow") {
            QTest::mouseClick(child<SpinButton>(form, "SpinButton1")->downButton(), Qt::LeftButton);
        } else if (step == "widen") {
            QTest::mouseClick(child<SpinButton>(form, "SpinButton1")->upButton(), Qt::LeftButton);
        } else if (step == "list") {
            auto* list = child<QListWidget>(form, "xascii");
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
        } else if (words[0] == "char") {
            form.chooseCharacter(words[1].toUInt(nullptr, 16));
        } else if (step == "bold") {
            form.boldclick();
        } else if (words[0] == "menu") {
            child<QAction>(form, words[1])->trigger();
        } else if (step == "taller") {
            QTest::mouseClick(child<SpinButton>(form, "SpinButton2")->upButton(), Qt::LeftButton);
        } else if (step == "shorter") {
            QTest::mouseClick(child<SpinButton>(form, "SpinButton2")->downButton(), Qt::LeftButton);
        } else if (words[0] == "size") {
            form.commands().canvas.resizeCanvasTo(words[1].toInt(), words[2].toInt(),
                                static_cast<Anchor>(words[3].toInt()));
        } else if (words[0] == "swatch") {
            QTest::mouseClick(child(form, "Shape" + words[1]), Qt::LeftButton, {}, QPoint(5, 5));
        } else if (words[0] == "click") {
            QTest::mouseClick(form.surface(), Qt::LeftButton, {},
                              cellPoint(form, words[1].toInt(), words[2].toInt()));
        } else {
            sendKeys(&form, step);
        }
    }
}

// Ctrl+9 picks the Select tool, then the pointer drags from cell from to cell to (inside the
// selection: the selection is lifted and moved).
void dragWithSelectTool(Tform1& form, CellPoint from, CellPoint to) {
    QWidget* surface = form.surface();
    QTest::keyClick(surface, Qt::Key_9, Qt::ControlModifier);
    QTest::mousePress(surface, Qt::LeftButton, {}, cellPoint(form, from.col, from.row));
    movePointer(surface, cellPoint(form, to.col, to.row));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, cellPoint(form, to.col, to.row));
}

struct Snapshot {
    Grid grid;
    int width = DefaultColumns;
    CursorPosition cursor;

    explicit Snapshot(Tform1& form)
        : grid(form.state().Grid),
          width(form.state().maxWidth), cursor{form.state().curCol, form.state().curRow} {}
};

// The surface of a new window that was given the drawing whole and the cursor placed.
QImage freshPaint(const Snapshot& shot) {
    Tform1 fresh;
    fresh.commands().canvas.resizeCanvasTo(shot.grid.columns(), shot.grid.rows(), Anchor::TopLeft);
    ChangeRecorder record(fresh.state());
    for (int row = 0; row < shot.grid.rows(); ++row) {
        for (int col = 1; col <= shot.grid.columns(); ++col) {
            record.set(col, row, shot.grid(col, row));
        }
    }
    fresh.state().maxWidth = shot.width;
    Change whole = record.finish();
    whole.wholeDrawing = true;
    fresh.view().renderer().paint(whole);
    fresh.view().renderer().placecursor(shot.cursor.col, shot.cursor.row);
    return fresh.surface()->image();
}

void expectState(Tform1& form, const Snapshot& shot) {
    QVERIFY(form.state().Grid == shot.grid);
    QCOMPARE(form.state().maxWidth, shot.width);
    QCOMPARE((CursorPosition{form.state().curCol, form.state().curRow}), shot.cursor);
    QCOMPARE(form.surface()->image(), freshPaint(shot));
}

} // namespace

class TestUndo : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        QGuiApplication::clipboard()->setText(QString::fromUtf8("\x03"
                                                                "4,2PQ\r\nRS"));
    }

    void eachActionIsOneStep_data() {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("undoText");

        QTest::newRow("typing at advancing positions is one step, across a row's end")
            << "<End><Left>"
            << "ABCD" << 1 << "&Undo Typing";
        QTest::newRow("a cursor move breaks typing") << ""
                                                     << "AB<Left><Right>C" << 2 << "&Undo Typing";
        QTest::newRow("Backspace breaks typing and is no step of its own")
            << ""
            << "AB<BS>C" << 2 << "&Undo Typing";
        QTest::newRow("choosing a colour breaks typing") << ""
                                                         << "AB|swatch 5|C" << 2 << "&Undo Typing";
        QTest::newRow("typing in insert mode") << "xyz<Home><Ins>"
                                               << "AB" << 1 << "&Undo Typing";
        QTest::newRow("Delete") << "xyz<Home>"
                                << "<Del>" << 1 << "&Undo Delete";
        QTest::newRow("a mouse run") << "xxxx|swatch 5"
                                     << "click 2 0" << 1 << "&Undo Paint";
        QTest::newRow("a paste") << "ab<Down>"
                                 << "paste" << 1 << "&Undo Paste";
        QTest::newRow("Ctrl+V") << "ab<Down>"
                                << "^V" << 1 << "&Undo Paste";
        QTest::newRow("a paste block") << "abcdef<Down><Home><Right>"
                                       << "block" << 1 << "&Undo Paste Block";
        QTest::newRow("narrowing hides the last column") << "<End>q"
                                                         << "narrow" << 1 << "&Undo Width";
        QTest::newRow("widening shows it again") << "<End>q|narrow"
                                                 << "widen" << 1 << "&Undo Width";
        QTest::newRow("a click in the character list") << "ab"
                                                       << "list" << 1 << "&Undo Character";
        QTest::newRow("narrow, then type") << "<End>q"
                                           << "narrow|zz" << 2 << "&Undo Typing";
        QTest::newRow("a row inserted at the cursor")
            << "ab<Down>cd<Up>"
            << "menu InsertRow1" << 1 << "&Undo Insert Row";
        QTest::newRow("a column deleted at the cursor")
            << "abc<Down>def<Home><Right>"
            << "menu DeleteColumn1" << 1 << "&Undo Delete Column";
        QTest::newRow("a row more") << "x"
                                    << "taller" << 1 << "&Undo Height";
        QTest::newRow("a row less, with something in it") << "<PgDn><PgDn><PgDn>x"
                                                          << "shorter" << 1 << "&Undo Height";
        QTest::newRow("blank margins trimmed") << "<Down><Right>ab<Down>c"
                                               << "menu TrimMargins1" << 1 << "&Undo Trim Margins";
        QTest::newRow("a larger canvas about the centre")
            << "<End>q<Down>r"
            << "size 100 60 4" << 1 << "&Undo Canvas Size";
    }

    void eachActionIsOneStep() {
        QFETCH(QString, setUp);
        QFETCH(QString, action);
        QFETCH(int, steps);
        QFETCH(QString, undoText);
        Tform1 form;
        perform(form, setUp);
        const int start = form.document().history().index();
        const Snapshot before(form);

        perform(form, action);
        const Snapshot after(form);
        QCOMPARE(form.document().history().index() - start, steps);
        QCOMPARE(child<QAction>(form, "Undo1")->text(), undoText);
        QVERIFY(child<QAction>(form, "Undo1")->isEnabled());
        QVERIFY(!child<QAction>(form, "Redo1")->isEnabled());

        for (int i = 0; i < steps; ++i) {
            form.commands().history.Undo1Click();
        }
        expectState(form, before);
        QVERIFY(child<QAction>(form, "Redo1")->isEnabled());

        for (int i = 0; i < steps; ++i) {
            form.commands().history.Redo1Click();
        }
        expectState(form, after);
    }

    // The shortcuts of the Edit menu reach the history from the drawing.
    void undoAndRedoByKeys() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClicks(form.surface(), "ABC");
        QCOMPARE(rowText(form, 0, 3), QString("ABC"));
        QTest::keyClick(form.surface(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rowText(form, 0, 3), QString("   "));
        QTest::keyClick(form.surface(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(rowText(form, 0, 3), QString("ABC"));
        QTest::keyClick(form.surface(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(form.surface(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(rowText(form, 0, 3), QString("ABC"));
    }

    // Regression (a lifted selection and the character list lost a cell): a selection dragged
    // two columns on, then a character chosen from the list, a cursor move and Enter. The lift
    // is put down as a step of its own before the character is typed, and undoing every step
    // gives the drawing back.
    void aLiftedSelectionIsPutDownBeforeAnyEdit() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* surface = form.surface();
        sendKeys(&form, "abcdefgh<Home><Right>");
        QTest::keyClick(surface, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(form.selection().range(), (CellRange{2, 3, 0, 0}));
        const Grid original = form.state().Grid;
        const int start = form.document().history().index();
        dragWithSelectTool(form, {2, 0}, {4, 0});
        QCOMPARE(shownText(form, 0, 8), QString("a  bcfgh"));
        perform(form, "list");
        QCOMPARE(QString::fromStdString(form.document().history().undoText()), QString("Character"));
        // Typed at the cursor, beside the selection put down.
        const QString chosen = child<QListWidget>(form, "xascii")->item(0)->text();
        QCOMPARE(rowText(form, 0, 8), "a " + chosen + "bcfgh");
        QTest::keyClick(surface, Qt::Key_Right);
        QTest::keyClick(surface, Qt::Key_Return);
        QCOMPARE(form.document().history().index() - start, 2); // Move, then Character
        while (form.document().history().index() > start) {
            form.commands().history.Undo1Click();
        }
        QVERIFY(form.state().Grid == original);
        QCOMPARE(rowText(form, 0, 8), QString("abcdefgh"));
    }

    // Undo while a selection floats puts it back first, and the picture shows the drawing
    // without it, whether the window or the document is asked.
    void undoWhileLiftedPutsTheSelectionBack() {
        for (const bool byDocument : {false, true}) {
            Tform1 form;
            form.show();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            QWidget* surface = form.surface();
            sendKeys(&form, "abcdef<Home>");
            QTest::keyClick(surface, Qt::Key_Right, Qt::ShiftModifier);
            dragWithSelectTool(form, {1, 0}, {3, 2});
            QCOMPARE(shownText(form, 2, 4), QString("  ab"));
            if (byDocument) {
                QVERIFY(form.document().undo());
            } else {
                form.commands().history.Undo1Click();
            }
            QVERIFY(form.document().floating() == nullptr);
            QCOMPARE(rowText(form, 0, 6), QString("      "));
            expectState(form, Snapshot(form));
        }
    }

    // Each change reaches the window the same way whoever made it: the user, redo, or someone
    // elsewhere (a record applied by the document, never put on the local history). After it,
    // the picture is a fresh paint of the drawing, the encoding Save picks and the row lengths
    // are those read afresh, and the title says the drawing is changed.
    void everyOriginIsFollowed_data() {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("action");
        const QList<QPair<const char*, QString>> actions{
            {"typing", "abc"},
            {"a block character makes the text UTF-8", "char 2588"},
            {"bold typing moves the cells after it", "xyz<Home>|bold|Q"},
            {"a narrower drawing", "<End>q|narrow"},
            {"a row inserted", "ab<Down>cd<Up>|menu InsertRow1"},
            {"a taller drawing", "taller"},
            {"a row over the IRC budget", QString(420, QChar('w'))},
            {"a larger canvas about the centre", "<End>q<Down>r|size 100 60 4"},
        };
        for (const char* origin : {"user", "redo", "elsewhere"}) {
            for (const auto& [name, action] : actions) {
                QTest::newRow(qPrintable(QString("%1, %2").arg(origin, name)))
                    << QString(origin) << action;
            }
        }
    }

    void everyOriginIsFollowed() {
        QFETCH(QString, setUp);
        QFETCH(QString, action);
        Tform1 form;
        Tform1 model; // the same action by its user, for the record and the cells expected
        perform(model, action);
        if (setUp == "user") {
            perform(form, action);
        } else if (setUp == "redo") {
            perform(form, action);
            while (form.document().history().canUndo()) {
                form.commands().history.Undo1Click();
            }
            while (form.document().history().canRedo()) {
                form.commands().history.Redo1Click();
            }
        } else {
            // The difference between the two drawings as one record, as another person's
            // editor would send it.
            EditorState there = form.state();
            ChangeRecorder record(there);
            const Grid& target = model.state().Grid;
            record.resize(std::max(there.Grid.columns(), target.columns()),
                          std::max(there.Grid.rows(), target.rows()));
            for (int row = 0; row < target.rows(); ++row) {
                for (int col = 1; col <= target.columns(); ++col) {
                    if (there.Grid(col, row) != target(col, row)) {
                        record.set(col, row, target(col, row));
                    }
                }
            }
            record.resize(target.columns(), target.rows());
            there.maxWidth = model.state().maxWidth;
            const CursorPosition cursor{form.state().curCol, form.state().curRow};
            form.document().apply(record.finish(), Origin::Elsewhere);
            QCOMPARE(form.document().history().count(), 0);
            QCOMPARE((CursorPosition{form.state().curCol, form.state().curRow}), cursor);
        }
        QVERIFY(form.state().Grid == model.state().Grid);
        QCOMPARE(form.state().maxWidth, model.state().maxWidth);
        expectState(form, Snapshot(form));
        QVERIFY(form.isWindowModified());

        EncodingTracker fresh;
        fresh.updateAll(form.state().Grid, form.state().maxWidth);
        QCOMPARE(form.facts().saveEncoding(), fresh.encoding(form.files().encodingChoice()));
        RowLengths lengths;
        lengths.updateAll(form.state(), form.facts().saveEncoding());
        for (int row = 0; row < form.state().rows(); ++row) {
            QCOMPARE(form.facts().rowMarks().marked(row), lengths.bytes(row) > form.facts().lineBudget());
        }
        QVERIFY(child<QLabel>(form, "RowBytesLabel")
                    ->text()
                    .contains(QString(": %1 bytes").arg(lengths.bytes(form.state().curRow))));
    }

    // Undoing back to where the drawing was saved or opened leaves it unmodified.
    void theModifiedMarkFollowsTheHistory() {
        Tform1 form;
        QVERIFY(!form.document().isModified());
        sendKeys(&form, "ab");
        QVERIFY(form.document().isModified());
        QVERIFY(form.isWindowModified());
        form.commands().history.Undo1Click();
        QVERIFY(!form.document().isModified());
        QVERIFY(!form.isWindowModified());
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
