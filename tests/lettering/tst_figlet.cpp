// FIGlet lettering against FIGlet itself, the reference implementation of its fonts: every font
// Debian's figlet package installs, and small fonts of our own whose characters call on each
// smushing rule, kerning, full width and right-to-left setting, each laid out for a table of
// texts and widths and compared character for character with what `figlet` prints. And the
// fonts a reader must refuse.
#include "lettering/figletlayout.h"
#include "lettering/fontfiles.h"
#include "model/unicode.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace quarnasc;

namespace {

std::string utf8(const std::vector<std::u32string>& rows) {
    std::string out;
    for (const std::u32string& row : rows) {
        for (const char32_t c : row) {
            appendUtf8(out, c);
        }
        out += '\n';
    }
    return out;
}

std::u32string latin1(const QByteArray& text) {
    std::u32string out;
    for (const char c : text) {
        out.push_back(static_cast<unsigned char>(c));
    }
    return out;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFiglet : public QObject {
    Q_OBJECT

  private slots:
    void sameAsFiglet_data();
    void sameAsFiglet();
    void spacingChosenByTheUser_data();
    void spacingChosenByTheUser();
    void codeTaggedCharacters();
    void badFontsAreRefused_data();
    void badFontsAreRefused();
    void oversizedFileIsRefusedUnread();
};

void TestFiglet::sameAsFiglet_data() {
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("text");

    QStringList fonts;
    for (const QFileInfo& font : QDir("/usr/share/figlet").entryInfoList({"*.flf"}, QDir::Files)) {
        fonts << font.filePath();
    }
    QVERIFY2(!fonts.isEmpty(), "Debian's figlet package is not installed (scripts/setup.sh)");
    for (const QFileInfo& font :
         QDir(QFINDTESTDATA("fonts")).entryInfoList({"*.flf"}, QDir::Files)) {
        fonts << font.filePath();
    }
    struct Case {
        const char* name;
        int width;
        const char* text;
    };
    const Case cases[] = {
        {"a word", 80, "Hello"},
        {"capitals", 200, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"small letters", 200, "abcdefghijklmnopqrstuvwxyz"},
        {"digits", 80, "0123456789"},
        {"punctuation", 200, "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"},
        {"spaces between and around words", 80, " a  b   c  "},
        {"a line longer than the width", 40, "The quick brown fox jumps over the lazy dog"},
        {"a word longer than the width", 12, "Unbreakable"},
        {"rule pairs", 120, "H_|H/\\H[]H{}(H)<>H\\/H><H|_H"},
        {"narrow characters", 80, "iiHiH.i"},
        {"lines of the text", 80, "ab\ncd"},
        {"German letters", 80, "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"},
    };
    for (const QString& font : fonts) {
        const FigletRead read = readFigletFont(fileBytes(font).toStdString());
        QVERIFY2(read.font.has_value(), read.error.c_str());
        for (const Case& c : cases) {
            const std::u32string text = latin1(c.text);
            // FIGlet drops the characters beyond ASCII that a font's characters are drawn with
            // (bubble's, digital's and term's German letters) where it cannot print them; they
            // are not compared. Nor are spaces at the ends of a line in a right-to-left font of
            // ours, where FIGlet reads past its strings (it prints bytes of its memory).
            const bool unprintable = std::any_of(text.begin(), text.end(), [&](char32_t ch) {
                const FigletGlyph& glyph = read.font->glyph(ch);
                return std::any_of(glyph.begin(), glyph.end(), [](const std::u32string& row) {
                    return std::any_of(row.begin(), row.end(),
                                       [](char32_t code) { return code > 127; });
                });
            });
            const bool outsideFiglet = read.font->rightToLeft && text.front() == U' ' &&
                                       font.contains(QFINDTESTDATA("fonts"));
            if (unprintable || outsideFiglet) {
                continue;
            }
            QTest::addRow("%s, %s", qPrintable(QFileInfo(font).completeBaseName()), c.name)
                << font << c.width << QByteArray(c.text);
        }
    }
}

void TestFiglet::sameAsFiglet() {
    QFETCH(QString, font);
    QFETCH(int, width);
    QFETCH(QByteArray, text);
    const QString figlet = QStandardPaths::findExecutable("figlet");
    QVERIFY2(!figlet.isEmpty(), "figlet is not installed (scripts/setup.sh)");
    QProcess process;
    // The text goes to FIGlet in UTF-8 (-C utf8), so that it reads the German letters as such.
    process.start(figlet, {"-C", "utf8", "-f", font, "-w", QString::number(width), "--",
                           QString::fromLatin1(text)});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray printed = process.readAllStandardOutput();

    const FigletRead read = readFigletFont(fileBytes(font).toStdString());
    QVERIFY2(read.font.has_value(), read.error.c_str());
    FigletOptions options;
    options.width = width;
    const std::string ours = utf8(figletRows(*read.font, latin1(text), options));
    // FIGlet prints the fonts' Latin-1 characters as it reads them.
    QCOMPARE(QByteArray::fromStdString(ours), QString::fromLatin1(printed).toUtf8());
}

void TestFiglet::spacingChosenByTheUser_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("spacing");
    QTest::newRow("full width (-W)") << "-W" << static_cast<int>(Spacing::FullWidth);
    QTest::newRow("kerning (-k)") << "-k" << static_cast<int>(Spacing::Kerning);
    QTest::newRow("smushing (-S)") << "-S" << static_cast<int>(Spacing::Smushing);
}

void TestFiglet::spacingChosenByTheUser() {
    QFETCH(QString, option);
    QFETCH(int, spacing);
    const QString text = "Hey (you) /\\ H_|";
    for (const QString& font :
         {QString("/usr/share/figlet/standard.flf"), QFINDTESTDATA("fonts/kerning.flf"),
          QFINDTESTDATA("fonts/fullwidth.flf")}) {
        QProcess process;
        process.start("figlet", {option, "-f", font, "-w", "100", "--", text});
        QVERIFY(process.waitForFinished(10000));
        const FigletRead read = readFigletFont(fileBytes(font).toStdString());
        QVERIFY(read.font.has_value());
        FigletOptions options;
        options.width = 100;
        options.spacing = static_cast<Spacing>(spacing);
        QCOMPARE(QByteArray::fromStdString(
                     utf8(figletRows(*read.font, latin1(text.toLatin1()), options))),
                 process.readAllStandardOutput());
    }
}

void TestFiglet::codeTaggedCharacters() {
    const FigletRead read =
        readFigletFont(fileBytes(QFINDTESTDATA("fonts/rules.flf")).toStdString());
    QVERIFY(read.font.has_value());
    FigletOptions options;
    options.spacing = Spacing::FullWidth;
    // A character given by its code (in hex), one given twice (the later wins), and one the
    // font lacks (nothing, as FIGlet does without a character 0).
    const auto rows = figletRows(*read.font, U"\u263A\u00A9\u4E00", options);
    QCOMPARE(QByteArray::fromStdString(utf8(rows)), QByteArray(":-)(C)\n:-)(C)\n:-)(C)\n"));
}

void TestFiglet::badFontsAreRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const QByteArray good = fileBytes(QFINDTESTDATA("fonts/rules.flf"));
    QVERIFY(!good.isEmpty());
    const qsizetype tagged = good.indexOf("0x263A");
    QTest::newRow("not a font") << QByteArray("hello\n") << "not a FIGlet font";
    QTest::newRow("a zipped font") << QByteArray("PK\x03\x04rest", 8) << "compressed";
    QTest::newRow("header cut short") << QByteArray("flf2a") << "header line is cut short";
    QTest::newRow("header without its numbers") << QByteArray("flf2a$ 3 2\n") << "lacks";
    QTest::newRow("height of zero") << QByteArray("flf2a$ 0 0 8 -1 0\n") << "height 0";
    QTest::newRow("a huge height") << QByteArray("flf2a$ 99999999 0 8 -1 0\n") << "height";
    QTest::newRow("comment longer than the file")
        << QByteArray("flf2a$ 3 2 8 -1 50\nonly one line\n") << "ends in its comment";
    QTest::newRow("truncated in the ASCII characters")
        << good.left(good.size() / 3) << "ends in character";
    QByteArray taller = good;
    taller.replace(0, 8, "flf2a$ 4");
    QTest::newRow("a header that says more rows than the characters have")
        << taller << "ends in character";
    QByteArray shorter = good;
    shorter.replace(0, 8, "flf2a$ 2");
    QTest::newRow("a header that says fewer rows than the characters have")
        << shorter << "should give a character code";
    QTest::newRow("a code-tagged character past the file's end")
        << good.left(tagged + 12) << "ends in character";
}

void TestFiglet::badFontsAreRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const FigletRead read = readFigletFont(bytes.toStdString());
    QVERIFY(!read.font.has_value());
    QVERIFY2(QString::fromStdString(read.error).contains(error), read.error.c_str());
}

void TestFiglet::oversizedFileIsRefusedUnread() {
    // A 100 MB file (sparse: nothing is written) is refused by its size before anything is read.
    QTemporaryDir dir;
    QFile big(dir.filePath("big.flf"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.write("flf2a$ 3 2 8 -1 0\n") > 0);
    QVERIFY(big.resize(100 * 1000 * 1000));
    big.close();
    const FontLoad load = loadFontFile(big.fileName().toStdString());
    QVERIFY(!load.font.has_value());
    QVERIFY2(QString::fromStdString(load.error).contains("larger than 16 MiB"), load.error.c_str());
}

QTEST_GUILESS_MAIN(TestFiglet)
#include "tst_figlet.moc"
