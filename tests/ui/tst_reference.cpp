// View > Reference Image, offscreen: the picture shows through the drawing's blank cells (and
// not through a cell painted black), is never part of what Save writes, and comes back with the
// drawing's file from the settings.
#include "files.h"
#include "ui/filecommands.h"
#include "ui/paintbox.h"
#include "ui/referenceimage.h"
#include "windowtest.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace quarnasc;

class TestReference : public QObject {
    Q_OBJECT

  private slots:
    void showsUnderTheDrawingAndIsKeptForTheFile();
};

void TestReference::showsUnderTheDrawingAndIsKeptForTheFile() {
    QTemporaryDir dir;
    const QString picturePath = dir.filePath("trace.png");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    QVERIFY(picture.save(picturePath));
    const QString drawing = dir.filePath("art.txt");
    // Two black cells, as Save writes them.
    const QByteArray art = "\x03"
                           "0,1  \x03\r\n";
    writeAll(drawing, art);

    Tform1 form;
    form.openFile(drawing);
    ReferencePlacement placement;
    placement.path = picturePath;
    placement.col = 1;
    placement.row = 0;
    placement.columns = 10;
    placement.opacity = 100;
    QVERIFY(form.reference().place(placement));
    // Ten columns of 8 pixels wide, its height keeping its aspect.
    QCOMPARE(form.reference().area(), QRect(0, 0, 80, 60));

    const QImage shown = form.surface()->grab().toImage();
    const EditorState& s = form.state();
    const QPoint blank = cellPoint(form, 5, 1);
    const QPoint black = cellPoint(form, 1, 0);
    // Multiplied over the light theme's white: blue where the cells are blank, black stays.
    QCOMPARE(shown.pixelColor(blank), QColor(0, 0, 255));
    QCOMPARE(shown.pixelColor(black), QColor(0, 0, 0));
    QCOMPARE(s.Grid(5, 1), BlankCell);

    // Save writes the drawing alone.
    QVERIFY(form.files().save(s));
    QFile saved(drawing);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), art);

    // Another window on the same file finds the picture in the settings.
    Tform1 again;
    again.openFile(drawing);
    QCOMPARE(again.reference().placement(), placement);
    QVERIFY(again.reference().hasPicture());
}

QTEST_MAIN(TestReference)
#include "tst_reference.moc"
