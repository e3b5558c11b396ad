// Whole drawings through text: saving and opening, line rules, the mended reading faults.
#include "bytes.h"
#include "cellwrites.h"
#include "clientview.h"
#include "codetext/drawingreader.h"
#include "codetext/encoder.h"
#include "codetext/encodingtracker.h"
#include "codetext/ircpalette.h"
#include "model/editorstate.h"
#include "placedcells.h"
#include "randomgrid.h"

#include <QtTest>

using namespace quarnasc;

namespace {

QString rowText(const Grid& grid, int row) {
    QString text;
    for (int col = 1; col <= DefaultColumns; ++col) {
        // A reading has a row for each line it read: any row below is blank.
        const char32_t ch = row < grid.rows() ? grid(col, row).ch : Space;
        text += QString::fromUcs4(&ch, 1);
    }
    return text;
}

// text followed by spaces to 80 characters (code points, as cells count them).
QString padded(const QString& text) {
    return text + QString(DefaultColumns - static_cast<int>(text.toUcs4().size()), ' ');
}

std::string numberedLines(int count, const char* lineEnd) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += "line " + std::to_string(i) + lineEnd;
    }
    return text;
}

} // namespace

class TestDrawingIo : public QObject {
    Q_OBJECT

  private slots:
    // The encoding kept from change records is the one a full read of the drawing gives, after
    // every edit: characters Windows-1252 lacks come and go, and runs whose bytes would read as
    // UTF-8 ("Ã©") are made and broken.
    void theTrackedEncodingFollowsEveryChange() {
        static constexpr std::array<char32_t, 7> Characters = {'a',    0xC3,  0xA9, 0xE9,
                                                               0x2588, Space, '5'};
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> pick(0, static_cast<int>(Characters.size()) - 1);
        std::uniform_int_distribution<int> column(1, 12);
        std::uniform_int_distribution<int> row(0, 3);
        EditorState state;
        EncodingTracker tracker;
        tracker.updateAll(state.Grid, state.maxWidth);
        for (int step = 0; step < 3000; ++step) {
            ChangeRecorder record(state);
            if (step % 500 == 499) {
                state.maxWidth = state.maxWidth == DefaultColumns ? 10 : DefaultColumns;
            } else {
                record.set(column(rng), row(rng), Cell{Characters[pick(rng)], 1, 0, 0, 0});
            }
            tracker.update(state.Grid, state.maxWidth, record.finish());
            QCOMPARE(tracker.encoding(EncodingChoice::Automatic),
                     saveEncoding(state.Grid, state.maxWidth, EncodingChoice::Automatic));
        }
    }

    // Text for IRC shows every cell as the saved drawing does, in a client of either theme:
    // the same character, background, bold and underline, and the same foreground wherever one
    // shows. With explicit colours the client's default colours are painted as a light-theme
    // client shows them, so the art looks so in a dark-theme client too (up to each row's last
    // cell that shows), and every line starts with a colour code that carries both colours.
    void textForIrcShowsWhatTheSavedDrawingShows_data() {
        QTest::addColumn<bool>("explicitColours");
        QTest::newRow("explicit colours") << true;
        QTest::newRow("implicit colours") << false;
    }

