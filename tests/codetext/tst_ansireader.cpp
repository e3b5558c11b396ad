// ANSI art as a terminal shows it: sequences and the cells they give, and the SAUCE record.
#include "codetext/ansireader.h"
#include "placedcells.h"
#include "sauce.h"

#include <QtTest>

using namespace quarnasc;

namespace {

// The colours of a cleared screen and of text with no SGR: light grey (15) on black (1).
constexpr std::uint8_t Grey = 15;
// Indexes follow IRC's order, where 0 is white and 1 black, not the order of the SGR codes, where
// 30 is black.
constexpr std::uint8_t Black = 1;

Cell plain(char32_t ch) {
    return Cell{ch, Grey, Black, 0, 0};
}

// The two zeros are bold and underline. They stay 0 even for text under SGR 1, which is expected
// to change the colour index instead.
Cell coloured(char32_t ch, std::uint8_t fg, std::uint8_t bg) {
    return Cell{ch, fg, bg, 0, 0};
}

// "x,y" places of a grid: (1, 0) is the top-left cell.
using Places = QList<QPair<QPoint, Cell>>;

} // namespace

// The table columns and QFETCH need Places as a metatype. The macro has to stand outside any
// namespace, and it takes the alias because the commas of the full type would split its argument.
Q_DECLARE_METATYPE(Places)

class TestAnsiReader : public QObject {
    Q_OBJECT

