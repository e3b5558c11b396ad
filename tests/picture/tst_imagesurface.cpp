// The picture's cells against plain QPainter text: kept glyph tiles give exactly the pixels that
// drawing each cell afresh gives, on a cold cache and a warm one, for every style.
#include "cellwrites.h"
#include "model/gridwriter.h"
#include "nullports.h"
#include "picture/drawingpicture.h"
#include "picture/imagesurface.h"
#include "render/renderer.h"

#include <QPainter>
#include <QtTest>

using namespace quarnasc;

namespace {

// The cell painted as textOut is specified: its box filled with the background, then its
// character with the font of its style, cut at the box.
QImage plainCell(const EditorState& state, const Cell& cell, int width) {
    QImage image(width, state.lineHeight, QImage::Format_RGB32);
    QFont font = drawingFont();
    font.setBold(cell.bold != 0);
    font.setUnderline(cell.underline != 0);
    const Rgb fg = state.colors[cell.fg];
    const Rgb bg = state.colors[cell.bg];
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(bg.red, bg.green, bg.blue));
    painter.setClipRect(image.rect());
    painter.setFont(font);
    painter.setPen(QColor(fg.red, fg.green, fg.blue));
    painter.drawText(QPoint(0, QFontMetrics(drawingFont()).ascent()),
                     QString::fromUcs4(&cell.ch, 1));
    return image;
}

Grid variedGrid() {
    static constexpr char32_t Characters[] = {'A', 'g',  'W',  '@',  '_',
                                              U'é', U'€', U'░', U'┼', U'漢'};
    Grid grid;
    GridWriter writer(grid);
    int i = 0;
    for (int row = 0; row <= 6; ++row) {
        for (int col = 1; col <= DefaultColumns; ++col, ++i) {
            writer.set(
                col, row,
                Cell{Characters[static_cast<std::size_t>(i) % std::size(Characters)],
                     static_cast<std::uint8_t>(i % 16), static_cast<std::uint8_t>(i / 3 % 16),
                     static_cast<std::uint8_t>(i % 5 == 0), static_cast<std::uint8_t>(i % 7 == 0)});
        }
    }
    return grid;
}

} // namespace

class TestImageSurface : public QObject {
    Q_OBJECT

  private slots:
    void keptGlyphsMatchPlainText() {
        EditorState state;
        measureDrawingFont(state);
        state.Grid = variedGrid();
        ImageSurface surface;
        surface.create(QSize(DefaultColumns * state.boldCharWidth, DefaultRows * state.lineHeight),
                       drawingFont());
        NullScrollView view;
        Renderer renderer(state, surface, view);
        for (const char* pass : {"cold", "warm"}) {
            surface.clear();
            for (int row = 0; row <= 6; ++row) {
                renderer.redrawline(1, row);
            }
            for (int row = 0; row <= 6; ++row) {
                for (int col = 1; col <= DefaultColumns; ++col) {
                    const int width = state.cellWidth(col, row);
                    const QImage expected = plainCell(state, state.Grid(col, row), width);
                    const QImage got = surface.image().copy(
                        state.findx(col, row), row * state.lineHeight, width, state.lineHeight);
                    QVERIFY2(
                        got == expected,
                        qPrintable(QString("%1 cache, cell %2,%3").arg(pass).arg(col).arg(row)));
                }
            }
        }
        QVERIFY(surface.keptGlyphs() > 0);
    }

    // Full, half and quarter blocks fill their part of the cell as boxes, at every scale of the
    // window and of Export PNG, so that neighbours tile without seams: full blocks leave no pixel
    // unpainted, a half block's ink ends on one straight line near the middle. Regression: at 6x
    // black full blocks showed grey lines between them, and Export PNG at 2x lines inside navy
    // areas.
    void blocksTileWithoutSeams() {
        EditorState state;
        measureDrawingFont(state);
        for (int col = 1; col <= 3; ++col) {
            for (int row = 0; row <= 1; ++row) {
                place(state.Grid, col, row, Cell{U'\u2588', 2, 4, 0, 0});
            }
            place(state.Grid, col, 2, Cell{U'\u2580', 2, 4, 0, 0});
            place(state.Grid, col, 3, Cell{U'\u2590', 2, 4, 0, 0});
            // Upper left and lower right, underlined: the underline still shows.
            place(state.Grid, col, 4, Cell{U'\u259A', 2, 4, 0, 1});
        }
        const QRgb navy = qRgb(0, 0, 128);
        for (int scale = 1; scale <= 6; ++scale) {
            ImageSurface window;
            window.create(drawingPictureSize(state, 1), drawingFont());
            window.setScale(scale);
            NullScrollView view;
            EditorState shown = state;
            Renderer(shown, window, view).paintArea(false);
            for (const auto& made : {std::pair{"window", window.image()},
                                     std::pair{"export", renderDrawing(state, scale)}}) {
                const char* where = made.first;
                const QImage& picture = made.second;
                const int w = state.charWidth * scale;
                const int h = state.lineHeight * scale;
                const auto inked = [&](int x, int y) { return picture.pixel(x, y) == navy; };
                const QString at = QString("%1 at %2x: ").arg(where).arg(scale);
                for (int x = 0; x < 3 * w; ++x) {
                    for (int y = 0; y < 2 * h; ++y) {
                        QVERIFY2(inked(x, y), qPrintable(at + QString("full %1,%2").arg(x).arg(y)));
                    }
                }
                // The upper half: every column inked down to the same row, that row near the
                // middle; the right half likewise across.
                int inkedRows = 0;
                while (inkedRows < h && inked(0, 2 * h + inkedRows)) {
                    ++inkedRows;
                }
                QVERIFY2(std::abs(2 * inkedRows - h) <= 2 * scale, qPrintable(at + "upper half"));
                int blankColumns = 0;
                while (blankColumns < w && !inked(blankColumns, 3 * h)) {
                    ++blankColumns;
                }
                QVERIFY2(std::abs(2 * blankColumns - w) <= 2 * scale, qPrintable(at + "right half"));
                for (int x = 0; x < 3 * w; ++x) {
                    for (int y = 0; y < h; ++y) {
                        QVERIFY2(inked(x, 2 * h + y) == (y < inkedRows),
                                 qPrintable(at + QString("upper half %1,%2").arg(x).arg(y)));
                        QVERIFY2(inked(x, 3 * h + y) == (x % w >= blankColumns),
                                 qPrintable(at + QString("right half %1,%2").arg(x).arg(y)));
                    }
                }
                QVERIFY2(inked(0, 4 * h) && !inked(w - 1, 4 * h), qPrintable(at + "quarters"));
                bool underline = false;
                for (int y = 4 * h + inkedRows; y < 5 * h && !underline; ++y) {
                    underline = inked(0, y);
                }
                QVERIFY2(underline, qPrintable(at + "the underline"));
            }
        }
    }

