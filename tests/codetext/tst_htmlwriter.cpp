// Drawings written as web pages: the rows in the palette's colours, runs that look alike one
// span, text escaped, the theme's paper.
#include "cellwrites.h"
#include "codetext/htmlwriter.h"
#include "placedcells.h"

#include <QtTest>

using namespace quarnasc;

// Each data row lays a few cells in a grid, has writeHtml turn that grid into a page, and compares
// the page's first row with the expected markup.
class TestHtmlWriter : public QObject {
    Q_OBJECT

  private slots:
    void rows_data() {
        QTest::addColumn<PlacedCells>("cells");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("row"); // the first row of the <pre>

        QTest::newRow("Default text is the page's own")
            << PlacedCells{{1, ink('a')}, {2, ink('b')}} << false << "ab";
        QTest::newRow("a run in one look is one span, in the palette's colours")
            << PlacedCells{{1, ink('a', 4, 2)}, {2, ink('b', 4, 2)}, {3, ink('c')}} << false
            << "<span style=\"color: #ff0000; background: #000080\">ab</span>c";
        // Colours go into the style attribute, while bold and underline share one class attribute.
        // Index 52 must give the same #ff0000 that index 4 gives above.
        QTest::newRow("an extended colour, bold and underlined")
            << PlacedCells{{1, Cell{'x', 52, 88, 1, 1}}} << false
            << "<span class=\"b u\" style=\"color: #ff0000; background: #000000\">x</span>";
        QTest::newRow("markup characters are escaped")
            << PlacedCells{{1, ink('<')}, {2, ink('&')}, {3, ink('>')}} << false
            << "&lt;&amp;&gt;";
        // The trailing space has to survive here: its background 0 is white, which shows against
        // black paper.
        QTest::newRow("the dark theme: Default is the page's silver on black, white stays white")
            << PlacedCells{{1, ink('d')}, {2, ink(' ', 1, 0)}} << true
            << "d<span style=\"color: #000000; background: #ffffff\"> </span>";
        // The space has a foreground of its own but the default background, so nothing of it would
        // show and the row stops after "e".
        QTest::newRow("blank cells on the paper end the row")
            << PlacedCells{{1, ink('e', 3)}, {2, ink(' ', 3)}} << false
            << "<span style=\"color: #008000; background: #ffffff\">e</span>";
    }

    void rows() {
        QFETCH(PlacedCells, cells);
        QFETCH(bool, dark);
        QFETCH(QString, row);
        HtmlOptions options;
        options.theme = dark ? ClientTheme::Dark : ClientTheme::Light;
        options.title = "<Harbour>";
        const QString page = QString::fromStdString(writeHtml(gridWithRow(cells), 80, options));
        QVERIFY(page.contains("<title>&lt;Harbour&gt;</title>"));
        // The closing "; }" ties the match to a style rule; in a span's style attribute a quote
        // follows the colour instead.
        QVERIFY(page.contains(dark ? "background: #000000; }" : "background: #ffffff; }"));
        const qsizetype start = page.indexOf("<pre>") + 5;
        // The five characters of the tag are skipped, then the text up to the first line feed is
        // the row.
        QCOMPARE(page.mid(start, page.indexOf('\n', start) - start), row);
        // Every row of the drawing is a line of the <pre>.
        QCOMPARE(page.mid(start, page.indexOf("</pre>") - start).count('\n'), DefaultRows);
    }
};

QTEST_GUILESS_MAIN(TestHtmlWriter)
#include "tst_htmlwriter.moc"
