// The window shows the cursor row's saved length and marks the rows whose line is longer than
// one IRC message carries, through edits, undo and a change of the budget.
#include "codetext/encoder.h"
#include "keysequence.h"
#include "ui/drawingfacts.h"
#include "ui/mainwindow.h"
#include "ui/windowcommands.h"
#include "windowtest.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QtTest>

using namespace quarnasc;

namespace {

// What the label says of the cursor's row, after its column.
QString rowPart(const QLabel* label) {
    return label->text().mid(label->text().indexOf("Row "));
}

} // namespace

class TestRowLengths : public QObject {
    Q_OBJECT

  private slots:
    void longRowsAreMarkedAndTheCursorRowMeasured() {
        // Every cell a new background: 80 full colour codes, far over 400 bytes.
        QString row;
        for (int col = 0; col < DefaultColumns; ++col) {
            row += QString("\x03%1,%2x").arg(col % 16).arg((col + 1) % 16);
        }
        QGuiApplication::clipboard()->setText(row + "\r\n");
        Tform1 form;
        auto* label = child<QLabel>(form, "RowBytesLabel");
        QCOMPARE(label->text(), QString("Col 1, Row 1: 0 bytes"));
        sendKeys(&form, "<Down*3>");
        child<QAction>(form, "Paste1")->trigger();
        const auto saved = encoderow(form.state().Grid, DefaultColumns, 3, 1, DefaultColumns);
        QVERIFY(saved && saved->size() > IrcLineBudget);
        QVERIFY(form.facts().rowMarks().marked(3));
        QVERIFY(!form.facts().rowMarks().marked(2));
        sendKeys(&form, "<Up>");
        QCOMPARE(rowPart(label), QString("Row 4: %1 bytes, over 400").arg(saved->size()));

        form.facts().setLineBudget(saved->size());
        QVERIFY(!form.facts().rowMarks().marked(3));
        QCOMPARE(rowPart(label), QString("Row 4: %1 bytes").arg(saved->size()));

        form.facts().setLineBudget(IrcLineBudget);
        form.commands().history.Undo1Click();
        QVERIFY(!form.facts().rowMarks().marked(3));
        QCOMPARE(rowPart(label), QString("Row 4: 0 bytes"));
    }

    // Lengths are counted in the encoding that Save writes: a block character takes three
    // bytes in UTF-8, and every row is counted again when the encoding changes.
    void lengthsFollowTheSaveEncoding() {
        Tform1 form;
        auto* label = child<QLabel>(form, "RowBytesLabel");
        sendKeys(&form, "é<Down>a<Up>");
        QCOMPARE(rowPart(label), QString("Row 1: 1 bytes"));
        sendKeys(&form, "<Down><Home>█<Up>");
        QCOMPARE(form.facts().saveEncoding(), TextEncoding::Utf8);
        QCOMPARE(rowPart(label), QString("Row 1: 2 bytes"));
        sendKeys(&form, "<Down>");
        QCOMPARE(rowPart(label), QString("Row 2: 4 bytes")); // "█a"
        child<QAction>(form, "EncodingWindows12521")->trigger();
        sendKeys(&form, "<Up>");
        QCOMPARE(rowPart(label), QString("Row 1: 1 bytes"));
    }
};

QTEST_MAIN(TestRowLengths)
#include "tst_rowlengths.moc"
