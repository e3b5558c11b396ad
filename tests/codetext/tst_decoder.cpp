// The line decoder: colour codes, toggles, the drawing width, line ends, pieces of a line.
#include "bytes.h"
#include "cellwrites.h"
#include "codetext/controlcodes.h"
#include "codetext/decoder.h"
#include "placedcells.h"

#include <QtTest>

using namespace quarnasc;

namespace quarnasc {
// Lets QCOMPARE print decode results.
char* toString(const DecodeResult& r) {
    return QTest::toString(QString("next %1 fg %2 bg %3").arg(r.nextColumn).arg(r.fg).arg(r.bg));
}
} // namespace quarnasc

namespace {

constexpr int Row = 4;
// The client's default colour, where the text gives none.
constexpr int D = DefaultColor;

// A grid whose row is full of a marker, so that untouched cells are visible.
Grid markedGrid() {
    Grid grid;
    for (int col = 1; col <= DefaultColumns; ++col) {
        place(grid, col, Row, Cell{'~', 9, 9, 1, 1});
    }
    return grid;
}

QString laidText(const Grid& grid, int from, int to) {
    QString text;
    for (int col = from; col < to; ++col) {
        text += QString::fromUcs4(&grid(col, Row).ch, 1);
    }
    return text;
}

// A line read into the marked row from column 1, with what the read reports.
struct Decoded {
    Grid grid = markedGrid();
    ReadReport report;
    DecodeResult result;
};

Decoded decodeReporting(const std::string& line, int maxWidth = 80,
                        TextEncoding encoding = TextEncoding::Windows1252) {
    Decoded decoded;
    GridWriter writer(decoded.grid);
    LineDecoder decoder(writer, maxWidth, Row, 1, encoding, &decoded.report);
    decoder.feed(line);
    decoded.result = decoder.finish();
    return decoded;
}

} // namespace

class TestDecoder : public QObject {
    Q_OBJECT

  private slots:
    void workedExample() {
        Grid grid = markedGrid();
        const auto result = decodeline(
            grid, 80, bytesFromHex("03 34 2C 30 41 02 42 02 03 31 2C 32 20 03 31 2C 30"), Row, 1);
        QCOMPARE(grid(1, Row), ink('A', 4, 0));
        QCOMPARE(grid(2, Row), bold(ink('B', 4, 0)));
        QCOMPARE(grid(3, Row), ink(' ', 1, 2));
        // The end of a line paints nothing past its last character.
        QCOMPARE(grid(4, Row), (Cell{'~', 9, 9, 1, 1}));
        QCOMPARE(result, (DecodeResult{4, 1, 0}));
    }

