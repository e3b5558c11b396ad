// Cell painting and the cursor mark on a rasterising fake surface, and the scroll rules.
#include "bytes.h"
#include "cellwrites.h"
#include "edit/editor.h"
#include "render/renderer.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <vector>

using namespace quarnasc;

namespace {

constexpr int CharWidth = 8;
constexpr int BoldCharWidth = 9;
constexpr int LineHeight = 15;

// Rasterises into one colour a pixel: a character paints its whole glyph box in the brush
// colour (glyphs themselves play no part here) and records the cell's look.
class RasterSurface : public Surface {
  public:
    static constexpr int Width = 1000;
    static constexpr int Height = 765;

    RasterSurface() : pixels(Width * Height, White) {}

    void setFontColor(Rgb color) override { font = color; }
    void setFontStyle(bool isBold, bool isUnderlined) override {
        bold = isBold;
        underline = isUnderlined;
    }
    void setBrushColor(Rgb color) override { brush = color; }
    void textOut(int x, int y, int width, char32_t ch) override {
        fill(x, y, x + width, y + LineHeight);
        painted.push_back({x, y, ch, font, brush, bold, underline});
    }
    void fillRect(int left, int top, int right, int bottom) override {
        fill(left, top, right, bottom);
    }
    void clear() override { std::fill(pixels.begin(), pixels.end(), White); }
    void invertVerticalLine(int x, int top, int bottom) override {
        for (int y = top; y < bottom; ++y) {
            Rgb& p = at(x, y);
            p = Rgb{static_cast<std::uint8_t>(255 - p.red),
                    static_cast<std::uint8_t>(255 - p.green),
                    static_cast<std::uint8_t>(255 - p.blue)};
        }
    }
    int width() const override { return DefaultColumns * BoldCharWidth; }
    PixelRect area() const override { return {0, 0, Width, Height}; }

    Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y * Width + x)]; }

    struct Painted {
        int x;
        int y;
        char32_t ch;
        Rgb font;
        Rgb brush;
        bool bold;
        bool underline;
    };
    std::vector<Painted> painted;
    Rgb font{};
    Rgb brush{};
    bool bold = false;
    bool underline = false;

    static constexpr Rgb White{255, 255, 255};
    static constexpr Rgb Black{0, 0, 0};

    bool samePixels(const RasterSurface& other) const { return pixels == other.pixels; }

  private:
    void fill(int left, int top, int right, int bottom) {
        for (int y = std::max(top, 0); y < std::min(bottom, Height); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, Width); ++x) {
                at(x, y) = brush;
            }
        }
    }

    std::vector<Rgb> pixels;
};

// A scroll box whose content is the surface at (0, 0); set positions are clamped to it.
class FakeScrollView : public ScrollView {
  public:
    int outerWidth() const override { return boxWidth; }
    int outerHeight() const override { return boxHeight; }
    int horizontalPosition() const override { return h; }
    int verticalPosition() const override { return v; }
    void setHorizontalPosition(int x) override {
        h = std::clamp(x, 0, std::max(0, contentWidth - boxWidth));
    }
    void setVerticalPosition(int y) override {
        v = std::clamp(y, 0, std::max(0, contentHeight - boxHeight));
    }

    int boxWidth = 587;
    int boxHeight = 22 * LineHeight;
    int contentWidth = 646;
    int contentHeight = 767;
    int h = 0;
    int v = 0;
};

struct Fixture {
    Fixture() {
        state.charWidth = CharWidth;
        state.boldCharWidth = BoldCharWidth;
        state.lineHeight = LineHeight;
    }
    EditorState state;
    RasterSurface surface;
    FakeScrollView view;
    Renderer renderer{state, surface, view};
};

// The drawing of state painted on a new surface, every cell and the white right of the width,
// with the mark at state's cursor.
std::unique_ptr<Fixture> paintedAfresh(const EditorState& state) {
    auto fresh = std::make_unique<Fixture>();
    fresh->state.Grid = state.Grid;
    fresh->state.maxWidth = state.maxWidth;
    for (int row = 0; row <= DefaultLastRow; ++row) {
        fresh->renderer.redrawline(1, row);
    }
    Change width;
    width.widthAfter = fresh->state.maxWidth;
    fresh->renderer.paint(width);
    fresh->renderer.placecursor(state.curCol, state.curRow);
    return fresh;
}

} // namespace

