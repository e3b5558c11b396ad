// Splitting text into lines: CR, LF, CR LF, the end-of-text byte, and chunk boundaries.
#include "bytes.h"
#include "codetext/lines.h"

#include <QtTest>

using namespace quarnasc;

namespace {

// Latin-1 with an explicit size turns each byte into one character, so control bytes survive and
// can be compared.
QStringList asList(const std::vector<std::string>& lines) {
    QStringList list;
    for (const auto& line : lines) {
        list << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    }
    return list;
}

// The same splitting with the text fed one byte at a time.
class Collector : public LineSink {
  public:
    // The entry is added before any bytes arrive, so an empty line still counts; lineBytes relies
    // on it, since it appends to the last entry.
    void beginLine() override { lines << QString(); }
    void lineBytes(std::string_view bytes) override {
        lines.back() += QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    bool endLine() override { return true; }
    QStringList lines;
};

} // namespace

// Each row of splitLines_data is checked twice, once split whole and once fed byte by byte, and
// both must give the same lines.
class TestLines : public QObject {
    Q_OBJECT

  private slots:
    void splitLines_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("empty text has no line") << QByteArray("") << QStringList{};
        QTest::newRow("last line without a line end") << QByteArray("ABC") << QStringList{"ABC"};
        QTest::newRow("CR LF after the last line adds none")
            << QByteArray("ABC\r\n") << QStringList{"ABC"};
        QTest::newRow("CR LF") << QByteArray("A\r\nB") << QStringList{"A", "B"};
        QTest::newRow("lone CR") << QByteArray("A\rB\r") << QStringList{"A", "B"};
        QTest::newRow("lone LF ends a line") << QByteArray("A\nB\n") << QStringList{"A", "B"};
        QTest::newRow("empty lines with LF") << QByteArray("A\n\nB") << QStringList{"A", "", "B"};
        QTest::newRow("empty lines with CR LF")
            << QByteArray("A\r\n\r\nB") << QStringList{"A", "", "B"};
        // Only CR followed by LF is a pair. Here LF ends "A", CR then ends an empty line, and "B"
        // follows.
        QTest::newRow("LF CR is two line ends")
            << QByteArray("A\n\rB") << QStringList{"A", "", "B"};
        QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{""};
        // The literal is broken after \x1A because a hex escape takes in every hex digit that
        // follows, and A, B and C are hex digits.
        QTest::newRow("end of text first: no line") << QByteArray("\x1A"
                                                                  "ABC")
                                                    << QStringList{};
        // The byte ends the whole text, not just its line, so "C" on the next line is dropped as
        // well.
        QTest::newRow("end of text inside a line") << QByteArray("A\x1A"
                                                                 "B\r\nC")
                                                   << QStringList{"A"};
        QTest::newRow("end of text after a line end") << QByteArray("A\r\n\x1A"
                                                                    "B")
                                                      << QStringList{"A"};
        QTest::newRow("other control bytes stay in the line") << QByteArray("\x02"
                                                                            "A\x03"
                                                                            "4\t\x1F")
                                                              << QStringList{"\x02"
                                                                             "A\x03"
                                                                             "4\t\x1F"};
    }

    void splitLines() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, lines);
        // The namespace is spelled out because inside this class the plain name splitLines means
        // the test slot.
        QCOMPARE(asList(quarnasc::splitLines(text.toStdString())), lines);

        // One splitter serves the whole text, as it must remember a CR from one feed to the next:
        // "A\r\nB" arrives as four chunks and still makes two lines.
        Collector collector;
        LineSplitter splitter;
        for (char c : text) {
            splitter.feed(std::string_view(&c, 1), collector);
        }
        splitter.finish(collector);
        QCOMPARE(collector.lines, lines);
    }

    void atMostMaxLines() {
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(asList(quarnasc::splitLines("A\nB\nC\nD", 2)), (QStringList{"A", "B"}));
        QCOMPARE(asList(quarnasc::splitLines("A\nB", 0)), QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestLines)
#include "tst_lines.moc"