    // Every case starts on background 9 ("1,9" first), so that "as before" shows, and ends
    // with the letter Z.
    void colourCodes_data() {
        QTest::addColumn<QString>("afterCode"); // hex bytes after the 0x03
        QTest::addColumn<QString>("laid");      // characters laid after the code
        QTest::addColumn<int>("fg");
        QTest::addColumn<int>("bg");

        QTest::newRow("bare code turns both colours off") << "78"
                                                          << "xZ" << D << D;
        QTest::newRow("12,3") << "31 32 2C 33"
                              << "Z" << 12 << 3;
        QTest::newRow("1,0 stays explicit black on white, not Default") << "31 2C 30"
                                                                        << "Z" << 1 << 0;
        QTest::newRow("4,x: the comma and x are characters") << "34 2C 78"
                                                             << ",xZ" << 4 << 9;
        QTest::newRow("123: the third digit is a character") << "31 32 33"
                                                             << "3Z" << 12 << 9;
        QTest::newRow("7,15") << "37 2C 31 35"
                              << "Z" << 7 << 15;
        QTest::newRow(",5 is a bare code before a comma") << "2C 35"
                                                          << ",5Z" << D << D;
        // Regression: numbers above 15 kept their low four bits, so 17 on black was black.
        QTest::newRow("99 is the default foreground") << "39 39"
                                                      << "Z" << D << 9;
        QTest::newRow("4,99 is the default background") << "34 2C 39 39"
                                                        << "Z" << 4 << D;
        // Regression: the extended colours were brought to the nearest of the sixteen.
        QTest::newRow("17,1: an extended colour is kept") << "31 37 2C 31"
                                                          << "Z" << 17 << 1;
        QTest::newRow("4,52: the extended red stays 52, not red 4") << "34 2C 35 32"
                                                                    << "Z" << 4 << 52;
        QTest::newRow("98,88: the extended greys, white on black") << "39 38 2C 38 38"
                                                                   << "Z" << 98 << 88;
        QTest::newRow("16,981: a digit after a two-digit extended code is a character")
            << "31 36 2C 39 38 31"
            << "1Z" << 16 << 98;
        QTest::newRow("40 then 99: the extended foreground, the default background")
            << "34 30 2C 39 39"
            << "Z" << 40 << D;
        QTest::newRow("leading zeros 07,09") << "30 37 2C 30 39"
                                             << "Z" << 7 << 9;
        QTest::newRow("4,05: a digit after a one-digit background is swallowed") << "34 2C 30 35"
                                                                                 << "Z" << 4 << 5;
        QTest::newRow("4,005: two-digit background keeps the digit") << "34 2C 30 30 35"
                                                                     << "5Z" << 4 << 0;
        QTest::newRow("1,2,3: a second comma is a character") << "31 2C 32 2C 33"
                                                              << ",3Z" << 1 << 2;
        QTest::newRow("code then code: the second wins") << "34 03 35 2C 36"
                                                         << "Z" << 5 << 6;
    }

    void colourCodes() {
        QFETCH(QString, afterCode);
        QFETCH(QString, laid);
        QFETCH(int, fg);
        QFETCH(int, bg);
        const std::string line =
            bytesFromHex("03 31 2C 39 03") + bytesFromHex(afterCode.toLatin1().constData()) + "Z";
        Grid grid = markedGrid();
        const auto result = decodeline(grid, 80, line, Row, 1);
        QCOMPARE(result.nextColumn, 1 + static_cast<int>(laid.size()));
        QCOMPARE(laidText(grid, 1, result.nextColumn), laid);
        for (int col = 1; col < result.nextColumn; ++col) {
            QCOMPARE(grid(col, Row).fg, fg);
            QCOMPARE(grid(col, Row).bg, bg);
        }
    }

    // A code left open at the end of the line is settled as if a space followed it.
    void lineEnds_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("laid");
        QTest::addColumn<int>("fg");
        QTest::addColumn<int>("bg");