    void textForIrcShowsWhatTheSavedDrawingShows() {
        QFETCH(bool, explicitColours);
        std::mt19937 rng(1512);
        std::size_t savedBytes = 0;
        std::size_t ircBytes = 0;
        for (int i = 0; i < 200; ++i) {
            const Grid grid = randomReadableGrid(rng, DefaultColumns);
            const std::string saved =
                writeDrawing(grid, DefaultColumns, savedAs(grid, DefaultColumns));
            const std::string irc =
                writeDrawing(grid, DefaultColumns,
                             savedAs(grid, DefaultColumns, EncodeOptions{true, explicitColours}));
            savedBytes += saved.size();
            ircBytes += irc.size();
            const Grid shown = readDrawing(saved);
            const Grid sent = readDrawing(irc);
            for (int row = 0; row <= DefaultLastRow; ++row) {
                // Painted text ends with the row's last cell that shows: beyond it is the
                // client's own background, in any theme.
                int lastShown = explicitColours ? 0 : DefaultColumns;
                for (int col = 1; col <= DefaultColumns && explicitColours; ++col) {
                    const Cell& cell = shown(col, row);
                    if (cell.ch != Space || cell.bg != DefaultColor || cell.underline != 0) {
                        lastShown = col;
                    }
                }
                for (int col = 1; col <= lastShown; ++col) {
                    for (const Client client : {Client::Light, Client::Dark}) {
                        const SeenCell a =
                            seenBy(explicitColours ? Client::Light : client, shown(col, row));
                        const SeenCell b = seenBy(client, sent(col, row));
                        // The message is made only for a cell that differs: made for every
                        // cell, it would cost more than the check.
                        if (!(a == b)) {
                            QFAIL(qPrintable(QString("drawing %1, cell %2,%3: %4 sent as %5")
                                                 .arg(i)
                                                 .arg(col)
                                                 .arg(row)
                                                 .arg(describe(a), describe(b))));
                        }
                    }
                }
            }
            if (explicitColours) {
                for (const std::string& line : splitLines(irc)) {
                    // Toggles may come first; then a code with both colours.
                    const std::size_t code = line.find_first_not_of("\x02\x1f");
                    QVERIFY(code != std::string::npos && line[code] == '\x03');
                    const std::size_t comma = line.find(',', code);
                    QVERIFY(comma != std::string::npos && comma <= code + 3);
                }
            }
        }
        if (!explicitColours) {
            QVERIFY2(ircBytes < savedBytes,
                     qPrintable(QString("%1 >= %2").arg(ircBytes).arg(savedBytes)));
        }
    }

    void randomDrawingsComeBackExactly() {
        std::mt19937 rng(20261215);
        std::uniform_int_distribution<int> widths(MinWidth, DefaultColumns);
        for (int i = 0; i < 300; ++i) {
            const int width = i % 3 == 0 ? DefaultColumns : widths(rng);
            const Grid grid = randomReadableGrid(rng, width);
            const std::string text = writeDrawing(grid, width, savedAs(grid, width));
            const Grid back = readDrawing(text);
            for (int row = 0; row <= DefaultLastRow; ++row) {
                for (int col = 1; col <= DefaultColumns; ++col) {
                    if (!(back(col, row) == grid(col, row))) {
                        QFAIL(
                            qPrintable(QString("drawing %1 (width %2), cell %3,%4: %5 read back "
                                               "as %6; line: %7")
                                           .arg(i)
                                           .arg(width)
                                           .arg(col)
                                           .arg(row)
                                           .arg(describe(grid(col, row)), describe(back(col, row)),
                                                hexOf(*encoderow(grid, width, row, 1, width,
                                                                 savedAs(grid, width))))));
                    }
                }
            }
        }
    }

