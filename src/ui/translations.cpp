// Loading the translations at start-up.
#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace quarnasc {

QStringList translationFolders(const QString& programDir) {
    const QDir dir(programDir);
    return {dir.filePath("translations"),
            QDir::cleanPath(dir.filePath("../share/quarnasc/translations"))};
}

bool installTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& folders) {
    // Qt's own words (Cancel, Yes, the file dialog) when Debian's translations are installed.
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    for (const QString& folder : folders) {
        auto* ours = new QTranslator(&app);
        // quarnasc_fr_CA.qm, else quarnasc_fr.qm, for each of the locale's UI languages.
        if (ours->load(locale, "quarnasc", "_", folder)) {
            QCoreApplication::installTranslator(ours);
            return true;
        }
        delete ours;
    }
    return false;
}

} // namespace quarnasc
