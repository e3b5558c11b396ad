// The window on a screen of two device pixels to a logical one (QT_SCALE_FACTOR=2): the drawing
// is painted at the screen's pixels, glyphs crisp, the cells keeping their size in logical
// pixels; exports stay at the drawing's own pixels.
#include "keysequence.h"
#include "picture/drawingpicture.h"
#include "ui/drawingview.h"
#include "ui/mainwindow.h"
#include "ui/paintbox.h"
#include "windowtest.h"

#include <QApplication>
#include <QtTest>

using namespace quarnasc;

class TestHighDpi : public QObject {
    Q_OBJECT

  private slots:
    // Regression: the drawing was pixel-doubled (every 2 x 2 block one colour) while the text
    // around it was crisp.
    void theDrawingIsPaintedAtTheScreensPixels() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.devicePixelRatioF(), 2.0);
        sendKeys(form.surface(), "W@Sg");
        const EditorState& state = form.state();
        // The cells keep their size in logical pixels.
        QCOMPARE(form.surface()->width(), DefaultColumns * state.charWidth);
        const QImage shot = form.surface()->grab(QRect(0, 0, 4 * state.charWidth,
                                                       state.lineHeight)).toImage();
        QCOMPARE(shot.width(), 8 * state.charWidth); // two device pixels to a logical one
        // Somewhere in the glyphs a 2 x 2 block of device pixels holds two colours: drawn at
        // the device's pixels, not doubled from the logical ones.
        bool finer = false;
        for (int y = 0; y + 1 < shot.height() && !finer; y += 2) {
            for (int x = 0; x + 1 < shot.width() && !finer; x += 2) {
                const QRgb corner = shot.pixel(x, y);
                finer = shot.pixel(x + 1, y) != corner || shot.pixel(x, y + 1) != corner ||
                        shot.pixel(x + 1, y + 1) != corner;
            }
        }
        QVERIFY(finer);
        // Zoomed out and back, the picture is made again at the screen's pixels.
        form.view().setZoom(Zoom::fromPercent(50));
        form.view().setZoom(Zoom::actualSize());
        QCOMPARE(form.surface()->grab(QRect(0, 0, 8, 8)).toImage().width(), 16);
        // Exports stay at the drawing's own pixels.
        QCOMPARE(renderDrawing(state, 1).width(), drawingPictureSize(state, 1).width());
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