class TestRenderer : public QObject {
    Q_OBJECT

  private slots:
    void aChangePaintsItsCellsInReadingOrderWithTheirFlags() {
        Fixture f;
        f.state.maxWidth = 60;
        update(f.state.Grid, 2, 3, &Cell::bold, 1);
        update(f.state.Grid, 1, 3, &Cell::bold, 1);
        ChangeRecorder record(f.state);
        record.set(70, 3, Cell{'x', 1, 0, 0, 0}); // beyond the width: not painted
        record.set(4, 3, Cell{'R', 1, 2, 0, 1});
        record.putchar(2, 3, 'Q', 4, 12);
        record.set(9, 1, Cell{'A', 1, 0, 0, 0});
        f.renderer.paint(record.finish());
        QCOMPARE(f.state.Grid(2, 3), (Cell{'Q', 4, 12, 1, 0}));
        QCOMPARE(f.surface.painted.size(), 3u);
        QCOMPARE(f.surface.painted[0].ch, 'A');
        const auto& p = f.surface.painted[1];
        QCOMPARE(p.x, BoldCharWidth); // after the bold column 1
        QCOMPARE(p.y, 3 * LineHeight);
        QCOMPARE(p.ch, 'Q');
        QVERIFY(p.font == PaletteColors[4] && p.brush == PaletteColors[12]);
        QVERIFY(p.bold && !p.underline);
        QCOMPARE(f.surface.painted[2].ch, 'R');
        QVERIFY(f.surface.painted[2].underline);
    }

    // A new drawing is painted on a cleared surface; its blank cells are already white.
    void aWholeDrawingClearsTheSurfaceAndPaintsWhatIsNotBlank() {
        Fixture f;
        f.surface.setBrushColor(PaletteColors[4]);
        f.surface.fillRect(0, 0, RasterSurface::Width, RasterSurface::Height);
        ChangeRecorder record(f.state);
        record.cleargrid(DefaultColumns);
        record.set(3, 50, Cell{'z', 2, 5, 0, 0});
        Change change = record.finish();
        change.wholeDrawing = true;
        f.renderer.paint(change);
        QCOMPARE(f.surface.painted.size(), 1u);
        QVERIFY(f.surface.at(999, 764) == RasterSurface::White);
        QVERIFY(f.surface.at(2 * CharWidth, 50 * LineHeight) == PaletteColors[5]);
    }

    void aNewWidthWhitensEveryRowRightOfTheDrawing() {
        Fixture f;
        f.surface.setBrushColor(PaletteColors[4]);
        f.surface.fillRect(0, 0, RasterSurface::Width, RasterSurface::Height);
        update(f.state.Grid, 1, 50, &Cell::bold, 1);
        ChangeRecorder record(f.state);
        f.state.maxWidth = 20;
        f.renderer.paint(record.finish());
        QVERIFY(f.surface.painted.empty());
        for (int row : {0, 50}) {
            const int end = f.state.findx(21, row);
            QVERIFY(f.surface.at(end - 1, row * LineHeight) == PaletteColors[4]);
            QVERIFY(f.surface.at(end, row * LineHeight + LineHeight - 1) == RasterSurface::White);
        }
    }

    void redrawlinePaintsToTheWidth_data() {
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("cells");
        QTest::newRow("from column 1") << 80 << 1 << 80;
        QTest::newRow("last column only") << 80 << 80 << 1;
        QTest::newRow("past the width: nothing") << 80 << 81 << 0;
        QTest::newRow("narrowed drawing") << 10 << 4 << 7;
    }

    void redrawlinePaintsToTheWidth() {
        QFETCH(int, maxWidth);
        QFETCH(int, col);
        QFETCH(int, cells);
        Fixture f;
        f.state.maxWidth = maxWidth;
        place(f.state.Grid, col <= 80 ? col : 1, 5, Cell{'z', 3, 6, 0, 1});
        f.renderer.redrawline(col, 5);
        QCOMPARE(static_cast<int>(f.surface.painted.size()), cells);
        if (cells > 0) {
            const auto& first = f.surface.painted.front();
            QCOMPARE(first.ch, 'z');
            QCOMPARE(first.x, (col - 1) * CharWidth);
            QVERIFY(first.underline && first.font == PaletteColors[3] &&
                    first.brush == PaletteColors[6]);
        }
        QVERIFY(f.state.Grid(col <= 80 ? col : 1, 5) == (Cell{'z', 3, 6, 0, 1}));
    }

