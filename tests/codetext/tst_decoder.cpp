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

// A grid whose row is full of a marker, so that untouched cells are visible.
Grid markedGrid() {
    Grid grid;
    for (int col = 1; col <= MaxColumns; ++col) {
        place(grid, col, Row, Cell{'~', 9, 9, 1, 1});
    }
    return grid;
}

QString laidText(const Grid& grid, int from, int to) {
    QString text;
    for (int col = from; col < to; ++col) {
        text += QChar(grid(col, Row).ch);
    }
    return text;
}

} // namespace

class TestDecoder : public QObject {
    Q_OBJECT

  private slots:
    void workedExample() {
        Grid grid = markedGrid();
        const auto result = decodeline(
            grid, 80, bytesFromHex("03 34 2C 30 41 02 42 02 03 31 2C 32 20 03 31 2C 30"), Row, 1);
        QCOMPARE(grid(1, Row), ink('A', 4));
        QCOMPARE(grid(2, Row), bold(ink('B', 4)));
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
                                                          << "xZ" << 1 << 0;
        QTest::newRow("12,3") << "31 32 2C 33"
                              << "Z" << 12 << 3;
        QTest::newRow("4,x: the comma and x are characters") << "34 2C 78"
                                                             << ",xZ" << 4 << 9;
        QTest::newRow("123: the third digit is a character") << "31 32 33"
                                                             << "3Z" << 12 << 9;
        QTest::newRow("7,15") << "37 2C 31 35"
                              << "Z" << 7 << 15;
        QTest::newRow(",5 is a bare code before a comma") << "2C 35"
                                                          << ",5Z" << 1 << 0;
        QTest::newRow("99 keeps its low four bits") << "39 39"
                                                    << "Z" << 3 << 9;
        QTest::newRow("4,16 gives background 0") << "34 2C 31 36"
                                                 << "Z" << 4 << 0;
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
                                                 << "" << 1 << 0;
        QTest::newRow("bare code at the end") << "03 31 2C 39 41 03"
                                              << "A" << 1 << 0;
        QTest::newRow("foreground digit at the end") << "03 31 2C 39 41 03 34"
                                                     << "A" << 4 << 9;
        QTest::newRow("two foreground digits at the end") << "41 03 31 32"
                                                          << "A" << 12 << 0;
        QTest::newRow("comma at the end is a character") << "41 03 34 2C"
                                                         << "A," << 4 << 0;
        QTest::newRow("background digit at the end") << "41 03 34 2C 37"
                                                     << "A" << 4 << 7;
        QTest::newRow("toggle at the end") << "41 02"
                                           << "A" << 1 << 0;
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

    void otherControlBytesAreCharacters() {
        Grid grid = markedGrid();
        const std::string line = bytesFromHex("0A 09 0F 16 0D 1A");
        decodeline(grid, 80, line, Row, 1);
        QCOMPARE(laidText(grid, 1, 7), QString::fromLatin1(line.data(), 6));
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
        if (maxWidth < MaxColumns) {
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
            seen << QString("%1,%2:%3").arg(cell.col).arg(cell.row).arg(QChar(cell.after.ch));
        }
        QCOMPARE(seen, (QStringList{"3,4:A", "4,4:B", "5,4:C"}));
    }

    // A line fed in two pieces, split anywhere (inside a colour code too), lays what the
    // whole line lays.
    void piecesDecodeAsTheWholeLine() {
        const std::string line = bytesFromHex("03 31 32 2C 30 35 41 03 34 2C 30 39 02 42 03 2C "
                                              "1F 03 37 2C 31 35 43 03 34 2C");
        Grid whole = markedGrid();
        const auto expected = decodeline(whole, 80, line, Row, 1);
        for (std::size_t split = 0; split <= line.size(); ++split) {
            Grid pieces = markedGrid();
            GridWriter writer(pieces);
            LineDecoder decoder(writer, 80, Row, 1);
            decoder.feed(std::string_view(line).substr(0, split));
            decoder.feed(std::string_view(line).substr(split));
            QCOMPARE(decoder.finish(), expected);
            QVERIFY2(pieces == whole, qPrintable(QString("split at %1").arg(split)));
        }
    }
};

QTEST_GUILESS_MAIN(TestDecoder)
#include "tst_decoder.moc"
