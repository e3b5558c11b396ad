// TheDraw fonts: files made here, byte by byte, for each type of font (outline, block, colour)
// and the cells their lettering gives; a file with several fonts; and the malformed files a
// reader must refuse.
#include "codetext/ansireader.h"
#include "lettering/fontfiles.h"
#include "lettering/lettering.h"
#include "thedrawfontfile.h"

#include <QtTest>

using namespace quarnasc;

namespace {

// Lettering rows as text, '.' where nothing is drawn.
QStringList shown(const Lettering& lettering) {
    QStringList rows;
    for (int y = 0; y < lettering.height; ++y) {
        QString row;
        for (int x = 0; x < lettering.width; ++x) {
            const char32_t ch = lettering.drawnAt(x, y) ? lettering.at(x, y).ch : U'.';
            row += QString::fromUcs4(&ch, 1);
        }
        rows << row;
    }
    return rows;
}

LetteringFont only(const std::string& file) {
    TheDrawRead read = readTheDrawFonts(file);
    if (read.fonts.size() != 1) {
        qFatal("%s", read.error.c_str());
    }
    return LetteringFont{read.fonts[0].name, std::move(read.fonts[0])};
}

} // namespace

class TestTheDraw : public QObject {
    Q_OBJECT

  private slots:
    void blockFont();
    void outlineFont();
    void colourFontKeepsItsColours();
    void severalFontsInAFile();
    void malformedFilesAreRefused_data();
    void malformedFilesAreRefused();
};

void TestTheDraw::blockFont() {
    // CP437 blocks (0xDB full, 0xDF upper half), a hard space (0xFF) and a cell left clear ('&'),
    // capitals only: small letters take them. Letter spacing 1.
    const LetteringFont font = only(fontFile({fontRecord(
        "BLOCKY", 1, 1, {{'A', {"\xDB\xDF\xDB", "\xDB\xFF\xDB"}}, {'B', {"\xDB&", "\xDB\xDF"}}})}));
    LetteringStyle style;
    style.ink = Cell{Space, 4, 2, 0, 0};
    const Lettering lettering = letter(font, U"aB A", style);
    QCOMPARE(shown(lettering), QStringList({QString::fromUtf8("█▀█ █.     █▀█"),
                                            QString::fromUtf8("█ █ █▀     █ █")}));
    // Written in the current colours; the blank columns between letters and of a space are
    // written as spaces, unless blanks are transparent; the hard space always is.
    QCOMPARE(lettering.at(0, 0), (Cell{U'█', 4, 2, 0, 0}));
    QVERIFY(lettering.drawnAt(3, 0));
    style.transparentBlanks = true;
    style.ink.bg = DefaultColor;
    const Lettering clear = letter(font, U"A A", style);
    QVERIFY(!clear.drawnAt(3, 0));
    QVERIFY(clear.drawnAt(1, 1));
    QCOMPARE(clear.at(1, 1).ch, Space);
}

void TestTheDraw::outlineFont() {
    // The outline's placeholders become box drawing; '@' is the inside, drawn as a space.
    const LetteringFont font =
        only(fontFile({fontRecord("LINES", 0, 0, {{'O', {"CAD", "B@B", "EAF"}}})}));
    const Lettering lettering = letter(font, U"O", LetteringStyle{});
    QCOMPARE(shown(lettering), QStringList({QString::fromUtf8("┌─┐"), QString::fromUtf8("│ │"),
                                            QString::fromUtf8("└─┘")}));
}

void TestTheDraw::colourFontKeepsItsColours() {
    // DOS attribute 0x1E: yellow (14) on blue (1); 0x4F: bright white on red. Through the ANSI
    // import's table: IRC 8 on 2, and 0 on 5.
    const LetteringFont font = only(fontFile(
        {fontRecord("COLOURS", 2, 0, {{'X', {"\xDB\x1E\xDF\x4F", std::string("&\0 \x1E", 4)}}})}));
    LetteringStyle style;
    style.ink = Cell{Space, 9, 9, 1, 0};
    const Lettering lettering = letter(font, U"X", style);
    QCOMPARE(shown(lettering), QStringList({QString::fromUtf8("█▀"), QString::fromUtf8(". ")}));
    QCOMPARE(lettering.at(0, 0), (Cell{U'█', 8, 2, 1, 0}));
    QCOMPARE(lettering.at(1, 0).fg, std::uint8_t{0});
    QCOMPARE(lettering.at(1, 0).bg, std::uint8_t{5});
    QCOMPARE(lettering.at(1, 1), (Cell{Space, 8, 2, 1, 0}));
}

void TestTheDraw::severalFontsInAFile() {
    const std::string file = fontFile(
        {fontRecord("FIRST", 1, 0, {{'A', {"1"}}}), fontRecord("SECOND", 1, 0, {{'A', {"2"}}})});
    const TheDrawRead read = readTheDrawFonts(file);
    QCOMPARE(read.fonts.size(), std::size_t{2});
    QCOMPARE(read.fonts[1].name, std::string("SECOND"));
    QCOMPARE(read.fonts[1].glyph(U'A')->rows[0][0].ch, U'2');
}

void TestTheDraw::malformedFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const std::string good = fontRecord("GOOD", 1, 0, {{'A', {"\xDB\xDB", "\xDB\xDB"}}});
    const auto bytes = [](const std::string& text) {
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    };
    QTest::newRow("not a TheDraw file") << QByteArray("TheDraw") << "not a TheDraw font file";
    QTest::newRow("no font in it") << bytes(fontFile({})) << "holds no font";
    QTest::newRow("a font header cut short")
        << bytes(fontFile({}).substr(0, 20) + good.substr(0, 100)) << "header is cut short";
    std::string wrongMark = good;
    wrongMark[1] = 'x';
    QTest::newRow("no font mark") << bytes(fontFile({wrongMark})) << "font mark";
    std::string wrongType = good;
    wrongType[21] = 7;
    QTest::newRow("an unknown type") << bytes(fontFile({wrongType})) << "unknown type 7";
    QTest::newRow("character data past the file's end")
        << bytes(fontFile({}).substr(0, 20) + good.substr(0, good.size() - 3))
        << "runs past the end of the file";
    std::string farOffset = good;
    farOffset[25 + 2 * ('A' - '!')] = 100;
    QTest::newRow("a character's offset past its font's data")
        << bytes(fontFile({farOffset})) << "lies past the end of its data";
    const std::string tall(70, '\r');
    QTest::newRow("a character of more rows than any TheDraw font's")
        << bytes(fontFile({fontRecord("TALL", 1, 0, {{'A', {tall}}})})) << "more than 64 rows";
    QTest::newRow("a character's row of more than 255 cells")
        << bytes(fontFile({fontRecord("WIDE", 1, 0, {{'A', {std::string(300, 'x')}}})}))
        << "more than 255 cells";
    std::string unended = good;
    unended.back() = '\xDB';
    QTest::newRow("a character without its end")
        << bytes(fontFile({unended}).substr(0, fontFile({unended}).size() - 1)) << "cut short";
}

void TestTheDraw::malformedFilesAreRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const TheDrawRead read = readTheDrawFonts(bytes.toStdString());
    QVERIFY(read.fonts.empty());
    QVERIFY2(QString::fromStdString(read.error).contains(error), read.error.c_str());
}

QTEST_GUILESS_MAIN(TestTheDraw)
#include "tst_thedraw.moc"