    void lineEnds_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\nthree\r\n");
        QTest::newRow("LF alone, as on Linux") << QByteArray("one\ntwo\nthree\n");
        QTest::newRow("CR alone") << QByteArray("one\rtwo\rthree");
        QTest::newRow("end of text byte stops reading") << QByteArray("one\r\ntwo\nthree\x1A"
                                                                      "four\r\nfive");
    }

    void lineEnds() {
        QFETCH(QByteArray, text);
        const Grid grid = readDrawing(text.toStdString());
        QCOMPARE(rowText(grid, 0), padded("one"));
        QCOMPARE(rowText(grid, 1), padded("two"));
        QCOMPARE(rowText(grid, 2), padded("three"));
        QCOMPARE(rowText(grid, 3), padded(""));
    }

    // Art from other programs often ends a line on a coloured background; only the line's
    // own characters are laid, so no bar of colour appears after them.
    void nothingIsPaintedPastTheLineEnd() {
        const std::string text = "\x03"
                                 "1,4ABC\r\n\x03"
                                 "0,12\x02\r\n";
        const Grid grid = readDrawing(text);
        QCOMPARE(grid(3, 0), ink('C', 1, 4));
        for (int col = 4; col <= DefaultColumns; ++col) {
            QCOMPARE(grid(col, 0), BlankCell);
        }
        for (int col = 1; col <= DefaultColumns; ++col) {
            QCOMPARE(grid(col, 1), BlankCell);
        }
        QCOMPARE(writeDrawing(grid, DefaultColumns), std::string("\x03"
                                                                 "1,4ABC\x03\r\n"));
    }

    void sixtyLinesFillRowsZeroToFifty() {
        const Grid grid = readDrawing(numberedLines(60, "\r\n"));
        for (int row = 0; row <= DefaultLastRow; ++row) {
            QCOMPARE(rowText(grid, row), padded(QString("line %1").arg(row + 1)));
        }
    }

    void bareCodeTurnsBothColoursOff() {
        const Grid grid = readDrawing("\x03"
                                      "4,5A\x03"
                                      "B");
        QCOMPARE(grid(1, 0), ink('A', 4, 5));
        QCOMPARE(grid(2, 0), ink('B'));
    }

    // Every foreground 0..99 on every background 0..99 (99 the client's default), before
    // digits and commas, which a short code would swallow; limited to the sixteen, each colour
    // comes back as the nearest of those.
    void everyColourPairComesBack_data() {
        QTest::addColumn<bool>("basicColoursOnly");
        QTest::newRow("all 99 colours") << false;
        QTest::newRow("limited to the sixteen") << true;
    }

    void everyColourPairComesBack() {
        QFETCH(bool, basicColoursOnly);
        constexpr int Colours = PaletteSize + 1;
        const std::u32string characters = U"7,x0";
        Grid grid(Colours, Colours);
        for (int row = 0; row < Colours; ++row) {
            for (int col = 1; col <= Colours; ++col) {
                const auto colour = [](int n) {
                    return static_cast<std::uint8_t>(n == PaletteSize ? DefaultColor : n);
                };
                place(grid, col, row,
                      Cell{characters[static_cast<std::size_t>(col + row) % characters.size()],
                           colour(col - 1), colour(row), 0, 0});
            }
        }
        EncodeOptions options = savedAs(grid, Colours);
        options.basicColoursOnly = basicColoursOnly;
        const std::string text = writeDrawing(grid, Colours, options);
        const Grid back = readDrawing(text);
        QCOMPARE(back.rows(), Colours);
        for (int row = 0; row < Colours; ++row) {
            for (int col = 1; col <= Colours; ++col) {
                Cell expected = grid(col, row);
                if (basicColoursOnly) {
                    expected.fg = basicColour(expected.fg);
                    expected.bg = basicColour(expected.bg);
                    QVERIFY(expected.fg < BasicColorCount || expected.fg == DefaultColor);
                }
                if (!(back(col, row) == expected)) {
                    QFAIL(qPrintable(QString("cell %1,%2: %3 read back as %4")
                                         .arg(col)
                                         .arg(row)
                                         .arg(describe(expected), describe(back(col, row)))));
                }
            }
        }
        QCOMPARE(cellsBeyondBasicColours(grid, Colours),
                 std::size_t{Colours * Colours - (BasicColorCount + 1) * (BasicColorCount + 1)});
    }

    void digitAfterAColourCodeComesBack() {
        Grid grid = gridWithRow(
            {{1, ink('5', 4)}, {2, ink('0', 2, 3)}, {3, ink('7', 2, 3)}, {4, ink('1', 12, 9)}});
        QCOMPARE(readDrawing(writeDrawing(grid, DefaultColumns)), grid);
    }

    // Regression: blank rows wrote no line, so every row below a gap moved up on reading.
    void blankRowsKeepTheirPlace() {
        Grid grid;
        place(grid, 1, 0, ink('A'));
        place(grid, 1, 5, ink('B'));
        place(grid, 3, 5, bold(ink(' ', 7))); // a blank cell: its colour and bold are not written
        place(grid, 2, 9, bold(ink(' ')));    // a blank row with a bold space: an empty line
        place(grid, 1, 12, ink('C'));
        place(grid, 1, 40, bold(ink(' '))); // below the last line: nothing
        const std::string text = writeDrawing(grid, DefaultColumns);
        QCOMPARE(text, std::string("A\r\n\r\n\r\n\r\n\r\nB\r\n\r\n\r\n\r\n\r\n\r\n\r\nC\r\n"));
        const Grid back = readDrawing(text);
        QCOMPARE(rowText(back, 0), padded("A"));
        QCOMPARE(rowText(back, 5), padded("B"));
        QCOMPARE(back(3, 5), BlankCell);
        QCOMPARE(rowText(back, 12), padded("C"));
        for (int row : {1, 4, 6, 9, 11, 13, DefaultLastRow}) {
            QCOMPARE(rowText(back, row), padded(""));
        }
    }

    // Files saved before blank rows wrote a line read as they always did.
    void filesWithoutEmptyLinesReadAsBefore() {
        const Grid back = readDrawing("A\r\nB\r\n");
        QCOMPARE(rowText(back, 0), padded("A"));
        QCOMPARE(rowText(back, 1), padded("B"));
        QCOMPARE(writeDrawing(back, DefaultColumns), std::string("A\r\nB\r\n"));
    }

    // Lines below the last row lay nothing; those with something in them are counted.
    void linesBelowTheLastRowAreCounted() {
        Grid grid;
        GridWriter writer(grid);
        DrawingReader reader(writer, DefaultColumns);
        QVERIFY(reader.feed(numberedLines(50, "\n")));
        QCOMPARE(reader.linesLaid(), 50);
        QVERIFY(reader.feed("line 51\nline 52\n\n"));
        QCOMPARE(reader.linesLaid(), 51);
        QVERIFY(reader.feed("line 53\n"));
        reader.finish();
        QCOMPARE(reader.linesLaid(), 51);
        QCOMPARE(rowText(grid, DefaultLastRow), padded("line 51"));
        QCOMPARE(reader.report().rowsBelow, 2);
        QCOMPARE(reader.report().summary(), std::string("2 rows below row 50 not shown"));
    }

    // Counting stops after a bounded stretch, so a huge file is not read to its end.
    void countingBelowTheLastRowStops() {
        Grid grid;
        GridWriter writer(grid);
        DrawingReader reader(writer, DefaultColumns);
        reader.feed(numberedLines(51, "\n"));
        const std::string more = numberedLines(20000, "\n");
        QVERIFY(more.size() > RowsBelowCountingLimit);
        QVERIFY(!reader.feed(more));
        QVERIFY(reader.report().rowsBelowCapped);
        QVERIFY(reader.report().summary().starts_with("more than "));
    }

    void aLongLineInChunksReadsAsAWhole() {
        std::string text;
        for (int i = 0; i < 20000; ++i) {
            text += "\x02\x1F\x03" + std::to_string(i % 23) + "," + std::to_string(i % 17);
        }
        text += "tail\r\nnext";
        const Grid whole = readDrawing(text);
        for (std::size_t chunkSize : {1u, 7u, 4096u}) {
            Grid grid;
            GridWriter writer(grid);
            DrawingReader reader(writer, DefaultColumns);
            for (std::size_t at = 0; at < text.size(); at += chunkSize) {
                reader.feed(std::string_view(text).substr(at, chunkSize));
            }
            reader.finish();
            QVERIFY(grid == whole);
        }
        QCOMPARE(rowText(whole, 0), padded("tail"));
        QCOMPARE(rowText(whole, 1), padded("next"));
    }

    // Text that is valid UTF-8 holding something besides ASCII reads as UTF-8; anything else
    // as Windows-1252. The first two rows show how it was read.
    void encodingIsDecidedPerText_data() {
        QTest::addColumn<QString>("text"); // hex
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("rows");
        QTest::newRow("ASCII only") << "41 42 0D 0A 43" << false << "AB|C";
        QTest::newRow("UTF-8 block art")
            << "E2 96 80 E2 96 84 0D 0A E2 96 88 41" << true << "▀▄|█A";
        QTest::newRow("a byte-order mark is dropped") << "EF BB BF 41 0D 0A 42" << true << "A|B";
        QTest::newRow("a byte that starts no UTF-8 sequence") << "E9 41" << false << "éA|";
        QTest::newRow("UTF-8 broken on a later line") << "E2 96 80 0D 0A E9" << false << "â–€|é";
        QTest::newRow("a sequence cut by a line end") << "E2 96 0D 0A 80 41" << false << "â–|€A";
        QTest::newRow("what follows the end-of-text byte is not judged")
            << "E2 96 80 1A E9 E9" << true << "▀|";
        QTest::newRow("an overlong form is not UTF-8") << "C0 AF" << false << "À¯|";
        QTest::newRow("an encoded surrogate is not UTF-8") << "ED A0 80" << false << "í €|";
        QTest::newRow("past U+10FFFF is not UTF-8") << "F4 90 80 80" << false << "ô€€|";
        QTest::newRow("four bytes: an emoji") << "F0 9F 98 80 41" << true << "😀A|";
    }

    void encodingIsDecidedPerText() {
        QFETCH(QString, text);
        QFETCH(bool, utf8);
        QFETCH(QString, rows);
        EncodingDetectingReader reader;
        reader.feed(bytesFromHex(text.toLatin1().constData()));
        reader.finish();
        QCOMPARE(reader.encoding() == TextEncoding::Utf8, utf8);
        const QStringList expected = rows.split('|');
        QCOMPARE(rowText(reader.grid(), 0), padded(expected[0]));
        QCOMPARE(rowText(reader.grid(), 1), padded(expected[1]));
    }

    // Regression: a U+FEFF in the first cell was written as the file's first bytes, which Open
    // takes for a byte-order mark: the row came back shifted left.
    void aByteOrderMarkCharacterInTheFirstCellComesBack() {
        const Grid grid = gridWithRow({{1, ink(U'\uFEFF')}, {2, ink('A', 4)}}, 0);
        const std::string text = writeDrawing(grid, DefaultColumns, savedAs(grid, DefaultColumns));
        QCOMPARE(readDrawing(text), grid);
        // Elsewhere it is written as it is.
        const Grid lower = gridWithRow({{1, ink(U'\uFEFF')}}, 1);
        QCOMPARE(readDrawing(writeDrawing(lower, DefaultColumns, savedAs(lower, DefaultColumns))),
                 lower);
    }

    // Block art in UTF-8 reads one cell per character and saves back byte for byte.
    void utf8ArtComesBackByteForByte() {
        // As Save writes it: a line ends with the codes of its first blank cell.
        const std::string art = "\x03"
                                "4,1▀▄█\x03"
                                "8░▒▓\x03\r\n\r\n ─│┌┐\x02└┘\x02\r\n";
        const Grid grid = readDrawing(art);
        QCOMPARE(rowText(grid, 0), padded("▀▄█░▒▓"));
        QCOMPARE(grid(4, 0), ink(U'\u2591', 8, 1));
        QCOMPARE(rowText(grid, 2), padded(" ─│┌┐└┘"));
        QCOMPARE(saveEncoding(grid, DefaultColumns, EncodingChoice::Automatic), TextEncoding::Utf8);
        QCOMPARE(writeDrawing(grid, DefaultColumns, savedAs(grid, DefaultColumns)), art);
    }

    // Every character of Windows-1252 keeps its byte: the whole upper half, read and saved.
    void windows1252ArtComesBackByteForByte() {
        std::string art;
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            art += static_cast<char>(byte);
            if (byte % 64 == 63) {
                art += "\r\n";
            }
        }
        const Grid grid = readDrawing(art);
        QCOMPARE(grid(1, 0).ch, U'\u20AC');
        QCOMPARE(saveEncoding(grid, DefaultColumns, EncodingChoice::Automatic),
                 TextEncoding::Windows1252);
        QCOMPARE(hexOf(writeDrawing(grid, DefaultColumns)), hexOf(art));
    }

    // Regression: such a byte went out as a C1 control (C2 81) once the drawing saved as UTF-8,
    // and so did Copy, which writes UTF-8.
    void anUndefinedWindows1252ByteIsNoControlInUtf8() {
        Grid grid = readDrawing(std::string("\x81"));
        GridWriter(grid).set(2, 0, Cell{0x2580, DefaultColor, DefaultColor, 0, 0});
        QCOMPARE(hexOf(writeDrawing(grid, DefaultColumns, savedAs(grid, DefaultColumns))),
                 hexOf(std::string("\xEF\xBF\xBD\xE2\x96\x80\r\n")));
    }

    void readerLaysFromAGivenRowAndColumn() {
        Grid grid;
        GridWriter writer(grid);
        writer.set(1, 49, ink('k'));
        DrawingReader reader(writer, 40, 49, 5);
        reader.feed("AB\r\nCD\r\nEF");
        reader.finish();
        QCOMPARE(reader.linesLaid(), 2);
        QCOMPARE(rowText(grid, 49), padded("k   AB"));
        QCOMPARE(rowText(grid, 50), padded("CD"));
    }
};

QTEST_GUILESS_MAIN(TestDrawingIo)
#include "tst_drawingio.moc"