  private slots:
    // Cells not listed in a row are not compared, so each row names the ones that would give a
    // mistake away. A skipped count of 0 also says that every sequence in the art was understood.
    void sequencesGiveCells_data() {
        QTest::addColumn<QByteArray>("art");
        QTest::addColumn<Places>("cells"); // (column, row) and the cell there
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("skipped");

        // Column 3 was never written; it must be a grey on black space, the cleared screen's cell.
        QTest::newRow("plain text is grey on black")
            << QByteArray("ab") << Places{{{1, 0}, plain('a')}, {{3, 0}, plain(' ')}} << 1 << 0;
        // SGR red, blue, green and cyan are 1, 4, 2 and 6 in their own order, and 5, 2, 3 and 10
        // here.
        QTest::newRow("30-37 and 40-47 as IRC numbers them")
            << QByteArray("\x1b[31;44mr\x1b[32;46mg")
            << Places{{{1, 0}, coloured('r', 5, 2)}, {{2, 0}, coloured('g', 3, 10)}} << 1 << 0;
        // 33 gives 7 and, under bold, its bright partner 8. After 22 the same 33 is 7 again, so
        // the brightening is worked out as a cell is written and not stored in the colour.
        QTest::newRow("bold is the bright foreground, not bold")
            << QByteArray("\x1b[1;33my\x1b[22mo")
            << Places{{{1, 0}, coloured('y', 8, Black)}, {{2, 0}, coloured('o', 7, Black)}} << 1
            << 0;
        // The background stays the dark 5. Blink counts as understood, so nothing is added to the
        // skipped ones.
        QTest::newRow("blink without iCE colours shows nothing")
            << QByteArray("\x1b[5;41mb") << Places{{{1, 0}, coloured('b', Grey, 5)}} << 1 << 0;
        QTest::newRow("90-97 and 100-107 are bright")
            << QByteArray("\x1b[94;107mx") << Places{{{1, 0}, coloured('x', 12, 0)}} << 1 << 0;
        // The 0 has to end bold as well: b would otherwise be white, the bright partner of grey.
        QTest::newRow("reset, 39 and 49 go back to grey on black")
            << QByteArray("\x1b[1;31;42ma\x1b[0mb\x1b[35;43m\x1b[39;49mc")
            << Places{{{1, 0}, coloured('a', 4, 3)}, {{2, 0}, plain('b')}, {{3, 0}, plain('c')}}
            << 1 << 0;
        // Regression: 256-colour and RGB codes were skipped, the cells left in the colours before.
        QTest::newRow("38;5 and 48;5: the sixteen as themselves, the rest the nearest of the 99")
            << QByteArray("\x1b[38;5;9ma\x1b[48;5;255mb\x1b[1;38;5;4mc")
            << Places{{{1, 0}, coloured('a', 4, Black)},
                      {{2, 0}, coloured('b', 4, 97)},
                      {{3, 0}, coloured('c', 12, 97)}}
            << 1 << 0;
        // 71,0,0 is colour 16 and 0,116,116 is 34. Bold came first but does not brighten an RGB
        // colour; it is still on, though, so after 39 the default grey turns into 0 for y, until
        // the full reset before z.
        QTest::newRow("38;2 and 48;2: an RGB value as the nearest of the 99, bold leaves it")
            << QByteArray("\x1b[1;38;2;71;0;0;48;2;0;116;116mx\x1b[39my\x1b[0mz")
            << Places{{{1, 0}, coloured('x', 16, 34)},
                      {{2, 0}, coloured('y', 0, 34)},
                      {{3, 0}, plain('z')}}
            << 1 << 0;
        // One sequence lacks two of its three colour values, the other has no mode at all. Each
        // counts once, and the red set before them, 5, holds for both cells.
        QTest::newRow("38 cut short is skipped; the colours stay")
            << QByteArray("\x1b[31m\x1b[38;2;1mx\x1b[38mx")
            << Places{{{1, 0}, coloured('x', 5, Black)}, {{2, 0}, coloured('x', 5, Black)}} << 1
            << 2;
        // The 31 comes after the 7, so the swap must be applied as each cell is written. Swapping
        // once at the 7 would leave r in 5 on grey.
        QTest::newRow("reverse swaps, 27 ends it")
            << QByteArray("\x1b[7;31mr\x1b[27ms")
            << Places{{{1, 0}, coloured('r', Black, 5)}, {{2, 0}, coloured('s', 5, Black)}} << 1
            << 0;
        // After a the cursor is in column 2, and 5 more make 7. The second C has no number and
        // moves by 1, from column 8 to 9.
        QTest::newRow("cursor forward skips cells, which stay cleared")
            << QByteArray("a\x1b[5Cb\x1b[Cc")
            << Places{{{1, 0}, plain('a')},
                      {{2, 0}, plain(' ')},
                      {{7, 0}, plain('b')},
                      {{9, 0}, plain('c')}}
            << 1 << 0;
        // Row 3 of the sequence is row 2 of the grid, whose rows count from 0, while columns count
        // from 1 in both. H without numbers goes to the top left. The lowest row written makes the
        // count 3.
        QTest::newRow("an absolute position, 1-based")
            << QByteArray("\x1b[3;10Hx\x1b[Hy")
            << Places{{{10, 2}, plain('x')}, {{1, 0}, plain('y')}} << 3 << 0;
        // After b the cursor is in column 3, and going back 3 stops at column 1 instead of leaving
        // the row.
        QTest::newRow("up, down and back")
            << QByteArray("\x1b[2Ba\x1b[Ab\x1b[3Dc")
            << Places{{{1, 2}, plain('a')}, {{2, 1}, plain('b')}, {{1, 1}, plain('c')}} << 3 << 0;
        // The position saved is column 2 of row 0, so d replaces b.
        QTest::newRow("save and restore the cursor")
            << QByteArray("a\x1b[sb\r\n\r\nc\x1b[ud")
            << Places{{{2, 0}, plain('d')}, {{1, 2}, plain('c')}} << 3 << 0;
        // CR alone goes back over a, while LF alone also returns to column 1, where d lands. 2E
        // goes two rows down to column 1, and the tab after e moves on to column 9, as stops are 8
        // apart.
        QTest::newRow("CR, LF, next line and tabs") << QByteArray("ab\rc\nd\x1b[2Ee\tf")
                                                    << Places{{{1, 0}, plain('c')},
                                                              {{2, 0}, plain('b')},
                                                              {{1, 1}, plain('d')},
                                                              {{1, 3}, plain('e')},
                                                              {{9, 3}, plain('f')}}
                                                    << 4 << 0;
        // The cursor goes back from column 5 to 3, so c and d are erased with the rest of the
        // line. The erased cells take the current background, 2, not the cleared screen's black.
        QTest::newRow("erase the line's end in the current background")
            << QByteArray("abcd\x1b[2D\x1b[44m\x1b[K")
            << Places{{{2, 0}, plain('b')},
                      {{3, 0}, coloured(' ', Grey, 2)},
                      {{80, 0}, coloured(' ', Grey, 2)}}
            << 1 << 0;
        // The count stays at 2: clearing empties the rows already reached but does not take them
        // away.
        QTest::newRow("2J clears what was written and goes home")
            << QByteArray("ab\r\ncd\x1b[2Jx") << Places{{{1, 0}, plain('x')}, {{1, 1}, plain(' ')}}
            << 2 << 0;
        // The 80th character leaves the wrap pending, and x carries it out. y fills column 80 of
        // the next row (1 + 78 + 1), and the line end there replaces the pending wrap, so z is in
        // row 2 and not 3.
        QTest::newRow("a line of 80 wraps; the line end after it adds no row")
            << QByteArray(80, '=') + "x" + QByteArray(78, '-') + "y\r\nz"
            << Places{{{80, 0}, plain('=')},
                      {{1, 1}, plain('x')},
                      {{80, 1}, plain('y')},
                      {{1, 2}, plain('z')}}
            << 3 << 0;
        QTest::newRow("forward stops at the last column")
            << QByteArray("\x1b[200Cx") << Places{{{80, 0}, plain('x')}} << 1 << 0;
        // 0x03 is a heart here and not IRC's colour code, so low bytes have to be turned into
        // their symbols before they reach a cell.
        QTest::newRow("CP437 blocks, boxes and the symbols of the low bytes")
            << QByteArray("\xdb\xb2\xc9\xcd\x03\x7f")
            << Places{{{1, 0}, plain(U'\u2588')}, {{2, 0}, plain(U'\u2593')},
                      {{3, 0}, plain(U'\u2554')}, {{4, 0}, plain(U'\u2550')},
                      {{5, 0}, plain(U'\u2665')}, {{6, 0}, plain(U'\u2302')}}
            << 1 << 0;
        // Neither the sequence nor the letters after 0x1A are read, so column 3 stays cleared.
        QTest::newRow("0x1A ends the art")
            << QByteArray("ab\x1a\x1b[31mcd") << Places{{{2, 0}, plain('b')}, {{3, 0}, plain(' ')}}
            << 1 << 0;
        // The five are ?7h, 53m, 3m, ESC with its parenthesis, and X with three numbers. The B
        // after the parenthesis is laid as a character, which moves d to column 5.
        QTest::newRow("other sequences are skipped and counted")
            << QByteArray("\x1b[?7ha\x1b[53mb\x1b[3mc\x1b(Bd\x1b[1;2;3Xe")
            << Places{{{1, 0}, plain('a')}, {{2, 0}, plain('b')}, {{3, 0}, plain('c')},
                      {{4, 0}, plain('B')}, {{5, 0}, plain('d')}, {{6, 0}, plain('e')}}
            << 1 << 5;
        // Regression: a terminal title's OSC string landed in the art as "0;t" and a bullet.
        QTest::newRow("OSC strings are skipped whole, to BEL or ESC \\")
            << QByteArray("\x1b]0;title\x07"
                          "a\x1b]2;x\x1b\\b")
            << Places{{{1, 0}, plain('a')}, {{2, 0}, plain('b')}, {{3, 0}, plain(' ')}} << 1 << 2;
        // A first number of 1 sets the foreground and 0 the background. The values are those of
        // the 38;2 row above and give the same 16 and 34.
        QTest::newRow("an ANSI editor's 24-bit colour, ESC[1;R;G;Bt and ESC[0;R;G;Bt")
            << QByteArray("\x1b[1;71;0;0t\x1b[0;0;116;116tx")
            << Places{{{1, 0}, coloured('x', 16, 34)}} << 1 << 0;
        // Regression: each UTF-8 block character came in as three code page 437 characters.
        QTest::newRow("UTF-8 art without SAUCE is read as UTF-8")
            << QByteArray("\xe2\x96\x80\xe2\x96\x84!")
            << Places{{{1, 0}, plain(U'\u2580')}, {{2, 0}, plain(U'\u2584')}, {{3, 0}, plain('!')}}
            << 1 << 0;
        // Regression (found by fuzzing): U+009B, a C1 control, went into a cell and came back
        // from IRC text as U+FFFD.
        QTest::newRow("a C1 control in UTF-8 art is code page 437's character of its number")
            << QByteArray("\xe2\x96\x80\xc2\x9b")
            << Places{{{1, 0}, plain(U'\u2580')}, {{2, 0}, plain(U'\u00A2')}} << 1 << 0;
        // The broken sequence counts as skipped, but the byte that broke it is kept and laid as
        // its code page 437 symbol.
        QTest::newRow("a sequence broken by a byte that ends none")
            << QByteArray("\x1b[3\x01x") << Places{{{1, 0}, plain(U'\u263A')}, {{2, 0}, plain('x')}}
            << 1 << 1;
    }

