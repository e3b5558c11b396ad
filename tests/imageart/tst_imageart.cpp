// Pictures into art: pictures made here of a few pixels, and the cells they become in each mode,
// colour set and dithering; the rows that keep the picture's aspect; what the adjustments do.
#include "codetext/ircpalette.h"
#include "imageart/imageart.h"

#include <QtTest>

using namespace quarnasc;

namespace {

std::uint32_t argb(Rgb rgb, int alpha = 255) {
    return (static_cast<std::uint32_t>(alpha) << 24) | (rgb.red << 16) | (rgb.green << 8) |
           rgb.blue;
}

// A picture of width x height pixels, each row of it given by a function of (x, y).
RgbaImage picture(int width, int height, const std::function<std::uint32_t(int, int)>& pixel) {
    RgbaImage image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.pixels.push_back(pixel(x, y));
        }
    }
    return image;
}

ImageArtOptions sized(int columns, int rows, ArtMode mode = ArtMode::HalfBlocks) {
    ImageArtOptions options;
    options.columns = columns;
    options.rows = rows;
    options.mode = mode;
    options.dithering = Dithering::None;
    return options;
}

const Rgb Red = ircColourValue(4);
const Rgb Blue = ircColourValue(2);
const Rgb White = ircColourValue(0);
const Rgb Black = ircColourValue(1);

} // namespace

class TestImageArt : public QObject {
    Q_OBJECT

  private slots:
    void cellsOfEachMode_data();
    void cellsOfEachMode();
    void aGradientAndAColourWheel();
    void rowsKeepTheAspect_data();
    void rowsKeepTheAspect();
    void areaAveragingMixesThePixels();
    void ditheringMixesTwoColoursForATone_data();
    void ditheringMixesTwoColoursForATone();
    void adjustments();
    void anEmptyPictureGivesBlankCells();
};

void TestImageArt::cellsOfEachMode_data() {
    QTest::addColumn<RgbaImage>("image");
    QTest::addColumn<ImageArtOptions>("options");
    QTest::addColumn<Cell>("cell");

    const RgbaImage redOverBlue =
        picture(4, 4, [](int, int y) { return argb(y < 2 ? Red : Blue); });
    QTest::newRow("half blocks: the upper pixel's colour on the lower's")
        << redOverBlue << sized(1, 1) << Cell{0x2580, 4, 2, 0, 0};
    QTest::newRow("half blocks of one colour: a space of it")
        << picture(2, 2, [](int, int) { return argb(Red); }) << sized(1, 1)
        << Cell{Space, DefaultColor, 4, 0, 0};
    QTest::newRow("full blocks: the cell's colour")
        << picture(2, 2, [](int, int) { return argb(Blue); }) << sized(1, 1, ArtMode::FullBlocks)
        << Cell{Space, DefaultColor, 2, 0, 0};
    QTest::newRow("transparent pixels are Default")
        << picture(2, 2, [](int, int) { return argb(Red, 0); }) << sized(1, 1) << BlankCell;
    QTest::newRow("transparent above: the lower half block on Default")
        << picture(2, 2, [](int, int y) { return argb(Red, y == 0 ? 0 : 255); }) << sized(1, 1)
        << Cell{0x2584, 4, DefaultColor, 0, 0};
    QTest::newRow("transparent below: the upper half block on Default")
        << picture(2, 2, [](int, int y) { return argb(Blue, y == 1 ? 0 : 255); }) << sized(1, 1)
        << Cell{0x2580, 2, DefaultColor, 0, 0};
    // Red and white mixed half and half: between the two, shading shows a mix of both.
    const RgbaImage pink =
        picture(2, 2, [](int x, int y) { return argb((x + y) % 2 ? Red : White); });
    QTest::newRow("shading: a shade of two colours for a tone between them")
        << pink << sized(1, 1, ArtMode::Shading) << Cell{0x2592, 4, 0, 0, 0};
    QTest::newRow("best: half blocks for two colours, one above the other")
        << redOverBlue << sized(1, 1, ArtMode::Best) << Cell{0x2580, 4, 2, 0, 0};
    ImageArtOptions withDefault = sized(1, 1);
    withDefault.colours = ArtColours::SixteenAndDefault;
    withDefault.defaultColour = Blue;
    QTest::newRow("16 and Default: the chosen colour becomes Default")
        << redOverBlue << withDefault << Cell{0x2580, 4, DefaultColor, 0, 0};
    const Rgb orange{255, 135, 0}; // one of the 99 (number 53 shows it), not of the 16
    ImageArtOptions ninetyNine = sized(1, 1, ArtMode::FullBlocks);
    ninetyNine.colours = ArtColours::NinetyNine;
    QTest::newRow("99 colours: the nearest of them")
        << picture(1, 1, [&](int, int) { return argb(orange); }) << ninetyNine
        << Cell{Space, DefaultColor, nearestColour(orange), 0, 0};
}

