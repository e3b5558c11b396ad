// Starts the real editor on an X server, grabs the screen, and finds the palette and the
// cursor mark where they belong. Run under xvfb-run.
#include "model/colors.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include <optional>

using namespace quarnasc;

namespace {

constexpr int SwatchWidth = 38;

QRgb rgbOf(const Rgb& c) {
    return qRgb(c.red, c.green, c.blue);
}

// The screen position of the first swatch's top-left corner: the first pixel, row by row, where
// the fills of all 16 swatches start (inside their one-pixel outlines).
std::optional<QPoint> findPalette(const QImage& screen) {
    const int span = 15 * SwatchWidth;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x + span < screen.width(); ++x) {
            bool all = true;
            for (int k = 0; k < ColorCount && all; ++k) {
                all = screen.pixel(x + k * SwatchWidth, y) == rgbOf(PaletteColors[k]);
            }
            if (all) {
                return QPoint(x - 1, y - 1);
            }
        }
    }
    return std::nullopt;
}

} // namespace

class TestWindowX11 : public QObject {
    Q_OBJECT

  private slots:
    void paletteAndCursorOnScreen() {
        QProcess editor;
        editor.start(QStringLiteral(EDITOR_EXECUTABLE), {});
        QVERIFY(editor.waitForStarted());

        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen != nullptr);
        std::optional<QPoint> swatch;
        QImage shot;
        for (int attempt = 0; attempt < 100 && !swatch; ++attempt) {
            QTest::qWait(100);
            shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            swatch = findPalette(shot);
        }
        const QString saveTo = qEnvironmentVariable("QUARNASC_SCREENSHOT");
        if (!saveTo.isEmpty()) {
            shot.save(saveTo);
        }
        editor.kill();
        editor.waitForFinished();
        QVERIFY2(swatch.has_value(), "the 16 palette colours were not found on the screen");

        // The client area starts 8 pixels left of the first swatch. The drawing image sits at
        // (6, 2) inside the scroll box at (0, 44), behind the scroll box's frame of a few pixels.
        const QPoint client = *swatch - QPoint(8, 0);
        const QRgb black = qRgb(0, 0, 0);
        const QRgb white = qRgb(255, 255, 255);
        bool markFound = false;
        for (int frame = 0; frame <= 4 && !markFound; ++frame) {
            const QPoint cell = client + QPoint(6 + frame, 44 + 2 + frame);
            bool mark = shot.pixel(cell + QPoint(0, 13)) == black &&
                        shot.pixel(cell + QPoint(0, 14)) == white &&
                        shot.pixel(cell + QPoint(1, 0)) == white &&
                        shot.pixel(cell - QPoint(1, 0)) != black;
            for (int y = 0; y < 14 && mark; ++y) {
                mark = shot.pixel(cell + QPoint(0, y)) == black;
            }
            markFound = mark;
        }
        QVERIFY2(markFound, "no cursor mark at the top-left cell of the drawing");
    }
};

QTEST_MAIN(TestWindowX11)
#include "tst_window_x11.moc"