    void firstCursorMarkCoversAllButTheLastPixelLine() {
        Fixture f;
        f.renderer.placecursor(1, 0);
        for (int y = 0; y < LineHeight - 1; ++y) {
            QVERIFY(f.surface.at(0, y) == RasterSurface::Black);
        }
        QVERIFY(f.surface.at(0, LineHeight - 1) == RasterSurface::White);
        QVERIFY(f.surface.at(1, 0) == RasterSurface::Black); // two pixels wide
        QVERIFY(f.surface.at(2, 0) == RasterSurface::White);
        QCOMPARE(f.state.curCol, 1);
        QCOMPARE(f.state.curRow, 0);
    }

    void placingTheCursorTwiceLeavesOneMark() {
        Fixture f;
        f.renderer.placecursor(1, 0);
        f.renderer.placecursor(1, 0);
        QVERIFY(f.surface.at(0, 0) == RasterSurface::Black);
    }

    // The mouse passes the new cell while curCol and curRow still name the old one.
    void movingTheCursorErasesTheOldMark() {
        Fixture f;
        update(f.state.Grid, 3, 2, &Cell::bg, 4);
        f.renderer.repaint(3, 2);
        f.renderer.placecursor(1, 0);
        f.renderer.placecursor(3, 2);
        QVERIFY(f.surface.at(0, 0) == RasterSurface::White);
        QVERIFY(f.surface.at(2 * CharWidth, 2 * LineHeight) == (Rgb{0, 255, 255})); // red inverted
        f.renderer.placecursor(5, 2);
        QVERIFY(f.surface.at(2 * CharWidth, 2 * LineHeight) == PaletteColors[4]);
        QCOMPARE(f.state.curCol, 5);
    }

    // Whatever happens around the cursor, erasing its mark leaves the surface as painting every
    // cell afresh gives: random edits, moves, widths and colours, checked after each step. (No
    // bold: a typed bold cell moves the cells after it, which the editor leaves to later paints
    // whatever the mark does; the next test covers the mark when cells move.)
    void theMarkLeavesNoTrace() {
        Fixture f;
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> pick(0, 99);
        Editor editor(f.state);
        f.renderer.placecursor(1, 0);
        // 200 steps: faults put into the mark's bookkeeping and the whitening right of the
        // drawing failed by step 8; those that 200 steps miss, 1000 missed too.
        for (int step = 0; step < 200; ++step) {
            const int what = pick(rng);
            if (what < 40) {
                f.state.bgIndex = static_cast<std::uint8_t>(pick(rng) % 16);
                f.renderer.show(editor.keypressed(static_cast<char32_t>('a' + pick(rng) % 26)));
            } else if (what < 70) {
                f.renderer.show(*editor.keydown(
                    std::array{LeftKey, RightKey, UpKey, DownKey, HomeKey, EndKey,
                               DeleteKey}[static_cast<std::size_t>(pick(rng) % 7)]));
            } else if (what < 80) {
                f.renderer.show(editor.keypressed(pick(rng) % 2 == 0 ? BackspaceKey : EnterKey));
            } else if (what < 90) {
                // A narrowing only pulls the cursor back; its mark is not placed.
                f.renderer.show(
                    editor.setWidth(MinWidth + pick(rng) % (DefaultColumns - MinWidth + 1)), false);
            } else {
                const int row = pick(rng) % DefaultRows;
                f.renderer.show(
                    editor.placechar(MouseButton::Left, pick(rng) * 6, row * LineHeight + 3));
            }
            // The mark placed again where the cursor is (a narrowing may have wiped it) against
            // the same drawing painted afresh with its mark there.
            f.renderer.placecursor(f.state.curCol, f.state.curRow);
            QVERIFY2(paintedAfresh(f.state)->surface.samePixels(f.surface),
                     qPrintable(QString("step %1").arg(step)));
        }
    }

