// quarnasc-convert from the outside: dump, encode, ansi, and its errors.
#include "bytes.h"
#include "cellwrites.h"
#include "clientview.h"
#include "codetext/ansireader.h"
#include "codetext/encoder.h"
#include "model/editorstate.h"
#include "randomgrid.h"
#include "sauce.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <QTemporaryDir>
#include <QtTest>

#include "convertexecutable.h"
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <random>

using namespace quarnasc;

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run convert(const QStringList& args, const QByteArray& input = {}) {
    QProcess process;
    process.start(QStringLiteral(CONVERT_EXECUTABLE), args);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        qFatal("quarnasc-convert did not finish normally");
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QJsonArray cellJson(const Cell& cell) {
    return {static_cast<qint64>(cell.ch), cell.fg, cell.bg, cell.bold, cell.underline};
}

QByteArray drawingJson(const Grid& grid, int width) {
    QJsonArray rows;
    for (int row = 0; row <= DefaultLastRow; ++row) {
        QJsonArray cells;
        for (int col = 1; col <= DefaultColumns; ++col) {
            cells.append(cellJson(grid(col, row)));
        }
        rows.append(cells);
    }
    return QJsonDocument(QJsonObject{{"width", width}, {"rows", rows}}).toJson();
}

// Rows of full blocks and spaces in random colours (with Default now and then when asked):
// each cell shows one colour, a block's foreground or a space's background; as a file's text.
std::string randomBlockArt(unsigned seed, int rows, bool withDefault) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> colour(0,
                                              withDefault ? BasicColorCount : BasicColorCount - 1);
    std::uniform_int_distribution<int> coin(0, 1);
    const auto number = [&] {
        const int c = colour(rng);
        return static_cast<std::uint8_t>(c == BasicColorCount ? DefaultColor : c);
    };
    Grid grid(DefaultColumns, rows);
    for (int row = 0; row < rows; ++row) {
        for (int col = 1; col <= DefaultColumns; ++col) {
            place(grid, col, row,
                  Cell{coin(rng) != 0 ? char32_t{0x2588} : Space, number(), number(), 0, 0});
        }
    }
    EncodeOptions options;
    options.encoding = TextEncoding::Utf8;
    return writeDrawing(grid, DefaultColumns, options);
}

QJsonArray dumpedRows(const QByteArray& json) {
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    return root.value("rows").toArray();
}

} // namespace

