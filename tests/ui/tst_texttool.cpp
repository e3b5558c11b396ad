// The Text tool in the window, offscreen: a click sets where the lettering begins, the keys
// typed make it (shown above the drawing, not in it, until it is written), its editing keys,
// Escape taking it back, and the ways it is written as one step: a click elsewhere, another
// tool, a shortcut. A FIGlet font chosen while typing changes what shows.
#include "lettering/fontfiles.h"
#include "ui/letteringcontrols.h"
#include "ui/paintbox.h"
#include "ui/toolcontrols.h"
#include "ui/windowcommands.h"
#include "windowtest.h"

#include <QAction>
#include <QtTest>

using namespace quarnasc;

namespace {

void clickCell(Tform1& form, int col, int row) {
    QTest::mouseClick(form.surface(), Qt::LeftButton, {}, cellPoint(form, col, row));
}

// Types script into the drawing: characters, and <BS>, <Del>, <Ret>, <Left>, <Right>, <Up>,
// <Down>, <Home>, <End> for those keys.
void typeScript(Tform1& form, const QString& script) {
    static const QMap<QString, Qt::Key> named{
        {"BS", Qt::Key_Backspace}, {"Del", Qt::Key_Delete},  {"Ret", Qt::Key_Return},
        {"Left", Qt::Key_Left},    {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},    {"Home", Qt::Key_Home},   {"End", Qt::Key_End}};
    for (qsizetype i = 0; i < script.size(); ++i) {
        if (script[i] == '<') {
            const qsizetype end = script.indexOf('>', i);
            QTest::keyClick(form.surface(), named.value(script.mid(i + 1, end - i - 1)));
            i = end;
        } else {
            QTest::keyClicks(form.surface(), QString(script[i]));
        }
    }
}

} // namespace

class TestTextTool : public QObject {
    Q_OBJECT

  private slots:
    void editingKeys_data();
    void editingKeys();
    void escapeTakesItBack();
    void writtenAsOneStep_data();
    void writtenAsOneStep();
    void aFontChosenWhileTypingChangesWhatShows();
};

void TestTextTool::editingKeys_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("secondRow");
    QTest::newRow("typed") << "abc"
                           << "abc"
                           << "";
    QTest::newRow("Backspace") << "abc<BS>"
                               << "ab"
                               << "";
    QTest::newRow("Delete at the caret") << "abc<Left><Del>"
                                         << "ab"
                                         << "";
    QTest::newRow("inserted where the arrows put the caret") << "abc<Left><Left>X"
                                                             << "aXbc"
                                                             << "";
    QTest::newRow("Home and End") << "ab<Home>X<End>Y"
                                  << "XabY"
                                  << "";
    QTest::newRow("Enter starts a new line") << "ab<Ret>cd"
                                             << "ab"
                                             << "cd";
    QTest::newRow("up to the line above, at the same place") << "abc<Ret>d<Up>X"
                                                             << "aXbc"
                                                             << "d";
    QTest::newRow("down, no further than the line's end") << "abc<Ret>d<Up><End><Down>X"
                                                          << "abc"
                                                          << "dX";
    QTest::newRow("Backspace at a line's start joins the lines") << "ab<Ret>cd<Home><BS>"
                                                                 << "abcd"
                                                                 << "";
}

void TestTextTool::editingKeys() {
    QFETCH(QString, keys);
    QFETCH(QString, firstRow);
    QFETCH(QString, secondRow);
    Tform1 form;
    form.tools().setTool(Tool::Text); // the Plain font: a character a cell
    clickCell(form, 3, 2);
    typeScript(form, keys);
    QCOMPARE(shownText(form, 2).mid(2).trimmed(), firstRow);
    QCOMPARE(shownText(form, 3).mid(2).trimmed(), secondRow);
    // Only shown: the drawing has none of it yet.
    QCOMPARE(rowText(form, 2).trimmed(), QString());
    QVERIFY(!form.document().isModified());
}

void TestTextTool::escapeTakesItBack() {
    Tform1 form;
    form.tools().setTool(Tool::Text);
    clickCell(form, 1, 0);
    typeScript(form, "gone");
    QTest::keyClick(form.surface(), Qt::Key_Escape);
    QCOMPARE(shownText(form, 0).trimmed(), QString());
    // Keys type into the drawing again, at the cursor.
    typeScript(form, "x");
    QCOMPARE(rowText(form, 0).trimmed(), QString("x"));
}

void TestTextTool::writtenAsOneStep_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("a click elsewhere") << "click";
    QTest::newRow("another tool") << "tool";
    QTest::newRow("a shortcut (Ctrl+A, Select All)") << "shortcut";
}

void TestTextTool::writtenAsOneStep() {
    QFETCH(QString, how);
    Tform1 form;
    form.tools().setTool(Tool::Text);
    const int start = form.document().history().index();
    clickCell(form, 5, 1);
    typeScript(form, "Hey");
    if (how == "click") {
        clickCell(form, 40, 20);
    } else if (how == "tool") {
        form.tools().setTool(Tool::Brush);
    } else {
        QTest::keyClick(form.surface(), Qt::Key_A, Qt::ControlModifier);
    }
    QCOMPARE(rowText(form, 1).trimmed(), QString("Hey"));
    QCOMPARE(form.document().history().index() - start, 1);
    QCOMPARE(child<QAction>(form, "Undo1")->text(), QString("&Undo Text"));
    form.commands().history.Undo1Click();
    QCOMPARE(rowText(form, 1).trimmed(), QString());
}

void TestTextTool::aFontChosenWhileTypingChangesWhatShows() {
    Tform1 form;
    form.tools().setTool(Tool::Text);
    clickCell(form, 1, 0);
    typeScript(form, "Hi");
    FontListing standard;
    standard.path = "/usr/share/figlet/standard.flf";
    QVERIFY(form.findChild<LetteringControls*>()->useFont(standard));
    // What FIGlet prints for "Hi" in its standard font, from the cursor's row down.
    const QStringList figlet = {" _   _ _", "| | | (_)", "| |_| | |", "|  _  | |", "|_| |_|_|"};
    for (int row = 0; row < figlet.size(); ++row) {
        const QString shown = shownText(form, row);
        QCOMPARE(shown.left(figlet[row].size()), figlet[row]);
        QCOMPARE(shown.mid(figlet[row].size()).trimmed(), QString());
    }
    clickCell(form, 40, 20);
    QCOMPARE(rowText(form, 4).left(figlet[4].size()), figlet[4]);
}

QTEST_MAIN(TestTextTool)
#include "tst_texttool.moc"