    // A bold flag changed left of the mark moves the cells under it: the mark is gone with the
    // repainted row, and placing the cursor again leaves no trace of it.
    void theMarkUnderMovedCells() {
        for (const bool widthChangeToo : {false, true}) {
            Fixture f;
            f.renderer.placecursor(6, 4);
            ChangeRecorder record(f.state);
            record.set(2, 4, Cell{'b', 1, 3, 1, 0});
            if (widthChangeToo) {
                f.state.maxWidth = 6;
            }
            f.renderer.paint(record.finish(), true);
            f.renderer.placecursor(1, 4);
            QVERIFY(paintedAfresh(f.state)->surface.samePixels(f.surface));
        }
    }

    void stripRightOfTheRowIsWhitened() {
        Fixture f;
        update(f.state.Grid, 4, 7, &Cell::bold, 1);
        update(f.state.Grid, 9, 7, &Cell::bold, 1);
        const int rowEnd = 80 * CharWidth + 2 * (BoldCharWidth - CharWidth);
        const int top = 7 * LineHeight;
        f.surface.setBrushColor(PaletteColors[4]);
        f.surface.fillRect(0, top, 1000, top + LineHeight);
        f.renderer.placecursor(1, 7);
        QVERIFY(f.surface.at(rowEnd - 1, top) == PaletteColors[4]); // the last cell
        QVERIFY(f.surface.at(rowEnd, top) == RasterSurface::White);
        QVERIFY(f.surface.at(719, top + LineHeight - 2) == RasterSurface::White);
        QVERIFY(f.surface.at(720, top) == PaletteColors[4]); // the image control ends at 720
        QVERIFY(f.surface.at(rowEnd, top + LineHeight - 1) == PaletteColors[4]);
    }

    void scrolling_data() {
        QTest::addColumn<int>("boxWidth");
        QTest::addColumn<int>("boxHeight");
        QTest::addColumn<int>("startH");
        QTest::addColumn<int>("startV");
        QTest::addColumn<int>("boldCells"); // the first cells of the row are bold
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("v");

        const int bh = 22 * LineHeight;
        QTest::newRow("row 30 brings two rows below it into view")
            << 587 << bh << 0 << 0 << 0 << 1 << 30 << 0 << 33 * LineHeight - bh;
        QTest::newRow("row 50: clamped to the content")
            << 587 << bh << 0 << 0 << 0 << 1 << 50 << 0 << 767 - bh;
        QTest::newRow("row 19 needs no scroll") << 587 << bh << 0 << 0 << 0 << 1 << 19 << 0 << 0;
        QTest::newRow("row 20 scrolls one row")
            << 587 << bh << 0 << 0 << 0 << 1 << 20 << 0 << LineHeight;
        QTest::newRow("a row above the view comes to its top")
            << 587 << bh << 0 << 300 << 0 << 1 << 2 << 0 << 2 * LineHeight;
        QTest::newRow("x 557 in a 587 box: no scroll")
            << 587 << bh << 0 << 0 << 5 << 70 << 0 << 0 << 0;
        QTest::newRow("x 558 in a 587 box: scrolled, clamped")
            << 587 << bh << 0 << 0 << 6 << 70 << 0 << 646 - 587 << 0;
        QTest::newRow("x 558 in a narrow box: scrolled to x")
            << 100 << bh << 0 << 0 << 6 << 70 << 0 << 546 << 0;
        QTest::newRow("back to column 1 scrolls to the left end")
            << 587 << bh << 59 << 0 << 0 << 1 << 0 << 0 << 0;
        QTest::newRow("x left of the view comes to its left edge")
            << 100 << bh << 400 << 0 << 0 << 11 << 0 << 80 << 0;
    }

    void scrolling() {
        QFETCH(int, boxWidth);
        QFETCH(int, boxHeight);
        QFETCH(int, startH);
        QFETCH(int, startV);
        QFETCH(int, boldCells);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, h);
        QFETCH(int, v);
        Fixture f;
        f.view.boxWidth = boxWidth;
        f.view.boxHeight = boxHeight;
        f.view.h = startH;
        f.view.v = startV;
        for (int c = 1; c <= boldCells; ++c) {
            update(f.state.Grid, c, row, &Cell::bold, 1);
        }
        f.renderer.placecursor(col, row);
        QCOMPARE(f.view.h, h);
        QCOMPARE(f.view.v, v);
    }
};

QTEST_GUILESS_MAIN(TestRenderer)
#include "tst_renderer.moc"
