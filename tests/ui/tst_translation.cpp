// The window in another language: a translation compiled from the tests' own .ts, loaded as the
// editor loads the system locale's, changes the words it translates and leaves the rest English;
// the build's template lists the window's strings for translators.
#include "ui/mainwindow.h"
#include "ui/recolourdialog.h"
#include "ui/translations.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QtTest>

using namespace quarnasc;

class TestTranslation : public QObject {
    Q_OBJECT

  private slots:
    void aTranslationChangesTheWordsItHas() {
        QVERIFY(!installTranslations(*QCoreApplication::instance(), QLocale(QLocale::German),
                                     {TEST_TRANSLATIONS}));
        QVERIFY(installTranslations(*QCoreApplication::instance(),
                                    QLocale(QLocale::French, QLocale::Canada),
                                    {TEST_TRANSLATIONS}));
        Tform1 form;
        QCOMPARE(form.findChild<QMenu*>("File1")->title(), QString("&Fichier"));
        QCOMPARE(form.findChild<QAction*>("BrushTool1")->text(), QString("&Pinceau"));
        // What the translation does not have stays as written.
        QCOMPARE(form.findChild<QMenu*>("Edit1")->title(), QString("&Edit"));
        QCOMPARE(form.findChild<QAction*>("LineTool1")->text(), QString("&Line"));
    }

    // The template holds the strings of the menus, the tools and the dialogs, each where it is.
    void theTemplateListsTheWindowsStrings_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::newRow("a menu") << "MainMenu"
                                << "Save for &amp;IRC...";
        QTest::newRow("a tool's tip") << "Tool"
                                      << "drag an ellipse; Shift makes a circle";
        QTest::newRow("a dialog's title") << "quarnasc::RecolourDialog"
                                          << "Recolour Selection";
    }
    void theTemplateListsTheWindowsStrings() {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFile file(TRANSLATION_TEMPLATE);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const qsizetype at = text.indexOf("<name>" + context + "</name>");
        QVERIFY2(at >= 0, qPrintable(context));
        const qsizetype end = text.indexOf("</context>", at);
        QVERIFY2(text.indexOf("<source>" + source + "</source>", at) < end &&
                     text.indexOf("<source>" + source + "</source>", at) > at,
                 qPrintable(source));
    }
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