    // A copy of the picture keeps what it showed when it was taken.
    void aCopyIsASnapshot() {
        EditorState state;
        measureDrawingFont(state);
        ImageSurface surface;
        surface.create(QSize(200, 100), drawingFont());
        const QImage before = surface.image();
        surface.setBrushColor(Rgb{0, 0, 0});
        surface.textOut(0, 0, state.charWidth, 'x');
        surface.fillRect(20, 0, 40, 10);
        surface.invertVerticalLine(50, 0, 10);
        QCOMPARE(before.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(before.pixel(25, 5), qRgb(255, 255, 255));
        QCOMPARE(before.pixel(50, 5), qRgb(255, 255, 255));
        QCOMPARE(surface.image().pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(surface.image().pixel(25, 5), qRgb(0, 0, 0));
        QCOMPARE(surface.image().pixel(50, 5), qRgb(0, 0, 0));
    }

    // After a clear, rows are white until painted on, whether read whole or drawn on screen at
    // any zoom; what was painted before the clear shows nowhere, and a copy taken before keeps it.
    void clearedRowsAreWhiteUntilPainted() {
        EditorState state;
        measureDrawingFont(state);
        const int rows = 4;
        ImageSurface surface;
        surface.create(QSize(120, rows * state.lineHeight), drawingFont());
        surface.setBrushColor(Rgb{0, 0, 128});
        surface.fillRect(0, 0, 120, rows * state.lineHeight);
        const QImage beforeClear = surface.image();

        surface.clear();
        surface.setBrushColor(Rgb{255, 0, 0});
        surface.fillRect(20, 2, 40, 6);
        surface.setFontColor(Rgb{0, 0, 0});
        surface.setBrushColor(Rgb{255, 255, 0});
        surface.textOut(10, state.lineHeight, state.charWidth, 'x');
        surface.invertVerticalLine(50, 2 * state.lineHeight, 3 * state.lineHeight);

        std::vector<QImage> shown;
        for (const int percent : {100, 200, 25}) {
            const Zoom zoom = Zoom::fromPercent(percent);
            QImage screen(zoom.toScreen(surface.size()), QImage::Format_RGB32);
            screen.fill(Qt::white);
            QPainter painter(&screen);
            surface.drawOn(painter, screen.rect(), zoom);
            shown.push_back(screen);
        }

        // What the operations give on a picture that is white throughout.
        QImage expected(surface.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        const QImage cell =
            surface.image().copy(10, state.lineHeight, state.charWidth, state.lineHeight);
        QCOMPARE(cell.pixel(0, 0), qRgb(255, 255, 0));
        {
            QPainter painter(&expected);
            painter.fillRect(20, 2, 20, 4, QColor(255, 0, 0));
            painter.drawImage(10, state.lineHeight, cell);
            painter.fillRect(50, 2 * state.lineHeight, 1, state.lineHeight, Qt::black);
        }
        QCOMPARE(surface.image(), expected);
        QCOMPARE(shown[0], expected);
        QCOMPARE(shown[1], expected.scaled(expected.size() * 2));
        // Zoomed out, each screen pixel is the mean of the 4 x 4 it stands for.
        QImage quarter(expected.size() / 4, QImage::Format_RGB32);
        for (int y = 0; y < quarter.height(); ++y) {
            for (int x = 0; x < quarter.width(); ++x) {
                int r = 0, g = 0, b = 0;
                for (int i = 0; i < 16; ++i) {
                    const QRgb p = expected.pixel(4 * x + i % 4, 4 * y + i / 4);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
                quarter.setPixel(x, y, qRgb(r / 16, g / 16, b / 16));
            }
        }
        QCOMPARE(shown[2], quarter);
        QCOMPARE(beforeClear.pixel(0, 0), qRgb(0, 0, 128));
        QCOMPARE(beforeClear.pixel(119, rows * state.lineHeight - 1), qRgb(0, 0, 128));
    }
};

QTEST_MAIN(TestImageSurface)
#include "tst_imagesurface.moc"