void TestImageArt::cellsOfEachMode() {
    QFETCH(RgbaImage, image);
    QFETCH(ImageArtOptions, options);
    QFETCH(Cell, cell);
    const Grid art = imageToArt(image, options);
    QCOMPARE(art.columns(), options.columns);
    QCOMPARE(art.rows(), options.rows);
    // ▒ is half ink and half paper: either colour may be the ink.
    const Cell& made = art(1, 0);
    const bool sameMix =
        cell.ch == 0x2592 && made.ch == cell.ch && made.fg == cell.bg && made.bg == cell.fg;
    QVERIFY2(made == cell || sameMix, qPrintable(QString("U+%1 %2 on %3")
                                                     .arg(static_cast<int>(made.ch), 4, 16)
                                                     .arg(made.fg)
                                                     .arg(made.bg)));
}

void TestImageArt::aGradientAndAColourWheel() {
    // Red to yellow across eight cells: red, then orange (the 16's colour between), then
    // yellow, in that order and no other colour.
    const RgbaImage gradient = picture(8, 2, [](int x, int) {
        return argb(Rgb{255, static_cast<std::uint8_t>(x * 255 / 7), 0});
    });
    const Grid warm = imageToArt(gradient, sized(8, 1, ArtMode::FullBlocks));
    const QList<int> order = {4, 7, 8};
    int last = 0;
    for (int col = 1; col <= 8; ++col) {
        const int rank = static_cast<int>(order.indexOf(warm(col, 0).bg));
        QVERIFY2(rank >= last, qPrintable(QString("column %1: %2").arg(col).arg(warm(col, 0).bg)));
        last = rank;
    }
    QCOMPARE(warm(1, 0).bg, std::uint8_t{4});
    QCOMPARE(warm(8, 0).bg, std::uint8_t{8});
    // The wheel's six pure hues, a cell each: red, yellow, green, cyan, blue, magenta as the 16
    // have them bright.
    const Rgb hues[] = {{255, 0, 0},   {255, 255, 0}, {0, 255, 0},
                        {0, 255, 255}, {0, 0, 255},   {255, 0, 255}};
    const RgbaImage wheel = picture(6, 2, [&](int x, int) { return argb(hues[x]); });
    const Grid colours = imageToArt(wheel, sized(6, 1, ArtMode::FullBlocks));
    const std::uint8_t expected[] = {4, 8, 9, 11, 12, 13};
    for (int col = 1; col <= 6; ++col) {
        QCOMPARE(colours(col, 0).bg, expected[col - 1]);
    }
}

void TestImageArt::rowsKeepTheAspect_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // Cells are 8 x 15 pixels: a square picture 80 columns wide is 80 * 8 / 15 rows high.
    QTest::newRow("square") << 100 << 100 << 80 << 43;
    QTest::newRow("wide") << 400 << 100 << 80 << 11;
    QTest::newRow("a thin line still has a row") << 1000 << 1 << 10 << 1;
    QTest::newRow("no more rows than the canvas has") << 1 << 100000 << 1000 << MaxCanvasRows;
}

