// The row encoder: codes before characters, the blank tail, the trim, and digits after codes.
#include "bytes.h"
#include "cellwrites.h"
#include "codetext/drawingreader.h"
#include "codetext/encoder.h"
#include "placedcells.h"

#include <QtTest>

using namespace quarnasc;

namespace {

// Both ends are included, so 42 to 45 gives four cells; a `from` above `to` gives none. The
// foreground is fixed at 1, which is why the expected code for background 3 reads 1,3.
PlacedCells spacesOnBackground(int from, int to, std::uint8_t bg) {
    PlacedCells cells;
    for (int col = from; col <= to; ++col) {
        cells.push_back({col, ink(' ', 1, bg)});
    }
    return cells;
}

// Taking `a` by value makes the copy that is extended, so neither operand changes. The result
// keeps list order, not column order: joining 41 and 60 with 42 to 45 leaves 60 in the middle.
PlacedCells operator+(PlacedCells a, const PlacedCells& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// Qt Test pairs each slot with the slot of the same name plus `_data` and runs it once per row
// declared there. Slots without such a partner run once.
class TestEncoder : public QObject {
    Q_OBJECT

  private slots:
    // The values streamed into a row must follow the order and types of these columns, because
    // `encoderow()` fetches them by name and type. Where `hasLine` is false the `line` text is not
    // compared.
    void encoderow_data() {
        QTest::addColumn<PlacedCells>("cells");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("hasLine");
        QTest::addColumn<QString>("line"); // hex

        // Traced: 03 34 sets colour 4 for A, 02 turns bold on for B and off again before the
        // space, and 03 31 2C 32 gives the space 1 on 2. The last 03 ends the colour because
        // columns 4 to 80 are blank.
        const PlacedCells codesAndToggles = {
            {1, ink('A', 4)}, {2, bold(ink('B', 4))}, {3, ink(' ', 1, 2)}};
        QTest::newRow("colour codes, bold toggled on and off, a trailing bare code")
            << codesAndToggles << 80 << 1 << 80 << true << "03 34 41 02 42 02 03 31 2C 32 20 03";
        QTest::newRow("blank row gives no line") << PlacedCells{} << 80 << 1 << 80 << false << "";
        // Neither bold nor a foreground shows on a space, so such cells count as blank as long as
        // the background is Default and there is no underline.
        QTest::newRow("bold spaces in Default, whatever their foreground, give no line")
            << PlacedCells{{1, bold(ink(' '))}, {5, bold(ink(' ', 7))}} << 80 << 1 << 80 << false
            << "";
        // Regression: an underlined space at the end of a row was dropped, and a row of only
        // an underlined space wrote nothing.
        QTest::newRow("an underlined trailing space is written")
            << PlacedCells{{1, ink('A')}, {2, underlined(ink(' '))}} << 80 << 1 << 80 << true
            << "41 1F 20 1F";
        // The two plain spaces in columns 1 and 2 must stay, or the underlined cell would move
        // left from column 3.
        QTest::newRow("a row of only an underlined space is written")
            << PlacedCells{{3, underlined(ink(' '))}} << 80 << 1 << 80 << true << "20 20 1F 20 1F";
        // Background 0 is a colour of its own and not the same as Default, so this space counts as
        // content and is not trimmed.
        QTest::newRow("a trailing space on explicit white is written")
            << PlacedCells{{1, ink('A')}, {2, ink(' ', 1, 0)}} << 80 << 1 << 80 << true
            << "41 03 31 2C 30 20 03";
        // With `first` at 5 and `last` at 4 there is no column to write, even though the row has
        // an A.
        QTest::newRow("empty range gives no line")
            << PlacedCells{{1, ink('A')}} << 80 << 5 << 4 << false << "";
        // The cell fills the last column of the width, so no blank tail follows and no closing 03
        // is written.
        QTest::newRow("coloured space in column 80 keeps the spaces before it")
            << PlacedCells{{80, ink(' ', 1, 5)}} << 80 << 1 << 80 << true
            << QString("20 ").repeated(79) + "03 31 2C 35 20";
        QTest::newRow("last character coloured, then blank cells: ends in a bare code")
            << PlacedCells{{1, ink('X', 4)}} << 80 << 1 << 80 << true << "03 34 58 03";
        // With the default options a space keeps its own foreground, so colour 5 is written
        // although it does not show. The rows for `encoderowForIrc()` expect the opposite.
        QTest::newRow("blank cells inside a row are spaces with their codes")
            << PlacedCells{{1, ink('A')}, {2, ink(' ', 5)}, {3, ink('B')}} << 80 << 1 << 80 << true
            << "41 03 35 20 03 42";
        // The byte is not the code point: U+20AC becomes 80, while U+00E9 happens to be E9.
        QTest::newRow("Windows-1252 characters are written as their bytes")
            << PlacedCells{{1, ink(U'\u00E9')}, {2, ink(U'\u20AC')}} << 80 << 1 << 80 << true
            << "E9 80";
        // The line starts at column 41 without padding for columns 1 to 40. Columns 42 to 45 are
        // trimmed even though Y stands further right, since Y is outside the range.
        QTest::newRow("range: trailing plain spaces are trimmed")
            << PlacedCells{{41, ink('X')}, {60, ink('Y')}} << 80 << 41 << 45 << true << "58";
        // `+` binds tighter than `<<`, so the two lists are joined before the row receives them.
        // No closing 03 is expected: Y in column 60 means the blank tail of the row has not begun
        // at column 45.
        QTest::newRow("range: spaces on a coloured background are kept")
            << PlacedCells{{41, ink('X')}, {60, ink('Y')}} + spacesOnBackground(42, 45, 3) << 80
            << 41 << 45 << true << "58 03 31 2C 33 20 20 20 20";
        // Z in column 12 keeps column 3 out of the blank tail, so the code for its foreground 6 is
        // written. The space itself still falls to the trim at the end of the range, which leaves
        // 03 36 as the last bytes.
        QTest::newRow("range: blank tail judged to the width, not the range end")
            << PlacedCells{{1, ink('A')}, {3, ink(' ', 6)}, {12, ink('Z')}} << 80 << 1 << 3 << true
            << "41 20 03 36";
        QTest::newRow("narrowed width: tail ends at the width")
            << PlacedCells{{1, ink('A')}} << 10 << 1 << 10 << true << "41";

        // A digit written right after a colour code would be read as the code's second
        // digit: the cell would be lost and the rest of the row would shift left.
        QTest::newRow("swallowed digit: one-digit foreground alone gets a leading zero")
            << PlacedCells{{1, ink('5', 4)}} << 80 << 1 << 80 << true << "03 30 34 35 03";
        // Without the zero, 4,2 followed by 5 would read as background 25. The foreground needs no
        // padding because the comma ends it.
        QTest::newRow("swallowed digit: one-digit background gets a leading zero")
            << PlacedCells{{1, ink('5', 4, 2)}} << 80 << 1 << 80 << true << "03 34 2C 30 32 35 03";
        // Here the wrong reading would be background 30, so 3 is written as 03.
        QTest::newRow("swallowed digit: background 3 before a 0")
            << PlacedCells{{1, ink('A')}, {2, ink('0', 1, 3)}} << 80 << 1 << 80 << true
            << "41 03 31 2C 30 33 30 03";
        // A colour number has at most two digits, so a reader stops after 12 and takes the 5 as
        // text.
        QTest::newRow("swallowed digit: two-digit background needs nothing")
            << PlacedCells{{1, ink('5', 4, 12)}} << 80 << 1 << 80 << true << "03 34 2C 31 32 35 03";
        // Both cells share colour 4, so no code stands between them and the digit follows the A.
        QTest::newRow("swallowed digit: a digit after a character needs nothing")
            << PlacedCells{{1, ink('A', 4)}, {2, ink('5', 4)}} << 80 << 1 << 80 << true
            << "03 34 41 35 03";
        QTest::newRow("swallowed digit: a letter after a code needs nothing")
            << PlacedCells{{1, ink('A', 4)}} << 80 << 1 << 80 << true << "03 34 41 03";
        // The bold code 02 separates the digit from any colour number.
        QTest::newRow("swallowed digit: a digit after a bold code needs nothing")
            << PlacedCells{{1, ink('A', 4)}, {2, bold(ink('7', 4))}} << 80 << 1 << 80 << true
            << "03 34 41 02 37 02 03";
        // A bare 03 followed by 5 would read as colour 5. The reset 0F takes no number, so the
        // digit after it stays text.
        QTest::newRow("swallowed digit: back to Default before a digit is the reset code")
            << PlacedCells{{1, ink('A', 4)}, {2, ink('5')}} << 80 << 1 << 80 << true
            << "03 34 41 0F 35";
        // 0F clears bold and underline along with the colours, so 02 1F must be written again
        // before the 5. At the end only those two are switched off, since the colour is already
        // Default.
        QTest::newRow("swallowed digit: after the reset code bold and underline come back")
            << PlacedCells{{1, bold(underlined(ink('A', 4, 2)))}, {2, bold(underlined(ink('5')))}}
            << 80 << 1 << 80 << true << "02 1F 03 34 2C 32 41 0F 02 1F 35 02 1F";
        // Regression: a bare colour code before ",5" (WeeChat and HexChat read background 5).
        QTest::newRow("swallowed comma: back to Default before a comma and a digit is the reset")
            << PlacedCells{{1, ink('A', 4, 2)}, {2, ink(',')}, {3, ink('5')}} << 80 << 1 << 80
            << true << "03 34 2C 32 41 0F 2C 35";

        // The foreground alone is written when the background stays.
        QTest::newRow("compact: two-digit foreground alone before a digit")
            << PlacedCells{{1, ink('5', 12)}} << 80 << 1 << 80 << true << "03 31 32 35 03";
        // 03 34 followed by ",5" would read as 4 on 5. Writing 4,99 fills the background number,
        // so the next comma is text.
        QTest::newRow("compact: a comma after the code gets the full code, 99 for Default")
            << PlacedCells{{1, ink(',', 4)}, {2, ink('5', 4)}} << 80 << 1 << 80 << true
            << "03 34 2C 39 39 2C 35 03";
        // The background has to be written here anyway. It stays one digit, as a comma and not a
        // digit comes next.
        QTest::newRow("compact: a comma after a two-digit foreground gets the full code")
            << PlacedCells{{1, ink(',', 11, 0)}, {2, ink('9', 11, 0)}} << 80 << 1 << 80 << true
            << "03 31 31 2C 30 2C 39 03";
        // A colour code cannot give a background alone, so the unchanged foreground 4 is repeated
        // before the new 3.
        QTest::newRow("compact: a new background needs both numbers")
            << PlacedCells{{1, ink('a', 4, 2)}, {2, ink('b', 4, 3)}} << 80 << 1 << 80 << true
            << "03 34 2C 32 61 03 34 2C 33 62 03";
        // A code with one number leaves the background as it is, so 03 39 changes 4 to 9 and keeps
        // 2.
        QTest::newRow("compact: the foreground alone on a kept background")
            << PlacedCells{{1, ink('a', 4, 2)}, {2, ink('b', 9, 2)}} << 80 << 1 << 80 << true
            << "03 34 2C 32 61 03 39 62 03";

        // The extended colours 16..98 as their two-digit numbers, by the same rules.
        QTest::newRow("extended: a digit after a two-digit extended foreground needs nothing")
            << PlacedCells{{1, ink('7', 52)}} << 80 << 1 << 80 << true << "03 35 32 37 03";
        QTest::newRow("extended: a comma after the code gets the full code")
            << PlacedCells{{1, ink(',', 40, 88)}} << 80 << 1 << 80 << true
            << "03 34 30 2C 38 38 2C 03";
        QTest::newRow("extended: the foreground alone on a kept extended background")
            << PlacedCells{{1, ink('a', 16, 98)}, {2, ink('b', 3, 98)}} << 80 << 1 << 80 << true
            << "03 31 36 2C 39 38 61 03 33 62 03";
        // The one-digit padding rule also holds when the background shrinks from two digits: 5
        // before a 0 would read as 50, so it becomes 05.
        QTest::newRow("extended: a one-digit background after an extended one, before a digit")
            << PlacedCells{{1, ink('a', 16, 98)}, {2, ink('0', 16, 5)}} << 80 << 1 << 80 << true
            << "03 31 36 2C 39 38 61 03 31 36 2C 30 35 30 03";

        // Back to the client's default colours: a bare code, never 99 where it does.
        QTest::newRow("default: background back to Default, the foreground kept")
            << PlacedCells{{1, ink('a', 4, 2)}, {2, ink('b', 4)}} << 80 << 1 << 80 << true
            << "03 34 2C 32 61 03 03 34 62 03";
        QTest::newRow("default: both back to Default before a comma is the reset")
            << PlacedCells{{1, ink('a', 4, 2)}, {2, ink(',')}} << 80 << 1 << 80 << true
            << "03 34 2C 32 61 0F 2C";
        // A bare 03 would drop background 2 as well, so Default text has to be named by number
        // here.
        QTest::newRow("default: Default text on a kept background is 99")
            << PlacedCells{{1, ink('a', 4, 2)}, {2, ink('b', DefaultColor, 2)}} << 80 << 1 << 80
            << true << "03 34 2C 32 61 03 39 39 62 03";
        QTest::newRow("default: Default text on a new background")
            << PlacedCells{{1, ink('a', 4, 2)}, {2, ink('b', DefaultColor, 3)}} << 80 << 1 << 80
            << true << "03 34 2C 32 61 03 39 39 2C 33 62 03";
        // Regression: reversed Default was saved as white on black, which a dark client shows
        // differently from the reverse of its own colours.
        constexpr std::uint8_t Swapped = SwappedDefaultColor;
        // With both sides swapped, 16 alone is enough and no colour number is written. It is a
        // toggle, so a second 16 must come before the plain b.
        QTest::newRow("reverse: Default reversed is Default under reverse")
            << PlacedCells{{1, ink('a', Swapped, Swapped)}, {2, ink('b')}} << 80 << 1 << 80
            << true << "16 61 16 62";
        // Reverse exchanges the two sides, so the numbers are written the other way round. For a,
        // background 4 is written as foreground 4; for b, foreground 4 becomes the background in
        // 99,4.
        QTest::newRow("reverse: a colour under reverse keeps Default on the other side")
            << PlacedCells{{1, ink('a', Swapped, 4)}, {2, ink('b', 4, Swapped)}} << 80 << 1 << 80
            << true << "16 03 34 61 03 39 39 2C 34 62 16 03";
        // The order matters: 0F also ends reverse, so 16 has to follow it. Written before the
        // reset, it would be cancelled and the 5 would show unreversed.
        QTest::newRow("reverse: a reset before a digit switches reverse off, then on again")
            << PlacedCells{{1, ink('a', 4)}, {2, ink('5', Swapped, Swapped)}} << 80 << 1 << 80
            << true << "03 34 61 0F 16 35 16";
        // Reverse swaps both sides at once, so it cannot show a swap on one side only. The swapped
        // side then gets a fixed colour: 0 as the foreground of a, 1 as the background of b.
        QTest::newRow("reverse: Default with its swap, which no reverse shows, is the light look")
            << PlacedCells{{1, ink('a', Swapped, DefaultColor)}, {2, ink('b', DefaultColor, Swapped)}}
            << 80 << 1 << 80 << true << "03 30 61 03 39 39 2C 31 62 03";
    }

    // These rows run at width 3 over columns 1 to 3, so a line with fewer characters has a blank
    // tail. The two flags become the second and third fields of `EncodeOptions`; the first is true
    // throughout.
    void encoderowForIrc_data() {
        QTest::addColumn<PlacedCells>("cells");
        QTest::addColumn<bool>("explicitColours");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("line"); // hex
        // The space keeps background 2, so its foreground 9 would cost two codes and change
        // nothing visible. It is written as a bare 20 and colour 4 carries on to the b.
        QTest::newRow("a space's foreground is dropped where no code is needed")
            << PlacedCells{{1, ink('a', 4, 2)}, {2, ink(' ', 9, 2)}, {3, ink('b', 4, 2)}} << false
            << false << "03 34 2C 32 61 20 62";
        // The new background needs a code with both numbers. Using 7 from the b instead of 9 lets
        // this one code serve both cells.
        QTest::newRow("a new background takes the next character's foreground")
            << PlacedCells{{1, ink('a', 4, 2)}, {2, ink(' ', 9, 3)}, {3, ink('b', 7, 3)}} << false
            << false << "03 34 2C 32 61 03 37 2C 33 20 62";
        // Nothing is written after the last character that shows.
        QTest::newRow("an underlined space keeps its foreground")
            << PlacedCells{{1, ink('a', 4, 2)}, {2, underlined(ink(' ', 9, 2))}} << false << false
            << "03 34 2C 32 61 1F 03 39 20";
        // Column 3 is blank, yet no closing 03 follows the b, unlike in the rows of `encoderow()`.
        QTest::newRow("Default left to the client")
            << PlacedCells{{1, ink('a')}, {2, ink('b', 4)}} << false << false << "61 03 34 62";
        // Default is replaced by 1,0 and the row is filled with spaces to width 3, so the
        // background is painted in columns 2 and 3 too.
        QTest::newRow("painted: Default as black on white in the light theme")
            << PlacedCells{{1, ink('a')}} << true << false << "03 31 2C 30 61 20 20";
        // Only the foreground changes at b, so background 1 stays in force and also covers the
        // final space without a new code.
        QTest::newRow("painted: Default as silver on black in the dark theme")
            << PlacedCells{{1, ink('a')}, {2, ink('b', 4)}} << true << true
            << "03 31 35 2C 31 61 03 34 62 20";
        // The a keeps its own 1,0, but the blank cells after it are Default and turn to background
        // 1. That change needs both numbers, so foreground 1 is repeated.
        QTest::newRow("painted: explicit white stays white in the dark theme")
            << PlacedCells{{1, ink('a', 1, 0)}} << true << true << "03 31 2C 30 61 03 31 2C 31 20 20";
        // The space takes 12 from the 5 in place of its own 9, so one code is enough. Background 0
        // needs no padding, because the space stands between the code and the digit.
        QTest::newRow("painted: a first space takes the first character's colour")
            << PlacedCells{{1, ink(' ', 9)}, {2, ink('5', 12, 0)}} << true << false
            << "03 31 32 2C 30 20 35 20";
        QTest::newRow("painted: a blank row is painted to the width")
            << PlacedCells{} << true << true << "03 31 35 2C 31 20 20 20";
    }

    // Painted, the rows read in a dark client as the window shows them in the light theme: each
    // row down to the last drawn one, blank ones too, is the drawing's width of explicit colours.
    void paintedRowsReadTheSameInADarkClient() {
        // Content stands in rows 1 and 3 only, so rows 0 and 2 test that blank rows above the last
        // drawn one are painted as well.
        Grid grid;
        place(grid, 3, 1, ink('A', 4));
        place(grid, 1, 3, ink(' ', 1, 2));
        // The drawing goes through the writer and back through the reader, so the checks below
        // depend on both.
        const Grid read = readDrawing(writeDrawing(grid, 6, EncodeOptions{true, true}));
        for (int row = 0; row <= 3; ++row) {
            for (int col = 1; col <= 6; ++col) {
                // The two sides use different themes on purpose. A cell left as Default would
                // follow the client's theme and differ, so they agree only if explicit colours
                // were written.
                QVERIFY2(shownBackground(read(col, row).bg, ClientTheme::Dark) ==
                             shownBackground(grid(col, row).bg, ClientTheme::Light),
                         qPrintable(QString("column %1, row %2").arg(col).arg(row)));
            }
        }
        QCOMPARE(read(3, 1).ch, U'A');
        QCOMPARE(shownForeground(read(3, 1).fg, ClientTheme::Dark), 4);
        // Nothing is written below the last drawn row.
        QCOMPARE(read(1, 4).bg, DefaultColor);
    }

    void encoderowForIrc() {
        QFETCH(PlacedCells, cells);
        QFETCH(bool, explicitColours);
        QFETCH(bool, dark);
        QFETCH(QString, line);
        // The qualified name is needed: inside this class a plain `encoderow` would find the test
        // slot and not the library function.
        const auto encoded = quarnasc::encoderow(
            gridWithRow(cells, 7), 3, 7, 1, 3,
            EncodeOptions{true, explicitColours, dark ? ClientTheme::Dark : ClientTheme::Light});
        // QVERIFY leaves the slot on failure, so the dereference below is reached only with a
        // value.
        QVERIFY(encoded.has_value());
        QCOMPARE(hexOf(*encoded), line);
    }

    void encoderow() {
        QFETCH(PlacedCells, cells);
        QFETCH(int, maxWidth);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, hasLine);
        QFETCH(QString, line);
        const auto encoded = quarnasc::encoderow(gridWithRow(cells, 7), maxWidth, 7, first, last);
        // A mismatch returns here, so when `hasLine` is true the optional holds a value by the
        // time it is dereferenced.
        QCOMPARE(encoded.has_value(), hasLine);
        if (hasLine) {
            QCOMPARE(hexOf(*encoded), line);
        }
    }

    void writeDrawingWritesEveryRowDownToTheLastWithContent() {
        Grid grid;
        place(grid, 1, 0, ink('A'));
        place(grid, 2, 3, ink('B', 2));
        place(grid, 80, 50, ink('C'));
        // Appended: GCC 12 warns falsely (-Warray-bounds) on "literal" + std::string.
        std::string expected = "A\r\n\r\n\r\n";
        // Row 3: one space for column 1, then B in colour 2, then a closing code for the blank
        // rest of the row.
        expected += bytesFromHex("20 03 32 42 03");
        expected += "\r\n";
        // Rows 4 to 49 are blank and add 46 bare line ends, which keep row 50 in its place.
        for (int row = 4; row < 50; ++row) {
            expected += "\r\n";
        }
        // C stands in column 80, so 79 spaces come before it. The last row gets a line end like
        // the others.
        expected.append(79, ' ');
        expected += "C\r\n";
        QCOMPARE(hexOf(writeDrawing(grid, 80)), hexOf(expected));
    }

    // Characters in UTF-8; codes and the trimmed tail are the same as in Windows-1252.
    void utf8WritesEachCharacterWhole() {
        // The characters take three, two and four bytes in UTF-8 but one cell each, so columns
        // must be counted in cells and not in bytes.
        const Grid grid = gridWithRow({{1, ink(U'\u2580', 4)},
                                       {2, ink(U'\u00E9')},
                                       {3, ink(U'\U0001F600')},
                                       {4, ink(' ', 1, 2)}});
        EncodeOptions options;
        options.encoding = TextEncoding::Utf8;
        // The é is in Default, so a bare 03 comes before its C3 A9. The emoji follows without a
        // code because its colours are the same.
        QCOMPARE(hexOf(*quarnasc::encoderow(grid, 80, 0, 1, 80, options)),
                 QString("03 34 E2 96 80 03 C3 A9 F0 9F 98 80 03 31 2C 32 20 03"));
    }

    // The enum values travel as int and are cast back in the test. `choice` is what the user asks
    // for, `encoding` the result expected from `saveEncoding()`.
    void saveChoosesTheEncodingThatHoldsTheDrawing_data() {
        QTest::addColumn<PlacedCells>("cells");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("encoding");
        const auto automatic = static_cast<int>(EncodingChoice::Automatic);
        const auto utf8 = static_cast<int>(TextEncoding::Utf8);
        const auto windows1252 = static_cast<int>(TextEncoding::Windows1252);
        // The bytes are 80 and FF, and neither can start a UTF-8 sequence, so the file cannot be
        // mistaken for UTF-8.
        QTest::newRow("Windows-1252 characters only")
            << PlacedCells{{1, ink(U'\u20AC')}, {2, ink(U'\u00FF')}} << 80 << automatic
            << windows1252;
        QTest::newRow("a block character")
            << PlacedCells{{80, ink(U'\u2588')}} << 80 << automatic << utf8;
        // Only cells within the width count: at width 79 the block in column 80 has no say, while
        // the row above has it inside width 80.
        QTest::newRow("a block character hidden beyond the width")
            << PlacedCells{{80, ink(U'\u2588')}} << 79 << automatic << windows1252;
        // Regression: "Ã©" saved as Windows-1252 is C3 A9, which opens as the UTF-8 "é".
        QTest::newRow("Windows-1252 bytes that would open as UTF-8")
            << PlacedCells{{1, ink(U'\u00C3')}, {2, ink(U'\u00A9')}} << 80 << automatic << utf8;
        // Regression: the colour code written between them breaks the UTF-8 sequence, so their
        // Windows-1252 bytes do not open as UTF-8.
        QTest::newRow("the same characters in two colours")
            << PlacedCells{{1, ink(U'\u00C3', 1)}, {2, ink(U'\u00A9', 4)}} << 80 << automatic
            << windows1252;
        // The blank column 2 puts a 20 between C3 and A9. C3 needs its continuation byte directly
        // after it, so the bytes are not valid UTF-8.
        QTest::newRow("the same characters apart")
            << PlacedCells{{1, ink(U'\u00C3')}, {3, ink(U'\u00A9')}} << 80 << automatic
            << windows1252;
        // Automatic would have no need of UTF-8 for a plain A, so this shows that the forced
        // choice wins.
        QTest::newRow("UTF-8 forced")
            << PlacedCells{{1, ink('A')}} << 80 << static_cast<int>(EncodingChoice::Utf8) << utf8;
        // U+2588 has no Windows-1252 byte, yet the forced choice is returned as it is.
        QTest::newRow("Windows-1252 forced")
            << PlacedCells{{1, ink(U'\u2588')}} << 80
            << static_cast<int>(EncodingChoice::Windows1252) << windows1252;
    }

    void saveChoosesTheEncodingThatHoldsTheDrawing() {
        QFETCH(PlacedCells, cells);
        QFETCH(int, maxWidth);
        QFETCH(int, choice);
        QFETCH(int, encoding);
        // The cells are put in row 30, so the result also depends on rows below the first being
        // examined.
        QCOMPARE(static_cast<int>(saveEncoding(gridWithRow(cells, 30), maxWidth,
                                               static_cast<EncodingChoice>(choice))),
                 encoding);
    }

    // A grid without content has no last row, so not even a single line end is written.
    void writeDrawingOfNothingIsEmpty() { QCOMPARE(writeDrawing(Grid{}, 80), std::string()); }
};

// This main creates a QCoreApplication, so the tests run without a display. The moc include after
// it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestEncoder)
#include "tst_encoder.moc"
