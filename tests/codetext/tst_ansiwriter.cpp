// Drawings written as ANSI art: the sequences for a few cells, and the art read back by the
// import as the same cells.
#include "bytes.h"
#include "cellwrites.h"
#include "codetext/ansireader.h"
#include "codetext/ansiwriter.h"
#include "codetext/cp437.h"
#include "placedcells.h"

#include <QtTest>

#include <random>

using namespace quarnasc;

namespace {

// The cleared screen's colours, as the import gives them: silver on black.
constexpr std::uint8_t Silver = 15;
constexpr std::uint8_t Black = 1;

// The art's bytes before 0x1A and the SAUCE record.
std::string artOf(const std::string& ansi) {
    // Only the first 0x1A counts, so the art itself must not hold that byte. Without one, find
    // gives npos and the whole string is returned.
    return ansi.substr(0, ansi.find('\x1a'));
}

// A drawing of width columns and rows rows in the sixteen colours (none Default, as ANSI art has
// none), characters code page 437 holds (or, with wide, others too), some underlined.
Grid randomAnsiGrid(std::mt19937& rng, int width, int rows, bool wide) {
    // The distributions draw int and the results are cast down, since the standard does not allow
    // uniform_int_distribution over byte-sized types. Bytes start at 0x20, which leaves out the
    // control range.
    std::uniform_int_distribution<int> colour(0, BasicColorCount - 1);
    std::uniform_int_distribution<int> byte(0x20, 0xFF);
    std::uniform_int_distribution<int> pick(0, 9);
    Grid grid(width, rows);
    for (int row = 0; row < rows; ++row) {
        for (int col = 1; col <= width; ++col) {
            // A cell starts as the import's blank, and kinds 0 to 2 leave it so: about three cells
            // in ten become gaps that the writer may skip over.
            Cell cell{Space, Silver, Black, 0, 0};
            const int kind = pick(rng);
            if (kind > 2) {
                // Kind is 9 whenever the first branch is taken, so the wide character is always
                // U+2589, which code page 437 lacks. Without wide, kind 9 draws a code page 437
                // character like the other kinds.
                cell.ch = wide && kind == 9 ? char32_t{0x2580 + static_cast<char32_t>(kind)}
                                            : cp437Character(static_cast<std::uint8_t>(byte(rng)));
                cell.fg = static_cast<std::uint8_t>(colour(rng));
                cell.bg = static_cast<std::uint8_t>(colour(rng));
                cell.underline = kind == 4 ? 1 : 0;
            }
            place(grid, col, row, cell);
        }
    }
    return grid;
}

} // namespace

// Qt Test runs each private slot as a test; one whose name ends in _data fills the table for the
// slot it is named after, which then runs once per row.
class TestAnsiWriter : public QObject {
    Q_OBJECT

  private slots:
    void sequences_data() {
        QTest::addColumn<PlacedCells>("cells");
        QTest::addColumn<QByteArray>("art");

        QTest::newRow("Default colours are the terminal's own")
            << PlacedCells{{1, ink('A')}} << QByteArray("\x1b[0mA\r\n");
        // Foreground 4 becomes 1;31 and background 2 becomes 44. The next cell is not bold, so its
        // sequence starts with a reset, and the background has to be given again although it has
        // not changed.
        QTest::newRow("colours as ANSI numbers them: IRC 4 red is bright red, bold")
            << PlacedCells{{1, ink('r', 4, 2)}, {2, ink('g', 3, 2)}}
            << QByteArray("\x1b[0;1;31;44mr\x1b[0;32;44mg\r\n");
        // While colours are reversed, the foreground parameter sets what shows as background:
        // background 2 on b is therefore written as 34, not 44.
        QTest::newRow("Default reversed is the terminal's own colours reversed, until a reset")
            << PlacedCells{{1, ink('a', SwappedDefaultColor, SwappedDefaultColor)},
                           {2, ink('b', SwappedDefaultColor, 2)},
                           {3, ink('c')}}
            << QByteArray("\x1b[0;7ma\x1b[34mb\x1b[0mc\r\n");
        QTest::newRow("a bright background blinks (iCE colours)")
            << PlacedCells{{1, ink('x', 1, 0)}} << QByteArray("\x1b[0;5;30;47mx\r\n");
        QTest::newRow("an extended colour as the nearest of the sixteen")
            << PlacedCells{{1, ink('e', 52, 88)}} << QByteArray("\x1b[0;1;31;40me\r\n");
        // Columns 2 to 4 are skipped with a move of 3, column 6 with a move that leaves out its
        // count of 1. The space in column 7 is written because its background shows, and only that
        // background is sent, as the foreground stays the same.
        QTest::newRow("blanks between characters are a cursor move, trailing ones nothing")
            << PlacedCells{{1, ink('a', 5, 1)}, {5, ink('b', 5, 1)}, {7, ink(' ', 5, 3)}}
            << QByteArray("\x1b[0;31;40ma\x1b[3Cb\x1b[C\x1b[42m \r\n");
        QTest::newRow("underline on and off")
            << PlacedCells{{1, Cell{'u', 5, 1, 0, 1}}, {2, ink('v', 5, 1)}}
            << QByteArray("\x1b[0;4;31;40mu\x1b[0;31;40mv\r\n");
    }