void TestImageArt::rowsKeepTheAspect() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QCOMPARE(artRows(width, height, columns), rows);
}

void TestImageArt::areaAveragingMixesThePixels() {
    // Black and white columns, one pixel each, averaged into one cell: the grey between them
    // in light (not the nearest pixel's black or white): of the 16, grey 14 or 15.
    const RgbaImage stripes = picture(8, 8, [](int x, int) { return argb(x % 2 ? White : Black); });
    const Grid art = imageToArt(stripes, sized(1, 1, ArtMode::FullBlocks));
    QVERIFY2(art(1, 0).bg == 14 || art(1, 0).bg == 15, qPrintable(QString::number(art(1, 0).bg)));
}

void TestImageArt::ditheringMixesTwoColoursForATone_data() {
    QTest::addColumn<int>("dithering");
    QTest::newRow("Floyd-Steinberg") << static_cast<int>(Dithering::FloydSteinberg);
    QTest::newRow("ordered") << static_cast<int>(Dithering::Ordered);
}

void TestImageArt::ditheringMixesTwoColoursForATone() {
    // A flat tone between black and grey 14: without dithering every cell is the one nearest;
    // dithered, both colours show, in about the tone's share.
    QFETCH(int, dithering);
    const Rgb tone{60, 60, 60};
    const RgbaImage flat = picture(64, 64, [&](int, int) { return argb(tone); });
    ImageArtOptions options = sized(32, 16, ArtMode::FullBlocks);
    const Grid plain = imageToArt(flat, options);
    QSet<int> plainColours;
    for (int row = 0; row < plain.rows(); ++row) {
        for (int col = 1; col <= plain.columns(); ++col) {
            plainColours.insert(plain(col, row).bg);
        }
    }
    QCOMPARE(plainColours.size(), 1);
    options.dithering = static_cast<Dithering>(dithering);
    const Grid dithered = imageToArt(flat, options);
    QMap<int, int> counts;
    for (int row = 0; row < dithered.rows(); ++row) {
        for (int col = 1; col <= dithered.columns(); ++col) {
            ++counts[dithered(col, row).bg];
        }
    }
    QVERIFY2(counts.size() >= 2, qPrintable(QString::number(counts.size())));
    for (const int count : counts) {
        QVERIFY(count < dithered.columns() * dithered.rows());
    }
}

void TestImageArt::adjustments() {
    const RgbaImage grey = picture(2, 2, [](int, int) { return argb(Rgb{128, 128, 128}); });
    ImageArtOptions options = sized(1, 1, ArtMode::FullBlocks);
    options.brightness = 1.0;
    QCOMPARE(imageToArt(grey, options)(1, 0).bg, std::uint8_t{0}); // white
    options.brightness = -1.0;
    QCOMPARE(imageToArt(grey, options)(1, 0).bg, std::uint8_t{1}); // black
    options.brightness = 0;
    options.contrast = 0; // everything mid grey
    const RgbaImage red = picture(2, 2, [](int, int) { return argb(Red); });
    QCOMPARE(imageToArt(red, options)(1, 0).bg,
             imageToArt(grey, sized(1, 1, ArtMode::FullBlocks))(1, 0).bg);
    options.contrast = 1;
    options.saturation = 0; // no colour: yellow, as light as it is, a light grey
    const RgbaImage yellow = picture(2, 2, [](int, int) { return argb(ircColourValue(8)); });
    const std::uint8_t greyed = imageToArt(yellow, options)(1, 0).bg;
    QVERIFY2(greyed == 0 || greyed == 15, qPrintable(QString::number(greyed)));
}

void TestImageArt::anEmptyPictureGivesBlankCells() {
    const Grid art = imageToArt(RgbaImage{}, sized(3, 2));
    QCOMPARE(art.columns(), 3);
    QCOMPARE(art.rows(), 2);
    QCOMPARE(art(2, 1), BlankCell);
}

QTEST_GUILESS_MAIN(TestImageArt)
#include "tst_imageart.moc"