    void sequencesGiveCells() {
        QFETCH(QByteArray, art);
        QFETCH(Places, cells);
        QFETCH(int, rows);
        QFETCH(int, skipped);
        const AnsiDrawing drawing = readAnsi(std::string_view(art.constData(), art.size()));
        QCOMPARE(drawing.width, 80);
        QCOMPARE(drawing.grid.columns(), 80);
        QCOMPARE(drawing.grid.rows(), rows);
        for (const auto& [place, cell] : cells) {
            // The message gives the column and row, since a failure inside the loop would not say
            // which cell was wrong.
            QVERIFY2(drawing.grid(place.x(), place.y()) == cell,
                     qPrintable(QString("%1,%2").arg(place.x()).arg(place.y())));
        }
        QCOMPARE(drawing.report.sequencesSkipped, skipped);
        // No cell may hold a control character, whatever the art contained: written out as IRC
        // text, it would act as a code.
        for (int row = 0; row < drawing.grid.rows(); ++row) {
            for (int col = 1; col <= drawing.grid.columns(); ++col) {
                QVERIFY(drawing.grid(col, row).ch >= 0x20);
            }
        }
    }

    // Regression: an art-pack screen whose viewer wraps as soon as the last column is written
    // came out a row short. SAUCE's count of rows picks the convention that gives it.
    void sauceRowsChooseTheWrap_data() {
        // The art is 80 characters, a line end and z. With a pending wrap the line end leads to
        // row 1, so there are 2 rows; with a wrap at once the cursor is already in row 1 and the
        // line end leads to row 2, so there are 3.
        QTest::addColumn<int>("sauceRows");
        QTest::addColumn<int>("zRow");
        QTest::newRow("no count: a terminal's pending wrap") << 0 << 1;
        QTest::newRow("2 rows: the pending wrap gives them") << 2 << 1;
        QTest::newRow("3 rows: the wrap at once gives them") << 3 << 2;
        QTest::newRow("5 rows: neither does; the terminal's") << 5 << 1;
    }