class TestConvert : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(files.isValid()); }

    void dumpGivesEveryCellOfASmallDrawing() {
        const QString path =
            writeFile("example.txt",
                      bytesFromHex("03 34 2C 30 41 02 42 02 03 31 2C 32 20 03 31 2C 30 0D 0A"));
        const Run run = convert({"dump", path});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        const QJsonObject root = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(root.value("width").toInt(), 80);
        const QJsonArray rows = root.value("rows").toArray();
        QCOMPARE(rows.size(), 51);
        const QJsonArray row0 = rows[0].toArray();
        QCOMPARE(row0.size(), 80);
        QCOMPARE(row0[0].toArray(), (QJsonArray{65, 4, 0, 0, 0}));
        QCOMPARE(row0[1].toArray(), (QJsonArray{66, 4, 0, 1, 0}));
        QCOMPARE(row0[2].toArray(), (QJsonArray{32, 1, 2, 0, 0}));
        // Cells the text gives no colour are in the client's default colours, 99.
        for (int col = 3; col < 80; ++col) {
            QCOMPARE(row0[col].toArray(), (QJsonArray{32, 99, 99, 0, 0}));
        }
        for (int row = 1; row <= DefaultLastRow; ++row) {
            for (const QJsonValue& cell : rows[row].toArray()) {
                QCOMPARE(cell.toArray(), (QJsonArray{32, 99, 99, 0, 0}));
            }
        }
    }

    // A pipe with no writer would block the open for ever: refused before it is opened.
    void dumpRefusesAFifo() {
        const QByteArray fifo = QFile::encodeName(files.filePath("pipe"));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        const Run run = convert({"dump", QString::fromLocal8Bit(fifo)});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.endsWith("pipe: not a regular file\n"), run.err.constData());
    }

    // Block art in UTF-8: one cell per character, the encoding named, and encode gives back the
    // very bytes.
    void utf8ArtDumpsAndEncodesBack() {
        const QByteArray art = "\x03"
                               "4,1▀▄█\x03"
                               "8░▒▓\x03\r\n\r\n─│┌┐\r\n";
        const Run dumped = convert({"dump", writeFile("blocks.txt", art.toStdString())});
        QCOMPARE(dumped.exitCode, 0);
        QCOMPARE(dumped.err, QByteArray());
        const QJsonObject root = QJsonDocument::fromJson(dumped.out).object();
        QCOMPARE(root.value("encoding").toString(), QString("utf-8"));
        const QJsonArray rows = root.value("rows").toArray();
        QCOMPARE(rows[0].toArray()[0].toArray(), (QJsonArray{0x2580, 4, 1, 0, 0}));
        QCOMPARE(rows[0].toArray()[5].toArray(), (QJsonArray{0x2593, 8, 1, 0, 0}));
        QCOMPARE(rows[0].toArray()[6].toArray(), (QJsonArray{32, 99, 99, 0, 0}));
        QCOMPARE(rows[2].toArray()[3].toArray(), (QJsonArray{0x2510, 99, 99, 0, 0}));
        const Run encoded = convert({"encode", "-"}, dumped.out);
        QCOMPARE(encoded.exitCode, 0);
        QCOMPARE(encoded.out, art);
    }

    // Colours 16..98 come through dump and encode as they are; --colours 16 writes the nearest
    // of the sixteen and says how many cells that changed.
    void extendedColoursDumpAndEncodeBack() {
        const std::string art = "\x03"
                                "52,88X\x03"
                                "54Y\x03\r\n";
        const Run dumped = convert({"dump", writeFile("extended.txt", art)});
        QCOMPARE(dumped.exitCode, 0);
        QCOMPARE(dumped.err, QByteArray());
        const QJsonArray row = dumpedRows(dumped.out)[0].toArray();
        QCOMPARE(row[0].toArray(), (QJsonArray{'X', 52, 88, 0, 0}));
        QCOMPARE(row[1].toArray(), (QJsonArray{'Y', 54, 88, 0, 0}));
        const Run encoded = convert({"encode", "-"}, dumped.out);
        QCOMPARE(encoded.exitCode, 0);
        QCOMPARE(encoded.out, QByteArray::fromStdString(art));
        const Run limited = convert({"encode", "--colours", "16", "-"}, dumped.out);
        QCOMPARE(limited.exitCode, 0);
        QCOMPARE(limited.out, QByteArray("\x03"
                                         "4,1X\x03"
                                         "8Y\x03\r\n"));
        QVERIFY2(limited.err.endsWith(": 2 cells written in the nearest of the 16 colours\n"),
                 limited.err.constData());
    }

    // A classic drawing keeps its Windows-1252 bytes, and its characters are dumped as the
    // Unicode characters those bytes stand for.
    void windows1252ArtDumpsAndEncodesBack() {
        const std::string art = bytesFromHex("03 34 80 E9 FF 03 0D 0A 41 0D 0A");
        const Run dumped = convert({"dump", writeFile("classic.txt", art)});
        QCOMPARE(dumped.exitCode, 0);
        const QJsonObject root = QJsonDocument::fromJson(dumped.out).object();
        QCOMPARE(root.value("encoding").toString(), QString("windows-1252"));
        QCOMPARE(root.value("rows").toArray()[0].toArray()[0].toArray(),
                 (QJsonArray{0x20AC, 4, 99, 0, 0}));
        const Run encoded = convert({"encode", "-"}, dumped.out);
        QCOMPARE(encoded.out, QByteArray::fromStdString(art));
        const Run asUtf8 = convert({"encode", "--encoding", "utf-8", "-"}, dumped.out);
        QCOMPARE(asUtf8.out, QByteArray("\x03"
                                        "4€éÿ\x03\r\nA\r\n"));
    }

    // Codes of IRC clients as the rules say, and what was changed on standard error.
    void ircClientCodesAreReadAndReported() {
        const std::string line = bytesFromHex(
            "03 34 2C 35 02 41 0F 42 16 43 1D 44 03 31 37 2C 31 45 04 46 46 30 30 30 30 46");
        const Run dumped = convert({"dump", writeFile("modern.txt", line + "\r\n")});
        QCOMPARE(dumped.exitCode, 0);
        const QJsonArray row = dumpedRows(dumped.out)[0].toArray();
        QCOMPARE(row[0].toArray(), (QJsonArray{'A', 4, 5, 1, 0}));
        QCOMPARE(row[1].toArray(), (QJsonArray{'B', 99, 99, 0, 0}));
        // Default reversed, as the client shows it in its theme: 100 on 100.
        QCOMPARE(row[2].toArray(), (QJsonArray{'C', 100, 100, 0, 0}));
        QCOMPARE(row[3].toArray(), (QJsonArray{'D', 100, 100, 0, 0}));
        // Reverse is still on: the colours that follow show swapped.
        QCOMPARE(row[4].toArray(), (QJsonArray{'E', 1, 17, 0, 0}));
        QCOMPARE(row[5].toArray(), (QJsonArray{'F', 1, 4, 0, 0}));
        QVERIFY2(dumped.err.endsWith(": 1 hex colour mapped to the palette, 1 reverse code, 1 "
                                     "italic, strike-through or monospace code dropped\n"),
                 dumped.err.constData());
    }

    // What the client's default colours do through dump and encode: a coded white background,
    // spaces on coded white at a line's end, an underlined trailing space, a bare code, colour 99
    // and a reset all come back so that a light-theme and a dark-theme client show the same
    // cells as they show the original.
    void defaultColoursLookTheSameInEveryTheme() {
        const std::string art = bytesFromHex(
            // "A" on coded white, three spaces on coded white at the end
            "03 31 2C 30 41 20 20 20 0D 0A"
            // "B", underline on, a space, underline off
            "42 1F 20 1F 0D 0A"
            // red "C", a bare code, "D", red "E", colour 99 text on 4, "F", a reset, "G"
            "03 34 43 03 44 03 34 45 03 39 39 2C 34 46 0F 47 0D 0A"
            // white text on the client's background, then black on it
            "03 30 48 03 31 49 0D 0A");
        const Run original = convert({"dump", writeFile("defaults.txt", art)});
        QCOMPARE(original.exitCode, 0);
        const Run encoded = convert({"encode", "-"}, original.out);
        QCOMPARE(encoded.exitCode, 0);
        const Run again = convert({"dump", "-"}, encoded.out);
        QCOMPARE(again.exitCode, 0);
        const QJsonArray before = dumpedRows(original.out);
        const QJsonArray after = dumpedRows(again.out);
        QCOMPARE(after.size(), before.size());
        const auto cellAt = [](const QJsonArray& rows, int row, int col) {
            const QJsonArray c = rows[row].toArray()[col].toArray();
            return Cell{
                static_cast<char32_t>(c[0].toInt()), static_cast<std::uint8_t>(c[1].toInt()),
                static_cast<std::uint8_t>(c[2].toInt()), static_cast<std::uint8_t>(c[3].toInt()),
                static_cast<std::uint8_t>(c[4].toInt())};
        };
        for (int row = 0; row < before.size(); ++row) {
            for (int col = 0; col < before[row].toArray().size(); ++col) {
                for (const Client client : {Client::Light, Client::Dark}) {
                    const SeenCell a = seenBy(client, cellAt(before, row, col));
                    const SeenCell b = seenBy(client, cellAt(after, row, col));
                    QVERIFY2(a == b, qPrintable(QString("%1 theme, row %2, column %3: %4 became %5")
                                                    .arg(client == Client::Light ? "light" : "dark")
                                                    .arg(row)
                                                    .arg(col + 1)
                                                    .arg(describe(a), describe(b))));
                }
            }
        }
        // What the dark theme tells apart: the coded white, and the client's own colours.
        QCOMPARE(cellAt(after, 0, 3), (Cell{Space, 1, 0, 0, 0}));
        QCOMPARE(cellAt(after, 1, 1), (Cell{Space, DefaultColor, DefaultColor, 0, 1}));
        QCOMPARE(cellAt(after, 2, 1), (Cell{'D', DefaultColor, DefaultColor, 0, 0}));
        QCOMPARE(cellAt(after, 2, 3), (Cell{'F', DefaultColor, 4, 0, 0}));
        QCOMPARE(cellAt(after, 3, 0), (Cell{'H', 0, DefaultColor, 0, 0}));
    }

    // ANSI art of our own making through import: bright by bold and by blink (iCE colours from
    // SAUCE), a cursor-forward run, an absolute position, a line that wraps at SAUCE's width of
    // 100, CP437 blocks and boxes, and a 0x1A before the record; the IRC text opens to the cells
    // the art paints.
    // A drawing exported as ANSI art imports as the same text; one with a character code page
    // 437 lacks needs --utf8; html writes a page of the art; neither replaces a device.
    void ansiOutAndHtmlWriteTheArt() {
        const std::string text = "\x03"
                                 "4,2\xe2\x96\x88\xe2\x96\x88\x03"
                                 "15,1  \x03"
                                 "3,1x\r\n";
        const QString drawing = writeFile("exported.txt", text);
        const QString ans = files.filePath("exported.ans");
        const Run written = convert({"ansi-out", drawing, ans, "--title", "Harbour"});
        QCOMPARE(written.exitCode, 0);
        const Run imported = convert({"import", ans});
        QCOMPARE(imported.exitCode, 0);
        QVERIFY2(imported.err.contains("\"Harbour\", 80 columns"), imported.err.constData());
        // The art's row is a terminal's: silver on black after the text.
        const QJsonArray row = dumpedRows(convert({"dump", "-"}, imported.out).out)[0].toArray();
        QCOMPARE(row[0].toArray(), (QJsonArray{0x2588, 4, 2, 0, 0}));
        QCOMPARE(row[2].toArray(), (QJsonArray{32, 15, 1, 0, 0}));
        QCOMPARE(row[4].toArray(), (QJsonArray{'x', 3, 1, 0, 0}));
        QCOMPARE(row[79].toArray(), (QJsonArray{32, 15, 1, 0, 0}));

        const QString blocks = writeFile("blocks.txt", "\xe2\x96\x89\r\n");
        const Run refused = convert({"ansi-out", blocks, ans});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains("code page 437 has no byte for U+2589; use --utf8"),
                 refused.err.constData());
        QCOMPARE(convert({"ansi-out", "--utf8", blocks, ans}).exitCode, 0);
        const Run wideArt = convert({"import", ans});
        const QJsonArray wide = dumpedRows(convert({"dump", "-"}, wideArt.out).out)[0].toArray();
        QCOMPARE(wide[0].toArray(), (QJsonArray{0x2589, 15, 1, 0, 0}));

        const Run page = convert({"html", drawing, "-", "--theme", "dark"});
        QCOMPARE(page.exitCode, 0);
        QVERIFY(page.out.contains("<title>exported.txt</title>"));
        QVERIFY(page.out.contains("<span style=\"color: #ff0000; background: #000080\">"
                                  "\xe2\x96\x88\xe2\x96\x88</span>"));
        const Run full = convert({"html", drawing, "/dev/full"});
        QCOMPARE(full.exitCode, 1);
        QVERIFY(full.err.contains("/dev/full: not a regular file"));
    }

    // Debian's ansilove, an independent renderer of ANSI art, shows the cells of an exported
    // drawing in the colours our own png shows them: each cell's visible colour (a full block's
    // foreground, a space's background) maps to the same IRC number through each renderer's
    // palette.
    void ansiloveShowsTheExportedColours_data() {
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("blocks and spaces, 16 colours") << 1u;
        QTest::newRow("another drawing") << 2u;
    }

    void ansiloveShowsTheExportedColours() {
        QFETCH(unsigned, seed);
        const QString ansilove = QStandardPaths::findExecutable("ansilove");
        QVERIFY2(!ansilove.isEmpty(), "ansilove is not installed (scripts/setup.sh installs it)");
        constexpr int Rows = 12;
        const QString drawing = writeFile("shown.txt", randomBlockArt(seed, Rows, false));
        const QString ans = files.filePath("shown.ans");
        const QString theirs = files.filePath("shown-ansilove.png");
        const QString ours = files.filePath("shown-ours.png");
        QCOMPARE(convert({"ansi-out", drawing, ans}).exitCode, 0);
        QCOMPARE(convert({"png", drawing, ours}).exitCode, 0);
        QProcess render;
        render.start(ansilove, {"-S", "-o", theirs, ans});
        QVERIFY(render.waitForFinished(30000) && render.exitCode() == 0);
        QImage theirPicture;
        QImage ourPicture;
        QVERIFY(theirPicture.load(theirs));
        QVERIFY(ourPicture.load(ours));
        // The VGA colours ansilove paints, by ANSI number; ours are the classic palette's.
        constexpr std::array<QRgb, 16> Vga = {
            0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA,
            0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};
        const auto theirNumber = [&](QRgb pixel) {
            const auto found = std::find(Vga.begin(), Vga.end(), pixel & 0xFFFFFF);
            return found == Vga.end() ? -1 : int{AnsiToIrc[found - Vga.begin()]};
        };
        const auto ourNumber = [&](QRgb pixel) {
            for (int number = 0; number < BasicColorCount; ++number) {
                const Rgb rgb = PaletteColors[static_cast<std::size_t>(number)];
                if (qRgb(rgb.red, rgb.green, rgb.blue) == (pixel | 0xFF000000)) {
                    return number;
                }
            }
            return -1;
        };
        QCOMPARE(theirPicture.width(), DefaultColumns * 8);
        const int ourWidth = ourPicture.width() / DefaultColumns;
        const int ourHeight = ourPicture.height() / DefaultRows;
        for (int row = 0; row < Rows; ++row) {
            for (int col = 1; col <= DefaultColumns; ++col) {
                const int them = theirNumber(theirPicture.pixel((col - 1) * 8 + 4, row * 16 + 8));
                const int us = ourNumber(
                    ourPicture.pixel((col - 1) * ourWidth + ourWidth / 2, row * ourHeight + 8));
                if (them != us || us < 0) {
                    QFAIL(qPrintable(QString("cell %1,%2: ansilove shows colour %3, png %4")
                                         .arg(col)
                                         .arg(row)
                                         .arg(them)
                                         .arg(us)));
                }
            }
        }
    }

    // The web page in headless Chromium (Debian's) shows each cell in the colour our png shows
    // it, at the same place, within a small tolerance.
    void aWebPageInChromiumLooksLikeThePng_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    void aWebPageInChromiumLooksLikeThePng() {
        QFETCH(QString, theme);
        const QString chromium = QStandardPaths::findExecutable("chromium");
        QVERIFY2(!chromium.isEmpty(), "chromium is not installed (scripts/setup.sh installs it)");
        constexpr int Rows = 10;
        const QString drawing = writeFile("page.txt", randomBlockArt(5, Rows, true));
        const QString page = files.filePath("page.html");
        const QString shot = files.filePath("page-chromium.png");
        const QString ours = files.filePath("page-ours.png");
        QCOMPARE(convert({"html", drawing, page, "--theme", theme}).exitCode, 0);
        QCOMPARE(convert({"png", drawing, ours, "--theme", theme}).exitCode, 0);
        QProcess browser;
        browser.start(chromium,
                      {"--headless=new", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                       "--force-device-scale-factor=1",
                       "--user-data-dir=" + files.filePath("chromium"), "--window-size=700,400",
                       "--screenshot=" + shot, QUrl::fromLocalFile(page).toString()});
        QVERIFY(browser.waitForFinished(60000));
        QImage theirs;
        QImage mine;
        QVERIFY2(theirs.load(shot), browser.readAllStandardError().constData());
        QVERIFY(mine.load(ours));
        const int cellWidth = mine.width() / DefaultColumns;
        const int cellHeight = mine.height() / DefaultRows;
        constexpr int Padding = 8; // the page's padding around the art
        const auto near = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
                   std::abs(qBlue(a) - qBlue(b)) <= 8;
        };
        for (int row = 0; row < Rows; ++row) {
            for (int col = 1; col <= DefaultColumns; ++col) {
                const QPoint centre((col - 1) * cellWidth + cellWidth / 2,
                                    row * cellHeight + cellHeight / 2);
                const QRgb expected = mine.pixel(centre);
                const QRgb shown = theirs.pixel(centre + QPoint(Padding, Padding));
                if (!near(expected, shown)) {
                    QFAIL(qPrintable(QString("cell %1,%2: the png has %3, Chromium shows %4")
                                         .arg(col)
                                         .arg(row)
                                         .arg(QColor(expected).name(), QColor(shown).name())));
                }
            }
        }
    }

    void importWritesAnsiArtAsIrcText() {
        const std::string art = "\x1b[1;31m\xdb\xdb\x1b[0m\x1b[3C\x1b[5;44m\xb0\x1b[0m"
                                "\x1b[2;95H\xc9\xcd\xbb\r\n" +
                                std::string(100, '=') + "x\x1a" + sauce(100, 1);
        const QString path = writeFile("harbour.ans", art);
        const Run imported = convert({"import", path});
        QCOMPARE(imported.exitCode, 0);
        QVERIFY2(imported.err.contains("\"Harbour\" by quarn of team, 100 columns, iCE colours"),
                 imported.err.constData());
        const Run dumped = convert({"dump", "-"}, imported.out);
        QCOMPARE(dumped.exitCode, 0);
        const QJsonObject root = QJsonDocument::fromJson(dumped.out).object();
        QCOMPARE(root.value("width").toInt(), 100);
        const QJsonArray rows = root.value("rows").toArray();
        const auto cell = [&rows](int col, int row) {
            return rows[row].toArray()[col - 1].toArray();
        };
        QCOMPARE(cell(1, 0), (QJsonArray{0x2588, 4, 1, 0, 0}));   // bold red: bright red
        QCOMPARE(cell(3, 0), (QJsonArray{32, 15, 1, 0, 0}));      // skipped: the cleared screen
        QCOMPARE(cell(6, 0), (QJsonArray{0x2591, 15, 12, 0, 0})); // blink on blue: bright blue
        QCOMPARE(cell(95, 1), (QJsonArray{0x2554, 15, 1, 0, 0}));
        QCOMPARE(cell(97, 1), (QJsonArray{0x2557, 15, 1, 0, 0}));
        QCOMPARE(cell(100, 2), (QJsonArray{'=', 15, 1, 0, 0}));
        QCOMPARE(cell(1, 3), (QJsonArray{'x', 15, 1, 0, 0}));
        QCOMPARE(cell(2, 3), (QJsonArray{32, 15, 1, 0, 0}));
        QCOMPARE(rows.size(), 51); // four rows of art, in a drawing at least 51 rows high

        const Run noIce = convert({"import", "--no-ice", path});
        QCOMPARE(noIce.exitCode, 0);
        QCOMPARE(dumpedRows(convert({"dump", "-"}, noIce.out).out)[0].toArray()[5].toArray(),
                 (QJsonArray{0x2591, 15, 2, 0, 0}));
        QCOMPARE(convert({"import", "--width", "0", path}).exitCode, 2);
    }

    // Blank rows between the parts of a drawing stay where they were through encode and dump.
    void blankRowsSurviveEncodeAndDump() {
        const QByteArray json =
            R"({"rows":[[[65,99,99,0,0]],[],[],[[66,4,99,0,0]],[],[[67,99,99,0,0]]]})";
        const Run encoded = convert({"encode", "-"}, json);
        QCOMPARE(encoded.exitCode, 0);
        QCOMPARE(encoded.out, QByteArray("A\r\n\r\n\r\n\x03"
                                         "4B\x03\r\n\r\nC\r\n"));
        const QJsonArray rows = dumpedRows(convert({"dump", "-"}, encoded.out).out);
        QCOMPARE(rows[0].toArray()[0].toArray()[0].toInt(), int('A'));
        QCOMPARE(rows[3].toArray()[0].toArray()[0].toInt(), int('B'));
        QCOMPARE(rows[5].toArray()[0].toArray()[0].toInt(), int('C'));
        QCOMPARE(rows[4].toArray()[0].toArray()[0].toInt(), int(' '));
    }

    // Escape sequences in a file never reach a cell, nor the terminal through ansi.
    void escapeSequencesBecomePictures() {
        const QString path = writeFile("escape.txt", "a\x1b[201~\x1b]0;title\x07"
                                                     "b\r\n");
        const Run dumped = convert({"dump", path});
        const QJsonArray row = dumpedRows(dumped.out)[0].toArray();
        QCOMPARE(row[1].toArray()[0].toInt(), 0x241B);
        QCOMPARE(row[16].toArray()[0].toInt(), 0x2407);
        QVERIFY2(dumped.err.endsWith(": 3 control characters shown as symbols\n"),
                 dumped.err.constData());
        const Run preview = convert({"ansi", path});
        QCOMPARE(preview.exitCode, 0);
        QVERIFY(!preview.out.contains("\x1b]"));
        QVERIFY(!preview.out.contains('\x07'));
        QVERIFY(!preview.out.contains("\x1b[201~"));
    }

    void dumpReadsStandardInput() {
        const Run run = convert({"dump", "-"}, "one\ntwo");
        QCOMPARE(run.exitCode, 0);
        const QJsonArray rows = dumpedRows(run.out);
        QCOMPARE(rows[0].toArray()[0].toArray()[0].toInt(), int('o'));
        QCOMPARE(rows[1].toArray()[0].toArray()[0].toInt(), int('t'));
    }

    void encodeAndDumpRoundTripRandomDrawings() {
        std::mt19937 rng(4242);
        std::uniform_int_distribution<int> widths(MinWidth, DefaultColumns);
        for (int i = 0; i < 12; ++i) {
            const int width = i == 0 ? DefaultColumns : widths(rng);
            const Grid grid = randomReadableGrid(rng, width);
            const QByteArray json = drawingJson(grid, width);
            const Run encoded = convert({"encode", "-"}, json);
            QCOMPARE(encoded.exitCode, 0);
            const Run dumped = convert({"dump", "-"}, encoded.out);
            QCOMPARE(dumped.exitCode, 0);
            QCOMPARE(dumpedRows(dumped.out), QJsonDocument::fromJson(json)["rows"].toArray());
        }
    }

    void encodeWidth_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("bytes");

        const QByteArray cell12 = R"({"rows":[[[65,99,99,0,0],[32,99,99,0,0],[32,99,99,0,0],)"
                                  R"([32,99,99,0,0],[32,99,99,0,0],[32,99,99,0,0],)"
                                  R"([32,99,99,0,0],[32,99,99,0,0],[32,99,99,0,0],)"
                                  R"([32,99,99,0,0],[32,99,99,0,0],[32,1,3,0,0]]]})";
        QTest::newRow("width 80 when none is given") << QStringList{} << cell12
                                                     << QByteArray("A          \x03"
                                                                   "1,3 \x03\r\n");
        QByteArray withWidth = cell12;
        withWidth.insert(1, R"("width":12,)");
        QTest::newRow("width from the document") << QStringList{} << withWidth
                                                 << QByteArray("A          \x03"
                                                               "1,3 \r\n");
        QTest::newRow("--width beats the document") << QStringList{"--width", "80"} << withWidth
                                                    << QByteArray("A          \x03"
                                                                  "1,3 \x03\r\n");
        QTest::newRow("rows and cells left out are blank")
            << QStringList{} << QByteArray(R"({"rows":[[],[[66,4,99,0,0]]]})")
            << QByteArray("\r\n\x03"
                          "4B\x03\r\n");
        QTest::newRow("explicit white and black are written, Default is not")
            << QStringList{} << QByteArray(R"({"rows":[[[97,1,0,0,0],[98,99,99,0,0]]]})")
            << QByteArray("\x03"
                          "1,0a\x03"
                          "b\r\n");
        const QByteArray spaced = R"({"rows":[[[97,4,2,0,0],[32,9,2,0,0],[98,4,2,0,0]]]})";
        QTest::newRow("--irc: both colours first, a space's colour left out")
            << QStringList{"--irc", "--width", "10"} << spaced
            << QByteArray("\x03"
                          "4,2a b\x03"
                          "4,0") +
                   QByteArray(7, ' ') + "\x0f\r\n";
        // Regression: painted rows ended after their last character and blank rows were empty
        // lines, so a dark client showed the art in a ragged white shape with holes.
        QTest::newRow("--irc: Default painted as the light theme shows it, to the width")
            << QStringList{"--irc", "--width", "10"}
            << QByteArray(R"({"rows":[[],[[97,99,99,0,0]]]})")
            << QByteArray("\x03"
                          "1,0") +
                   QByteArray(10, ' ') +
                   "\x0f\r\n\x03"
                   "1,0a" +
                   QByteArray(9, ' ') + "\x0f\r\n";
        QTest::newRow("--irc --theme dark: Default painted silver on black")
            << QStringList{"--irc", "--theme", "dark", "--width", "10"}
            << QByteArray(R"({"rows":[[[97,99,99,0,0]]]})")
            << QByteArray("\x03"
                          "15,1a") +
                   QByteArray(9, ' ') + "\x0f\r\n";
        QTest::newRow("--irc --implicit-colours: Default left to the client")
            << QStringList{"--irc", "--implicit-colours"}
            << QByteArray(R"({"rows":[[[97,99,99,0,0]]]})") << QByteArray("a\r\n");
        // Regression: the refusal named [32,1,0,0,0], the blank cell before Default.
        QTest::newRow("a blank cell beyond the width is taken")
            << QStringList{"--width", "10"}
            << QByteArray(R"({"rows":[[)") + QByteArray("[65,99,99,0,0],").repeated(10) +
                   "[32,99,99,0,0]]]}"
            << QByteArray("AAAAAAAAAA\r\n");
        QTest::newRow("no rows: an empty file")
            << QStringList{} << QByteArray(R"({"rows":[]})") << QByteArray();
    }

    void encodeWidth() {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, bytes);
        const Run run = convert(QStringList{"encode"} + options + QStringList{"-"}, json);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, bytes);
    }

    void errors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");

        const QByteArray oneCell = R"({"rows":[[[65,1,0,0,0]]]})";
        QTest::newRow("no command") << QStringList{} << QByteArray() << 2 << "usage:";
        QTest::newRow("image without OUT")
            << QStringList{"image", "in.png"} << QByteArray() << 2 << "image takes IN and OUT";
        QTest::newRow("image of zero columns")
            << QStringList{"image", "in.png", "-", "--columns", "0"} << QByteArray() << 2
            << "1 to 1000";
        QTest::newRow("image in a mode there is not")
            << QStringList{"image", "in.png", "-", "--mode", "quarter"} << QByteArray() << 2
            << "half, full, shade or best";
        QTest::newRow("image in colours there are not")
            << QStringList{"image", "in.png", "-", "--colours", "256"} << QByteArray() << 2
            << "16, 99 or 16+default";
        QTest::newRow("image that is no picture")
            << QStringList{"image", QFINDTESTDATA("tst_convert.cpp"), "-"} << QByteArray() << 2
            << "tst_convert.cpp";
        QTest::newRow("text without a font")
            << QStringList{"text", "Hi"} << QByteArray() << 2 << "needs --font";
        QTest::newRow("text without words")
            << QStringList{"text", "--font", "standard"} << QByteArray() << 2 << "needs the TEXT";
        QTest::newRow("text in a font there is not")
            << QStringList{"text", "--font", "no-such-font", "Hi"} << QByteArray() << 2
            << "no font named";
        QTest::newRow("text in a file that is no font")
            << QStringList{"text", "--font", QFINDTESTDATA("tst_convert.cpp"), "Hi"} << QByteArray()
            << 2 << "not a FIGlet font";
        QTest::newRow("text with a spacing there is not")
            << QStringList{"text", "--font", "standard", "--spacing", "wide", "Hi"} << QByteArray()
            << 2 << "font, full, kern or smush";
        QTest::newRow("unknown command")
            << QStringList{"show", "x"} << QByteArray() << 2 << "usage:";
        QTest::newRow("dump without a file")
            << QStringList{"dump"} << QByteArray() << 2 << "usage:";
        QTest::newRow("encode with two files")
            << QStringList{"encode", "a", "b"} << QByteArray() << 2 << "usage:";
        QTest::newRow("--width without a number")
            << QStringList{"encode", "-", "--width"} << oneCell << 2 << "usage:";
        QTest::newRow("--width 9")
            << QStringList{"encode", "--width", "9", "-"} << oneCell << 2 << "10 to 1000";
        QTest::newRow("--width 1001")
            << QStringList{"encode", "--width", "1001", "-"} << oneCell << 2 << "10 to 1000";
        QTest::newRow("--width not a number")
            << QStringList{"encode", "--width", "4x", "-"} << oneCell << 2 << "10 to 1000";
        QTest::newRow("missing file")
            << QStringList{"dump", "/nonexistent/art.txt"} << QByteArray() << 1
            << "quarnasc-convert: /nonexistent/art.txt: No such file or "
               "directory";
        QTest::newRow("a folder") << QStringList{"ansi", "/"} << QByteArray() << 1
                                  << "quarnasc-convert: /: Is a directory";
        QTest::newRow("a device that never ends")
            << QStringList{"dump", "/dev/zero"} << QByteArray() << 1
            << "quarnasc-convert: /dev/zero: not a regular file";
        QTest::newRow("missing JSON file") << QStringList{"encode", "/nonexistent/art.json"}
                                           << QByteArray() << 1 << "No such file or directory";
        // Read in pieces, the text taken is let go; the error's place still counts it.
        QTest::newRow("invalid JSON after more than the pieces let go")
            << QStringList{"encode", "-"}
            << QByteArray(R"({"rows":[)") + QByteArray("[[65,1,0,0,0]],\n").repeated(9000) +
                   "[[65,1,0,0,0]],\n  [[65,1,,0,0]]]}"
            << 2 << "quarnasc-convert: -: line 9002, column 10: invalid JSON";
        QTest::newRow("invalid JSON")
            << QStringList{"encode", "-"} << QByteArray("{\n  \"rows\": [[[1,2,\n") << 2
            << "quarnasc-convert: -: line 3, column 1: invalid JSON";
        QTest::newRow("arrays nested past a cell's depth")
            << QStringList{"encode", "-"} << QByteArray(R"({"rows":)") + QByteArray(100000, '[')
            << 2 << "rows[0][0][0] (row 0, column 1): character must be an integer";

        QTest::newRow("a string escape in a key")
            << QStringList{"encode", "-"} << QByteArray("{\"ro\\u0077s\":[], \"x\\\"\":1}") << 2
            << "unknown key \"x\"\"";
        QTest::newRow("a key given twice")
            << QStringList{"encode", "-"} << QByteArray(R"({"rows":[],"rows":[]})") << 2
            << "invalid JSON: duplicate key \"rows\"";
        QTest::newRow("a number too large for a double")
            << QStringList{"encode", "-"} << QByteArray(R"({"rows":[[[1e999,1,0,0,0]]]})") << 2
            << "invalid JSON: number out of range";
        QTest::newRow("top level is not an object")
            << QStringList{"encode", "-"} << QByteArray("[]") << 2 << "top level";
        QTest::newRow("width in the document out of range")
            << QStringList{"encode", "-"} << QByteArray(R"({"width":5,"rows":[]})") << 2
            << "top level: width 5 is out of range 10..1000";
        QTest::newRow("height below the rows given")
            << QStringList{"encode", "-"} << QByteArray(R"({"height":1,"rows":[[],[]]})") << 2
            << "top level: \"height\" is 1 but \"rows\" holds 2 rows";
        QTest::newRow("rows is not an array")
            << QStringList{"encode", "-"} << QByteArray(R"({"rows":3})") << 2 << "rows:";
        QTest::newRow("10001 rows")
            << QStringList{"encode", "-"}
            << QByteArray(R"({"rows":[)") + QByteArray("[],").repeated(10000) + "[]]}" << 2
            << "rows: more than 10000 rows; at most 10000 are allowed";
        QTest::newRow("1001 cells")
            << QStringList{"encode", "-"}
            << QByteArray(R"({"rows":[[)") + QByteArray("[32,1,0,0,0],").repeated(1000) +
                   "[32,1,0,0,0]]]}"
            << 2 << "rows[0]: more than 1000 cells; at most 1000 are allowed";
        QTest::newRow("cell of four values")
            << QStringList{"encode", "-"} << QByteArray(R"({"rows":[[[65,1,0,0]]]})") << 2
            << "rows[0][0] (row 0, column 1): a cell must be an array of 5 integers";
        QTest::newRow("cell of six values")
            << QStringList{"encode", "-"} << QByteArray(R"({"rows":[[[65,1,0,0,0,0]]]})") << 2
            << "rows[0][0] (row 0, column 1): a cell must be an array of 5 integers";
        QTest::newRow("foreground 101")
            << QStringList{"encode", "-"} << QByteArray(R"({"rows":[[],[[65,101,0,0,0]]]})") << 2
            << "rows[1][0][1] (row 1, column 1): foreground 101 is out of range 0..100";
        QTest::newRow("html with a palette it does not know")
            << QStringList{"html", "--palette", "mirc", "-", "-"} << QByteArray() << 2
            << "--palette must be classic or irc";
        QTest::newRow("--colours other than 16 or 99")
            << QStringList{"encode", "--colours", "8", "-"} << QByteArray("{}") << 2
            << "--colours must be 16 or 99";
        QTest::newRow("character past U+10FFFF")
            << QStringList{"encode", "-"} << QByteArray(R"({"rows":[[[1114112,1,0,0,0]]]})") << 2
            << "rows[0][0][0] (row 0, column 1): character 1114112 is out of range 0..1114111";
        QTest::newRow("a control character")
            << QStringList{"encode", "-"} << QByteArray(R"({"rows":[[[27,1,0,0,0]]]})") << 2
            << "rows[0][0][0] (row 0, column 1): character 27 is a control character";
        QTest::newRow("a surrogate")
            << QStringList{"encode", "-"} << QByteArray(R"({"rows":[[[55296,1,0,0,0]]]})") << 2
            << "character 55296 is a control character or a surrogate";
        QTest::newRow("an unknown encoding")
            << QStringList{"encode", "-"} << QByteArray(R"({"encoding":"latin-1","rows":[]})") << 2
            << "\"encoding\" must be \"utf-8\" or \"windows-1252\"";
        QTest::newRow("--encoding without a known name")
            << QStringList{"encode", "--encoding", "ascii", "-"} << QByteArray("{}") << 2
            << "--encoding must be utf-8 or windows-1252";
        QTest::newRow("Windows-1252 forced for a block character")
            << QStringList{"encode", "--encoding", "windows-1252", "-"}
            << QByteArray(R"({"rows":[[[65,1,0,0,0],[9600,1,0,0,0]]]})") << 2
            << "Windows-1252 has no \"▀\" (U+2580), in row 1, column 2; use --encoding utf-8";
        QTest::newRow("bold 2") << QStringList{"encode", "-"}
                                << QByteArray(R"({"rows":[[[65,1,0,2,0]]]})") << 2
                                << "bold 2 is out of range 0..1";
        QTest::newRow("fractional background")
            << QStringList{"encode", "-"} << QByteArray(R"({"rows":[[[65,1,2.5,0,0]]]})") << 2
            << "background must be an integer";
        QTest::newRow("string character")
            << QStringList{"encode", "-"} << QByteArray(R"({"rows":[[["A",1,0,0,0]]]})") << 2
            << "character must be an integer";
        QTest::newRow("--implicit-colours without --irc")
            << QStringList{"encode", "--implicit-colours", "-"} << QByteArray("{}") << 2
            << "--implicit-colours goes with --irc";
        QTest::newRow("png, a scale of 7")
            << QStringList{"png", "-", "out.png", "--scale", "7"} << QByteArray() << 2
            << "--scale must be a whole number from 1 to 6";
        // Regression: a C1 control became U+FFFD with exit 0.
        QTest::newRow("a control character UTF-8 does not carry")
            << QStringList{"encode", "--encoding", "utf-8", "-"}
            << QByteArray(R"({"rows":[[[65,99,99,0,0],[156,1,0,0,0]]]})") << 2
            << "1 control character (U+009C in row 1, column 2), which UTF-8 text does not carry";
        // Regression: at --scale 1 it said to use a smaller --scale.
        QTest::newRow("png of a drawing too tall for one picture even at scale 1")
            << QStringList{"png", "-", QDir::temp().filePath("never-written.png")}
            << QByteArray("x\r\n").repeated(10000) << 2
            << "the drawing is too large for one picture even at --scale 1";
        QTest::newRow("png without a picture name")
            << QStringList{"png", "-"} << QByteArray() << 2 << "png takes FILE and OUT.png";
        QTest::newRow("check, a budget of 0")
            << QStringList{"check", "--budget", "0", "-"} << QByteArray() << 2 << "--budget";
        QTest::newRow("check, no file") << QStringList{"check"} << QByteArray() << 2 << "usage:";
        // Regression: a missing file gave 1, which check keeps for lines too long.
        QTest::newRow("check, a missing file is trouble, not long lines")
            << QStringList{"check", "/nonexistent/art.txt"} << QByteArray() << 2
            << "No such file or directory";
        QTest::newRow("check, --budget without a number")
            << QStringList{"check", "-", "--budget"} << QByteArray() << 2 << "--budget";
        QTest::newRow("check, a device") << QStringList{"check", "/dev/zero"} << QByteArray() << 2
                                         << "/dev/zero: not a regular file";
        QTest::newRow("a misspelt key is not ignored")
            << QStringList{"encode", "-"} << QByteArray(R"({"row":[[[65,1,0,0,0]]]})") << 2
            << "top level: unknown key \"row\"";
        QTest::newRow("rows missing") << QStringList{"encode", "-"} << QByteArray(R"({"width":20})")
                                      << 2 << "top level: \"rows\" is missing";
        // More than the largest drawing takes, without writing it: a file with a hole.
        QFile huge(files.filePath("huge.json"));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(300) << 20));
        huge.close();
        QTest::newRow("more JSON than the largest drawing takes")
            << QStringList{"encode", huge.fileName()} << QByteArray() << 2
            << "huge.json: more than 257 MiB of JSON; the largest drawing takes less";
        QTest::newRow("control characters of a name are shown escaped")
            << QStringList{"dump", "/nonexistent/\x1b]0;title\x07.txt"} << QByteArray() << 1
            << "/nonexistent/\\x1b]0;title\\x07.txt: No such file or directory";
        QTest::newRow("a C1 control of a name (CSI in UTF-8) is shown escaped")
            << QStringList{"dump", QString("/nonexistent/a") + QChar(0x9B) + "2J.txt"}
            << QByteArray() << 1 << "/nonexistent/a\\xc2\\x9b2J.txt: No such file";
        QTest::newRow("png escapes the name of its output")
            << QStringList{"png", "-", "/nonexistent/\x1b[2J.png"} << QByteArray("ab\r\n") << 1
            << "/nonexistent/\\x1b[2J.png: ";
        // send checks what it is given before it connects anywhere.
        QTest::newRow("send with the password as an argument")
            << QStringList{"send",      "--server", "irc.example", "--nick", "art",
                           "--channel", "#art",     "--password",  "secret", "-"}
            << QByteArray() << 2 << "the password is never an argument";
        QTest::newRow("send with a space in the nick")
            << QStringList{"send", "--server",  "irc.example", "--nick",
                           "a b",  "--channel", "#art",        "-"}
            << QByteArray() << 2 << "A nick holds only";
        QTest::newRow("send to a port past 65535")
            << QStringList{"send", "--server", "irc.example:65536", "--nick", "art", "--channel",
                           "#art", "-"}
            << QByteArray() << 2 << "a port from 1 to 65535";
        QTest::newRow("send without a channel")
            << QStringList{"send", "--server", "irc.example", "--nick", "art", "-"} << QByteArray()
            << 2 << "send needs --server, --nick, --channel and FILE";
        QTest::newRow("check with a nick but no channel")
            << QStringList{"check", "--nick", "art", "-"} << QByteArray() << 2
            << "check takes --budget, or --nick and --channel";
        QTest::newRow("a cell beyond the width")
            << QStringList{"encode", "--width", "10", "-"}
            << QByteArray(R"({"rows":[[)") + QByteArray("[32,1,0,0,0],").repeated(10) +
                   "[32,1,0,1,0]]]}"
            << 2
            << "rows[0][10] (row 0, column 11): beyond width 10 a cell must be blank "
               "[32,99,99,0,0]";
        // With the size before the rows, the rows are laid into the grid as they come: the same
        // refusals, and a fault of the text further on is still told first.
        const QByteArray elevenCells =
            QByteArray("[") + QByteArray("[32,1,0,0,0],").repeated(10) + "[32,1,0,1,0]]";
        QTest::newRow("size first: more rows than the height")
            << QStringList{"encode", "-"} << QByteArray(R"({"width":10,"height":1,"rows":[[],[]]})")
            << 2 << "top level: \"height\" is 1 but \"rows\" holds 2 rows";
        QTest::newRow("size first: a cell beyond the width")
            << QStringList{"encode", "-"}
            << QByteArray(R"({"width":10,"height":2,"rows":[)") + elevenCells + "]}" << 2
            << "rows[0][10] (row 0, column 11): beyond width 10 a cell must be blank";
        QTest::newRow("size first: a fault of the text after a cell beyond the width")
            << QStringList{"encode", "-"}
            << QByteArray(R"({"width":10,"height":2,"rows":[)") + elevenCells + ",[[65,1,0,0,0]}"
            << 2 << "invalid JSON";
    }

    // text writes lettering as FIGlet prints it (the rows' trailing spaces and the blank rows
    // at the end aside, as Save leaves them out), in the colours asked for; --list-fonts names
    // the fonts found.
    void textWritesLetteringAsFigletDoes() {
        const QString words = "Big letters";
        QProcess figlet;
        figlet.start("figlet", {"-f", "slant", "-w", "30", "--", words});
        QVERIFY(figlet.waitForFinished(10000));
        QByteArray expected;
        for (const QByteArray& line : figlet.readAllStandardOutput().split('\n')) {
            QByteArray trimmed = line;
            while (trimmed.endsWith(' ')) {
                trimmed.chop(1);
            }
            expected += trimmed + "\r\n";
        }
        // Blank rows at the end are left out, as Save leaves them out.
        while (expected.endsWith("\r\n\r\n")) {
            expected.chop(2);
        }
        const Run run = convert({"text", "--font", "slant", "--width", "30", "Big", "letters"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expected);

        const Run coloured = convert({"text", "--font", "Plain", "--colours", "4,1", "Hi"});
        QCOMPARE(coloured.out, QByteArray("\x03"
                                          "4,1Hi\r\n"));
        const Run listed = convert({"text", "--list-fonts"});
        QCOMPARE(listed.exitCode, 0);
        QVERIFY(listed.out.contains("standard\tFIGlet\t/usr/share/figlet/standard.flf\n"));
    }

    // image writes the picture as art, as the editor saves it; a picture 100,000 pixels wide is
    // refused from its header, unread.
    void imageWritesAPictureAsArt() {
        QTemporaryDir dir;
        QImage picture(16, 30, QImage::Format_ARGB32);
        picture.fill(QColor(255, 0, 0));
        for (int y = 15; y < 30; ++y) {
            for (int x = 0; x < 16; ++x) {
                picture.setPixel(x, y, qRgba(0, 0, 0, 0)); // transparent: Default
            }
        }
        const QString in = dir.filePath("in.png");
        QVERIFY(picture.save(in));
        // 2 columns of 8 x 15 pixels: 2 rows, red above and transparent (blank, not written at
        // the end) below.
        const Run run = convert({"image", in, "-", "--columns", "2", "--dither", "none"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("\x03"
                                     "99,4  \r\n"));
        const QString out = dir.filePath("out.txt");
        QCOMPARE(convert({"image", in, out, "--columns", "2", "--mode", "full"}).exitCode, 0);
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), run.out);

        const QString wide = dir.filePath("wide.png");
        QVERIFY(QImage(100000, 1, QImage::Format_Mono).save(wide));
        const Run refused = convert({"image", wide, "-"});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains("100000 x 1 pixels"), refused.err.constData());
        QCOMPARE(refused.out, QByteArray());
    }

    void errors() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const Run run = convert(args, input);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
        QCOMPARE(run.out, QByteArray());
    }

    // check lists the lines that would not survive one IRC message, by the row they open into.
    void checkListsLinesOverTheBudget_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("400 bytes by default")
            << QStringList{} << 1 << QByteArray("row 1: 450 bytes\nrow 3: 401 bytes\n");
        QTest::newRow("a budget below the longest line")
            << QStringList{"--budget", "449"} << 1 << QByteArray("row 1: 450 bytes\n");
        QTest::newRow("a budget that every line fits")
            << QStringList{"--budget", "450"} << 0 << QByteArray();
        // ":art!~art@" and a host of 63 bytes, " PRIVMSG #art :" and CR LF leave 422 bytes.
        QTest::newRow("the budget a server gives art in #art")
            << QStringList{"--nick", "art", "--channel", "#art"} << 1
            << QByteArray("row 1: 450 bytes\n");
        QTest::newRow("the same with a longer host")
            << QStringList{"--nick", "art", "--channel", "#art", "--host-length", "100"} << 1
            << QByteArray("row 1: 450 bytes\nrow 3: 401 bytes\n");
    }

    void checkListsLinesOverTheBudget() {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        const QString path = writeFile("long.txt", "short\r\n" + std::string(450, 'x') +
                                                       "\r\nok\n" + std::string(401, 'y'));
        const Run run = convert(QStringList{"check"} + options + QStringList{path});
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
    }

    // Eighty letters in changing colours on one background: with the full code at every cell
    // the line would be 430 bytes, over the budget; the saved line is 272.
    void aRainbowRowFitsOneMessage() {
        QJsonArray cells;
        for (int col = 0; col < DefaultColumns; ++col) {
            cells.append(cellJson(Cell{static_cast<std::uint8_t>('A' + col % 26),
                                       static_cast<std::uint8_t>(col % 16), 1, 0, 0}));
        }
        // One row holding the cells: QJsonArray{cells} would copy the array instead.
        QJsonArray rows;
        rows.append(cells);
        const QByteArray json = QJsonDocument(QJsonObject{{"rows", rows}}).toJson();
        const Run encoded = convert({"encode", "-"}, json);
        QCOMPARE(encoded.exitCode, 0);
        QCOMPARE(encoded.out.size(), 274); // 272 and CR LF
        const Run checked = convert({"check", "-"}, encoded.out);
        QCOMPARE(checked.exitCode, 0);
        QCOMPARE(checked.out, QByteArray());
    }

    // A picture too large is refused as soon as the text read makes it so: here standard input
    // stays open, and 1000 rows of 1000 columns at scale 6 are far too many (the reading would
    // otherwise wait for the input's end, or the largest canvas's last row).
    void pngRefusesATooLargePictureBeforeTheInputEnds() {
        QProcess process;
        process.start(QStringLiteral(CONVERT_EXECUTABLE),
                      {"png", "--scale", "6", "-", QDir::temp().filePath("never-written.png")});
        QVERIFY(process.waitForStarted());
        process.write((QByteArray(1000, 'x') + "\r\n").repeated(1000));
        QVERIFY2(process.waitForFinished(20000), "png read on, waiting for the input's end");
        QCOMPARE(process.exitCode(), 2);
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(err.contains("the picture would be at least 48000 x ") &&
                     err.contains("use a smaller --scale"),
                 err.constData());
    }

    // A long render tells a person at a terminal what it is doing; a script's log gets nothing.
    void pngShowsProgressOnATerminalOnly() {
        std::string rows;
        for (int row = 0; row < 6000; ++row) {
            rows += std::string(80, '#') + "\r\n";
        }
        const QString art = writeFile("long.txt", rows);
        const QString picture = files.filePath("long.png");
        const Run logged = convert({"png", art, picture});
        QCOMPARE(logged.exitCode, 0);
        QVERIFY2(!logged.err.contains("painting"), logged.err.constData());
        // script(1) gives the converter a terminal for standard error.
        QProcess terminal;
        terminal.start(
            "script",
            {"-qec",
             QString("'%1' png '%2' '%3'").arg(QStringLiteral(CONVERT_EXECUTABLE), art, picture),
             "/dev/null"});
        QVERIFY(terminal.waitForFinished(60000));
        QCOMPARE(terminal.exitCode(), 0);
        const QByteArray shown = terminal.readAllStandardOutput();
        // The longest part, compressing 57 million pixels, takes seconds whatever the machine.
        QVERIFY2(shown.contains("quarnasc-convert: writing the PNG: ") &&
                     shown.endsWith(" KiB\x1b[K done\r\n"),
                 shown.right(300).constData());
    }

    // png renders the drawing as the editor shows it: cells in their colours on a white
    // canvas 80 cells wide and 51 rows high (black in the dark theme), each pixel scale x scale.
    void pngShowsTheCellsInTheirColours() {
        const QString path = writeFile("colours.txt", std::string("\x03"
                                                                  "4,2ab\x03"
                                                                  "5,12  \r\n"
                                                                  "\x02X\r\n"));
        const QString out = files.filePath("colours.png");
        const Run run = convert({"png", path, out, "--scale", "2"});
        QCOMPARE(run.exitCode, 0);
        QImage picture;
        QVERIFY(picture.load(out));
        QCOMPARE(picture.width() % (2 * DefaultColumns), 0);
        QCOMPARE(picture.height() % (2 * DefaultRows), 0);
        const int cell = picture.width() / (2 * DefaultColumns);
        const int line = picture.height() / (2 * DefaultRows);
        // The last pixel of a cell, below and right of its glyph.
        const auto corner = [&](int col, int row) {
            return picture.pixelColor((col * cell - 1) * 2, ((row + 1) * line - 1) * 2).rgb();
        };
        QCOMPARE(corner(1, 0), qRgb(0, 0, 128)); // background 2, navy
        QCOMPARE(corner(4, 0), qRgb(0, 0, 255)); // background 12, blue
        QCOMPARE(corner(5, 0), qRgb(255, 255, 255));
        QCOMPARE(picture.pixelColor(picture.width() - 1, picture.height() - 1).rgb(),
                 qRgb(255, 255, 255));
        bool inked = false; // the bold X on row 1 draws black somewhere in its cell
        for (int y = line * 2; y < line * 4 && !inked; ++y) {
            for (int x = 0; x < cell * 2 && !inked; ++x) {
                inked = picture.pixelColor(x, y).rgb() == qRgb(0, 0, 0);
            }
        }
        QVERIFY(inked);

        // --theme dark: what the text leaves to the client shows dark, coded colours stay.
        const Run dark = convert({"png", path, out, "--scale", "2", "--theme", "dark"});
        QCOMPARE(dark.exitCode, 0);
        QVERIFY(picture.load(out));
        QCOMPARE(corner(1, 0), qRgb(0, 0, 128));
        QCOMPARE(corner(5, 0), qRgb(0, 0, 0));
        QCOMPARE(corner(1, 50), qRgb(0, 0, 0));
        QCOMPARE(convert({"png", path, out, "--theme", "dim"}).exitCode, 2);

        // --palette irc: colour 5 as IRC clients show it (maroon), not the classic brown.
        const QString maroon = writeFile("maroon.txt", std::string("\x03"
                                                                   "1,5ab\r\n"));
        QCOMPARE(convert({"png", maroon, out}).exitCode, 0);
        QVERIFY(picture.load(out));
        QCOMPARE(picture.pixelColor(1, 1).rgb(), qRgb(128, 64, 64));
        QCOMPARE(convert({"png", maroon, out, "--palette", "irc"}).exitCode, 0);
        QVERIFY(picture.load(out));
        QCOMPARE(picture.pixelColor(1, 1).rgb(), qRgb(127, 0, 0));
        QCOMPARE(convert({"png", maroon, out, "--palette", "mirc"}).exitCode, 2);

        // An extended colour paints as the clients share it, in either palette.
        const QString extended = writeFile("extended.txt", std::string("\x03"
                                                                       "1,40ab\r\n"));
        for (const char* choice : {"classic", "irc"}) {
            QCOMPARE(convert({"png", extended, out, "--palette", choice}).exitCode, 0);
            QVERIFY(picture.load(out));
            QCOMPARE(picture.pixelColor(1, 1).rgb(), qRgb(0xb5, 0x00, 0x00));
        }

        // A device is not replaced, and a picture that cannot be written is an error.
        const Run full = convert({"png", path, "/dev/full"});
        QCOMPARE(full.exitCode, 1);
        QVERIFY(full.err.contains("/dev/full: not a regular file"));
    }

    // A failed write of the output is reported, for --help as for every command.
    void aFullOutputIsAnError_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("dump") << QStringList{"dump", "-"};
    }

    void aFullOutputIsAnError() {
        QFETCH(QStringList, args);
        QProcess process;
        process.setStandardOutputFile("/dev/full");
        process.start(QStringLiteral(CONVERT_EXECUTABLE), args);
        process.write("art\n");
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains("standard output: No space left"));
    }

    // GNU's habits: "--name=value", "--" before a file whose name starts with "-", and
    // "COMMAND --help" telling of that command. Regression: "--help: No such file".
    void gnuHabits() {
        const QByteArray json = R"({"rows":[[[65,4,99,0,0]]]})";
        QCOMPARE(convert({"encode", "--width=12", "-"}, json).out,
                 convert({"encode", "--width", "12", "-"}, json).out);
        const QFileInfo odd(writeFile("-odd.txt", "x\r\n"));
        QProcess process;
        process.setWorkingDirectory(odd.absolutePath());
        process.start(QStringLiteral(CONVERT_EXECUTABLE), {"dump", "--", "-odd.txt"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().contains("[[120,99,99,0,0]"));
        // "-" as the picture's name: standard output.
        const Run piped = convert({"png", "-", "-"}, "ab\r\n");
        QCOMPARE(piped.exitCode, 0);
        QVERIFY(piped.out.startsWith("\x89PNG\r\n\x1a\n"));
        const Run help = convert({"encode", "--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.contains("encode [--width N] FILE") && !help.out.contains("  dump FILE"),
                 help.out.constData());
    }

    void helpIsNoError() {
        const Run run = convert({"--help"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("usage: quarnasc-convert"));
        // Regression: --version was an unknown command.
        const Run version = convert({"--version"});
        QCOMPARE(version.exitCode, 0);
        QVERIFY2(version.out.startsWith("quarnasc-convert 1.10\n"), version.out.constData());
    }

    void ansiShowsColoursAndCharacters() {
        // Row 0: bold red A on white, the euro sign (0x80), an escape byte, a byte that
        // Windows-1252 leaves undefined (0x81); row 2: an
        // underlined x on blue; rows after it are left out.
        const Run run = convert({"ansi", "-"}, "\x02\x03"
                                               "4,0A\x02\x03"
                                               "1,0\x80\x1b\x81\r\n"
                                               "\r\n\x1f\x03"
                                               "0,12x\r\n");
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        QCOMPARE(lines.size(), 4); // three rows and what follows the last newline
        QVERIFY(lines[3].isEmpty());
        QVERIFY(lines[0].startsWith("\x1b[0;38;2;255;0;0;48;2;255;255;255;1mA"
                                    "\x1b[0;38;2;0;0;0;48;2;255;255;255m\xe2\x82\xac\xe2\x90\x9b"
                                    "\xef\xbf\xbd"));
        QVERIFY(lines[0].endsWith("\x1b[0m"));
        QVERIFY(lines[2].startsWith("\x1b[0;38;2;255;255;255;48;2;0;0;255;4mx"));
        // The escape byte of the drawing reaches the terminal only as its picture: the
        // escapes are the style changes (4 + 2 + 3 with the resets: the cells after row 0's
        // last character, and row 1, are in the terminal's own colours) and nothing else.
        QVERIFY(lines[1].startsWith("\x1b[0;39;49m "));
        QCOMPARE(run.out.count('\x1b'), 9);
    }

  private:
    QString writeFile(const QString& name, const std::string& bytes) {
        const QString path = files.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                static_cast<qint64>(bytes.size())) {
            qFatal("cannot write a test file");
        }
        return path;
    }

    QTemporaryDir files;
};

QTEST_GUILESS_MAIN(TestConvert)
#include "tst_convert.moc"