        QTest::newRow("empty line lays nothing") << ""
                                                 << "" << D << D;
        QTest::newRow("bare code at the end") << "03 31 2C 39 41 03"
                                              << "A" << D << D;
        QTest::newRow("foreground digit at the end") << "03 31 2C 39 41 03 34"
                                                     << "A" << 4 << 9;
        QTest::newRow("two foreground digits at the end") << "41 03 31 32"
                                                          << "A" << 12 << D;
        QTest::newRow("comma at the end is a character") << "41 03 34 2C"
                                                         << "A," << 4 << D;
        QTest::newRow("background digit at the end") << "41 03 34 2C 37"
                                                     << "A" << 4 << 7;
        QTest::newRow("toggle at the end") << "41 02"
                                           << "A" << D << D;
    }

    void lineEnds() {
        QFETCH(QString, line);
        QFETCH(QString, laid);
        QFETCH(int, fg);
        QFETCH(int, bg);
        Grid grid = markedGrid();
        const auto result = decodeline(grid, 80, bytesFromHex(line.toLatin1().constData()), Row, 1);
        const int next = 1 + static_cast<int>(laid.size());
        QCOMPARE(result, (DecodeResult{next, static_cast<std::uint8_t>(fg),
                                       static_cast<std::uint8_t>(bg)}));
        QCOMPARE(laidText(grid, 1, next), laid);
        QCOMPARE(grid(next, Row).ch, '~');
    }

    void togglesFlip() {
        Grid grid = markedGrid();
        decodeline(grid, 80, bytesFromHex("1F 41 02 02 42 02 1F 43"), Row, 1);
        QCOMPARE(grid(1, Row), underlined(ink('A')));
        QCOMPARE(grid(2, Row), underlined(ink('B')));
        QCOMPARE(grid(3, Row), bold(ink('C')));
    }

    // Regression: control bytes were laid as they were, so Copy carried escape sequences to
    // the terminal of whoever pasted the drawing.
    void controlCharactersAreLaidAsTheirPictures() {
        const Decoded d = decodeReporting(bytesFromHex("1B 5B 32 30 31 7E 00 09 0A 0D 1A 7F"));
        QCOMPARE(laidText(d.grid, 1, 13), QString::fromUtf8("␛[201~␀␉␊␍␚␡"));
        QCOMPARE(d.report.controlPictures, 7);
    }

    // Regression: C1 controls in UTF-8 (NEL, CSI) were laid as they were and came out raw on
    // Copy and Save. The Windows-1252 bytes without a character are no controls there: they
    // are held as they are, and save back byte for byte.
    void c1ControlsInUtf8AreStandIns_data() {
        QTest::addColumn<QString>("line"); // hex
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("laid");
        QTest::addColumn<int>("counted");
        QTest::newRow("NEL and CSI in UTF-8")
            << "41 C2 85 C2 9B 32 4A" << true << QString::fromUtf8("A\uFFFD\uFFFD2J")
            << 2;
        QTest::newRow("the five undefined bytes of Windows-1252")
            << "81 8D 8F 90 9D" << false
            << QString::fromUtf8("\u0081\u008D\u008F\u0090\u009D") << 0;
    }

    void c1ControlsInUtf8AreStandIns() {
        QFETCH(QString, line);
        QFETCH(bool, utf8);
        QFETCH(QString, laid);
        QFETCH(int, counted);
        const Decoded d = decodeReporting(bytesFromHex(line.toLatin1().constData()), 80,
                                          utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252);
        QCOMPARE(laidText(d.grid, 1, static_cast<int>(laid.size()) + 1), laid);
        QCOMPARE(d.report.controlPictures, counted);
    }

    // Codes of IRC clients beyond bold, underline and colour: what each leaves in the cells,
    // and what the read reports.
    void ircClientCodes_data() {
        QTest::addColumn<QString>("line"); // hex
        QTest::addColumn<PlacedCells>("cells");
        QTest::addColumn<int>("mapped");
        QTest::addColumn<int>("reversed");
        QTest::addColumn<int>("dropped");

        QTest::newRow("reset: plain colours, no bold or underline")
            << "03 34 2C 35 02 1F 41 0F 42"
            << PlacedCells{{1, bold(underlined(ink('A', 4, 5)))}, {2, ink('B')}} << 0 << 0 << 0;
        QTest::newRow("reverse swaps the colours each time")
            << "03 34 2C 35 41 16 42 16 43"
            << PlacedCells{{1, ink('A', 4, 5)}, {2, ink('B', 5, 4)}, {3, ink('C', 4, 5)}} << 0 << 2
            << 0;
        // As IRC clients show it: reverse, then 3,13, gives 13 on 3; a reset ends it.
        QTest::newRow("colour codes while reversed show swapped")
            << "16 03 33 2C 31 33 41 03 34 42 0F 43"
            << PlacedCells{{1, ink('A', 13, 3)}, {2, ink('B', 13, 4)}, {3, ink('C')}} << 0 << 1
            << 0;
        QTest::newRow("reversed Default is Default reversed, not a colour of the light theme")
            << "16 41 03 34 42 16 43"
            << PlacedCells{{1, ink('A', SwappedDefaultColor, SwappedDefaultColor)},
                           {2, ink('B', SwappedDefaultColor, 4)},
                           {3, ink('C', 4)}}
            << 0 << 2 << 0;
        QTest::newRow("italic, strike-through and monospace lay nothing")
            << "41 1D 42 1E 43 11 44"
            << PlacedCells{{1, ink('A')}, {2, ink('B')}, {3, ink('C')}, {4, ink('D')}} << 0 << 0
            << 3;
        QTest::newRow("hex foreground")
            << "04 46 46 30 30 30 30 41" << PlacedCells{{1, ink('A', 4)}} << 1 << 0 << 0;
        QTest::newRow("hex foreground and background")
            << "04 30 30 30 30 30 30 2C 66 66 66 66 30 30 41" << PlacedCells{{1, ink('A', 1, 8)}}
            << 2 << 0 << 0;
        QTest::newRow("hex foreground, comma and no background: the comma is a character")
            << "04 30 30 30 30 30 30 2C 78" << PlacedCells{{1, ink(',', 1)}, {2, ink('x', 1)}} << 1
            << 0 << 0;
        QTest::newRow("fewer than six hex digits: a bare code, the digits are characters")
            << "03 34 2C 35 41 04 31 32 33 78"
            << PlacedCells{{1, ink('A', 4, 5)},
                           {2, ink('1')},
                           {3, ink('2')},
                           {4, ink('3')},
                           {5, ink('x')}}
            << 0 << 0 << 0;
        QTest::newRow("a short hex background: its comma and digits are characters")
            << "04 46 46 30 30 30 30 2C 31 32 78"
            << PlacedCells{{1, ink(',', 4)}, {2, ink('1', 4)}, {3, ink('2', 4)}, {4, ink('x', 4)}}
            << 1 << 0 << 0;
        QTest::newRow("hex digits open at the line end are characters")
            << "03 34 41 04 41 42" << PlacedCells{{1, ink('A', 4)}, {2, ink('A')}, {3, ink('B')}}
            << 0 << 0 << 0;
    }

    void ircClientCodes() {
        QFETCH(QString, line);
        QFETCH(PlacedCells, cells);
        QFETCH(int, mapped);
        QFETCH(int, reversed);
        QFETCH(int, dropped);
        const Decoded d = decodeReporting(bytesFromHex(line.toLatin1().constData()));
        QCOMPARE(d.result.nextColumn, static_cast<int>(cells.size()) + 1);
        for (const PlacedCell& placed : cells) {
            QCOMPARE(d.grid(placed.col, Row), placed.cell);
        }
        QCOMPARE(d.report.coloursMapped, mapped);
        QCOMPARE(d.report.reverseCodes, reversed);
        QCOMPARE(d.report.droppedCodes, dropped);
    }

    // A line is cut when a character other than a space falls past the width, and counted once.
    void cutLinesAreCounted_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("cut");
        QTest::newRow("exactly the width") << QByteArray(10, 'a') << 0;
        QTest::newRow("spaces and codes past the width") << QByteArray(10, 'a') + "   "
                                                                                  "4"
                                                         << 0;
        QTest::newRow("characters past the width") << QByteArray(30, 'a') << 1;
    }

    void cutLinesAreCounted() {
        QFETCH(QByteArray, line);
        QFETCH(int, cut);
        const Decoded d = decodeReporting(line.toStdString(), 10);
        QCOMPARE(d.result.nextColumn, 11);
        QCOMPARE(d.report.linesCut, cut);
        QCOMPARE(d.grid(11, Row).ch, '~');
    }

    // In UTF-8 each character, however many bytes it takes, fills one cell; a malformed
    // sequence is one replacement character.
    void utf8CharactersFillOneCellEach() {
        Grid grid = markedGrid();
        const auto result = decodeline(grid, 80,
                                       bytesFromHex("E2 96 80 03 34 E2 96 84 C3 A9 F0 9F 98 80 "
                                                    "E2 96 41"),
                                       Row, 1, TextEncoding::Utf8);
        QCOMPARE(laidText(grid, 1, result.nextColumn), QString::fromUtf8("▀▄é😀\uFFFDA"));
        QCOMPARE(grid(2, Row), ink(U'\u2584', 4));
    }

    void startColumnLeavesTheCellsBeforeIt() {
        Grid grid = markedGrid();
        const auto result = decodeline(grid, 80, "ABC", Row, 10);
        QCOMPARE(laidText(grid, 1, 14), QString("~~~~~~~~~ABC~"));
        QCOMPARE(result.nextColumn, 13);
    }

    void nothingPastTheWidth_data() {
        QTest::addColumn<int>("maxWidth");
        QTest::newRow("full width") << 80;
        QTest::newRow("narrowed to 10") << 10;
    }

    void nothingPastTheWidth() {
        QFETCH(int, maxWidth);
        Grid grid = markedGrid();
        // Codes past the width change nothing either: the end state is that of the last
        // laid cell.
        const std::string line = "\x03"
                                 "4,5" +
                                 std::string(200, 'a') +
                                 "\x03"
                                 "7,8";
        const auto result = decodeline(grid, maxWidth, line, Row, 1);
        QCOMPARE(result, (DecodeResult{maxWidth + 1, 4, 5}));
        QCOMPARE(laidText(grid, 1, maxWidth + 1), QString(maxWidth, 'a'));
        if (maxWidth < DefaultColumns) {
            QCOMPARE(grid(maxWidth + 1, Row).ch, '~');
        }
    }

    void eachLaidCellIsRecordedWithItsValueBefore() {
        Grid grid = markedGrid();
        GridWriter writer(grid);
        decodeline(writer, 80,
                   "\x02"
                   "AB\x03"
                   "4C",
                   Row, 3);
        QStringList seen;
        for (const CellChange& cell : writer.cells()) {
            QCOMPARE(cell.before, markedGrid()(cell.col, cell.row));
            QCOMPARE(cell.after, grid(cell.col, cell.row));
            seen << QString("%1,%2:%3")
                        .arg(cell.col)
                        .arg(cell.row)
                        .arg(QString::fromUcs4(&cell.after.ch, 1));
        }
        QCOMPARE(seen, (QStringList{"3,4:A", "4,4:B", "5,4:C"}));
    }

    // A line fed in two pieces, split anywhere (inside a colour code too), lays what the
    // whole line lays.
    void piecesDecodeAsTheWholeLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("colour codes") << "03 31 32 2C 30 35 41 03 34 2C 30 39 02 42 03 2C 1F 03 37 "
                                         "2C 31 35 43 03 34 2C"
                                      << false;
        QTest::newRow("hex colour codes")
            << "04 41 42 43 44 45 46 2C 31 32 33 34 35 36 41 04 31 2C 42" << false;
        QTest::newRow("UTF-8 sequences") << "E2 96 80 03 34 2C F0 9F 98 80 C3 A9 E2 96" << true;
    }

    void piecesDecodeAsTheWholeLine() {
        QFETCH(QString, line);
        QFETCH(bool, utf8);
        const std::string bytes = bytesFromHex(line.toLatin1().constData());
        const TextEncoding encoding = utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
        Grid whole = markedGrid();
        const auto expected = decodeline(whole, 80, bytes, Row, 1, encoding);
        for (std::size_t split = 0; split <= bytes.size(); ++split) {
            Grid pieces = markedGrid();
            GridWriter writer(pieces);
            LineDecoder decoder(writer, 80, Row, 1, encoding);
            decoder.feed(std::string_view(bytes).substr(0, split));
            decoder.feed(std::string_view(bytes).substr(split));
            QCOMPARE(decoder.finish(), expected);
            QVERIFY2(pieces == whole, qPrintable(QString("split at %1").arg(split)));
        }
    }
};

QTEST_GUILESS_MAIN(TestDecoder)
#include "tst_decoder.moc"