    void sauceRowsChooseTheWrap() {
        QFETCH(int, sauceRows);
        QFETCH(int, zRow);
        std::string record = sauce(80, 0);
        // Byte 98 is the low byte of SAUCE's 16-bit count of rows for character art, so a small
        // count can be set in this one byte.
        record[98] = static_cast<char>(sauceRows);
        std::string art(80, '=');
        art += "\r\nz\x1a";
        art += record;
        const AnsiDrawing drawing = readAnsi(art);
        QCOMPARE(drawing.sauce.rows, sauceRows);
        QCOMPARE(drawing.grid(1, zRow).ch, U'z');
        // z is in the last row, so the count follows from its row: 2 rows for row 1, 3 for row 2.
        QCOMPARE(drawing.grid.rows(), zRow + 1);
    }

    // SAUCE's font says what the bytes above 0x7F are: ISO-8859-1 for the Amiga's fonts.
    void fontsChooseTheCharacters_data() {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<QByteArray>("art");
        QTest::addColumn<int>("character");
        QTest::newRow("IBM VGA: code page 437") << QByteArray("IBM VGA") << QByteArray("\xe9")
                                               << 0x0398;
        QTest::newRow("Amiga Topaz: ISO-8859-1") << QByteArray("Amiga Topaz 1")
                                                 << QByteArray("\xe9") << 0x00E9;
        // C3 A9 would be one accented letter in UTF-8. A record that names an IBM font settles the
        // question, so C3 alone becomes the first cell, a box-drawing character.
        QTest::newRow("IBM VGA: valid UTF-8 stays code page 437")
            << QByteArray("IBM VGA") << QByteArray("\xc3\xa9") << 0x251C;
    }

    void fontsChooseTheCharacters() {
        QFETCH(QByteArray, font);
        QFETCH(QByteArray, art);
        QFETCH(int, character);
        std::string record = sauce(80, 0);
        // The font's name starts at byte 106 of the record. As many bytes are replaced as are put
        // in, which keeps the record's length and the place of every other field.
        record.replace(106, static_cast<std::size_t>(font.size()), font.toStdString());
        const AnsiDrawing drawing = readAnsi(art.toStdString() + "\x1a" + record);
        QCOMPARE(drawing.sauce.font, font.toStdString());
        QCOMPARE(static_cast<int>(drawing.grid(1, 0).ch), character);
    }

