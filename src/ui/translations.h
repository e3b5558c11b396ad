// The window's words in the user's language: the program's translation and Qt's own (its
// dialogs' buttons), chosen by the system locale. The help file's text is English.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace quarnasc {

// Where the program's translations (quarnasc_LANGUAGE.qm) are looked for: a "translations"
// folder beside the executable (a build), then the installed data folder.
QStringList translationFolders(const QString& programDir);

// Installs into app the program's translation for locale from the first of folders that has one,
// and Qt's own for it; English (the source text) where none is found. Whether the program's was
// found.
bool installTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& folders);

} // namespace quarnasc