    void sequences() {
        QFETCH(PlacedCells, cells);
        QFETCH(QByteArray, art);
        const std::string ansi = writeAnsi(gridWithRow(cells), DefaultColumns);
        QCOMPARE(QByteArray::fromStdString(artOf(ansi)), art);
        const SauceRecord sauce = readSauce(ansi);
        QVERIFY(sauce.present);
        QCOMPARE(sauce.width, DefaultColumns);
        QCOMPARE(sauce.font, std::string("IBM VGA"));
        // After the art come exactly the 0x1A byte and the 128 bytes of a SAUCE record, with no
        // comment block between them.
        QCOMPARE(ansi.size(), artOf(ansi).size() + 1 + 128);
    }

    // What the export writes, the import reads back cell for cell: in code page 437, and in
    // UTF-8 where the art holds characters it lacks.
    void exportThenImportGivesTheSameCells_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::newRow("80 columns, code page 437") << 80 << false;
        QTest::newRow("37 columns: rows reaching the last column wrap") << 37 << false;
        QTest::newRow("UTF-8: block elements code page 437 lacks") << 80 << true;
    }

    void exportThenImportGivesTheSameCells() {
        QFETCH(int, width);
        QFETCH(bool, wide);
        // The seed depends only on the table row (240, 111 or 560), so a failing drawing comes up
        // again on the next run with the same standard library.
        std::mt19937 rng(static_cast<unsigned>(width) * (wide ? 7 : 3));
        for (int i = 0; i < 20; ++i) {
            const Grid grid = randomAnsiGrid(rng, width, 30, wide);
            // Checks the generator before the round trip: a wide drawing must really hold a
            // character that code page 437 lacks, and the others none. Among 2400 cells, about 240
            // are expected to.
            QCOMPARE(cp437Lacks(grid, width).has_value(), wide);
            AnsiWriteOptions options;
            options.utf8 = wide;
            options.title = "Harbour";
            const std::string ansi = writeAnsi(grid, width, options);
            const AnsiDrawing back = readAnsi(ansi);
            // The reader is given only the bytes, so the character set, title and width compared
            // here must all be recovered from them.
            QCOMPARE(back.characters, wide ? AnsiCharacters::Utf8 : AnsiCharacters::Cp437);
            QCOMPARE(back.sauce.title, std::string("Harbour"));
            QCOMPARE(back.width, width);
            QVERIFY(back.report.empty());
            for (int row = 0; row < grid.rows(); ++row) {
                for (int col = 1; col <= width; ++col) {
                    // The drawing read back may have fewer rows than the one written; a row it
                    // lacks is compared as default cells instead of being indexed out of range.
                    const Cell read = row < back.grid.rows() ? back.grid(col, row) : Cell{};
                    if (!(read == grid(col, row))) {
                        // QFAIL returns from the test, so only the first differing cell is
                        // reported. If both sides print alike, the difference lies in a field not
                        // shown, such as underline.
                        QFAIL(qPrintable(QString("drawing %1, cell %2,%3: U+%4 %5 on %6 read "
                                                 "back as U+%7 %8 on %9")
                                             .arg(i)
                                             .arg(col)
                                             .arg(row)
                                             .arg(static_cast<uint>(grid(col, row).ch), 0, 16)
                                             .arg(grid(col, row).fg)
                                             .arg(grid(col, row).bg)
                                             .arg(static_cast<uint>(read.ch), 0, 16)
                                             .arg(read.fg)
                                             .arg(read.bg)));
                    }
                }
            }
        }
    }
};

// The test needs no window system, so it runs on a QCoreApplication. The moc include below is
// needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestAnsiWriter)
#include "tst_ansiwriter.moc"