    void sauceRecords_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("ice");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QPoint>("y"); // where the 'y' after the first 100 characters lands

        // The y is the 101st character, so where it lands shows the width used: at 80 it is in
        // column 21 of row 1, at 100 in column 1 of row 1.
        const QByteArray line100 = QByteArray(100, '#') + "y";
        QTest::newRow("no record: 80 columns")
            << line100 << 80 << false << QString() << QPoint(21, 1);
        QTest::newRow("width 100, after 0x1A")
            << line100 + "\x1a" + QByteArray::fromStdString(sauce(100, 0)) << 100 << false
            << QString("Harbour") << QPoint(1, 1);
        // The record has to be found from the end of the file, as no 0x1A marks where the art
        // stops.
        QTest::newRow("width 100, no 0x1A before the record")
            << line100 + QByteArray::fromStdString(sauce(100, 0)) << 100 << false
            << QString("Harbour") << QPoint(1, 1);
        // A width of 0 in the record means that none was given, and the 80 of a file without a
        // record applies.
        QTest::newRow("no width given: 80, iCE colours flagged")
            << line100 + "\x1a" + QByteArray::fromStdString(sauce(0, 1)) << 80 << true
            << QString("Harbour") << QPoint(21, 1);
        // 4000 is cut to 1000, so the 101 characters fit in one row and y stays in row 0.
        QTest::newRow("wider than a drawing: 1000, and said")
            << line100 + "\x1a" + QByteArray::fromStdString(sauce(4000, 0)) << 1000 << false
            << QString("Harbour") << QPoint(101, 0);
    }

    void sauceRecords() {
        QFETCH(QByteArray, file);
        QFETCH(int, width);
        QFETCH(bool, ice);
        QFETCH(QString, title);
        QFETCH(QPoint, y);
        // The size is passed along because a record may hold zero bytes, at which a plain C string
        // would end.
        const AnsiDrawing drawing = readAnsi(std::string_view(file.constData(), file.size()));
        QCOMPARE(drawing.width, width);
        QCOMPARE(drawing.grid.columns(), width);
        QCOMPARE(drawing.sauce.iceColours, ice);
        QCOMPARE(QString::fromStdString(drawing.sauce.title), title);
        // The expected flag is derived from the width, which works while 1000 appears in the table
        // just for the record that was cut.
        QCOMPARE(drawing.report.widthCut, width == 1000);
        QCOMPARE(drawing.grid(y.x(), y.y()).ch, U'y');
        // An empty title stands for the file without a record, which has no author or group to
        // compare.
        if (!title.isEmpty()) {
            QCOMPARE(drawing.sauce.author, std::string("quarn"));
            QCOMPARE(drawing.sauce.group, std::string("team"));
        }
    }

    // iCE colours: blink is the bright background, from the record's flag or the option.
    void blinkIsABrightBackgroundInIceColours() {
        const std::string art = "\x1b[5;41mb\x1a" + sauce(80, 1);
        // With no options given, the record's flag decides: 41 is 5, and blink makes it the bright
        // 4.
        QCOMPARE(readAnsi(art).grid(1, 0), coloured('b', Grey, 4));
        // An option of false wins over the record's flag, so the background is the dark 5 again.
        QCOMPARE(readAnsi(art, AnsiOptions{std::nullopt, false}).grid(1, 0),
                 coloured('b', Grey, 5));
        // There is no record here, so the option alone turns the bright background on.
        QCOMPARE(readAnsi("\x1b[5;41mb", AnsiOptions{40, true}).grid(1, 0), coloured('b', Grey, 4));
    }

    // Far below the largest canvas, writing is counted instead of stored.
    void belowTheLargestCanvas() {
        // Moving the cursor down does not make the grid taller; b and c are past the limit and are
        // not stored, so the row with a is the whole drawing.
        const AnsiDrawing drawing = readAnsi("a\x1b[20000Bbc");
        QCOMPARE(drawing.grid.rows(), 1);
        // The count is 2 for b and c, although both fall in the same row.
        QCOMPARE(drawing.report.rowsCut, 2);
        QVERIFY(QString::fromStdString(drawing.report.summary()).contains("below row 9999"));
    }
};

QTEST_GUILESS_MAIN(TestAnsiReader)
#include "tst_ansireader.moc"
