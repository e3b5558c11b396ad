// The desktop behind the file commands: Qt's file dialogs and message boxes, and files on the
// disk. Tests put an environment of their own in its place.
#include "ui/filecommands.h"

#include "ui/ansiexportdialog.h"

#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QSaveFile>

namespace quarnasc {
namespace {

// The one open dialog and both save dialogs for text come through here, differing in object name,
// mode and title. It blocks until the dialog closes and gives a null string when nothing was
// chosen, so an empty result means the user backed out.
QString askForFile(QWidget* parent, const char* name, const QString& remembered, bool save,
                   const QString& title = {}) {
    // A dialog of its own each time: one kept and shown again keeps state of its last use,
    // such as an open completion list that takes the next key.
    QFileDialog dialog(parent);
    dialog.setObjectName(name);
    if (!title.isEmpty()) {
        dialog.setWindowTitle(title);
    }
    // AnyFile accepts a typed name that does not exist yet, for opening as well as saving, so the
    // returned path may name no file.
    dialog.setFileMode(QFileDialog::AnyFile);
    // "*" is every file, with an extension or without.
    dialog.setNameFilters(
        {FileCommands::tr("Text files (*.txt)"), FileCommands::tr("All files (*)")});
    // The suffix is added only to a name typed without one: "art" becomes "art.txt", while
    // "art.asc" stays. Opening leaves it unset, so a file without an extension can still be named.
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("txt");
    }
    dialog.selectFile(remembered);
    // The emptiness check guards constFirst below, which must not be called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString DesktopFiles::chooseOpenFile(QWidget* parent, const QString& remembered) {
    return askForFile(parent, "OpenDialog1", remembered, false);
}

QString DesktopFiles::chooseSaveFile(QWidget* parent, const QString& remembered) {
    return askForFile(parent, "SaveDialog1", remembered, true);
}

QString DesktopFiles::chooseIrcFile(QWidget* parent, const QString& proposed) {
    return askForFile(parent, "SaveForIrcDialog1", proposed, true,
                      FileCommands::tr("Save for IRC"));
}

void DesktopFiles::showError(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, "QuarnAsc", message);
}

void DesktopFiles::showWarning(QWidget* parent, const QString& message) {
    // The static call in showError gives no access to its box; one built here can be given an
    // object name before it is shown.
    QMessageBox box(QMessageBox::Warning, "QuarnAsc", message, QMessageBox::Ok, parent);
    box.setObjectName("OpenedInPartBox");
    box.exec();
}

FileEnvironment::Answer DesktopFiles::askToSaveChanges(QWidget* parent, const QString& name) {
    QMessageBox box(QMessageBox::Warning, "QuarnAsc",
                    FileCommands::tr("Save changes to %1?").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName("SaveChangesBox");
    // Enter saves, while Escape or closing the box counts as Cancel, so neither discards the
    // changes.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    // Whatever is not plainly Save or Discard ends as Cancel, the answer that loses nothing.
    default:
        return Answer::Cancel;
    }
}

QString DesktopFiles::chooseAnsiFile(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setObjectName("ImportDialog1");
    dialog.setWindowTitle(FileCommands::tr("Import ANSI"));
    // Unlike askForFile, only a file that exists can be accepted, as an import has nothing to read
    // otherwise.
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Both cases are listed because name filters can be case-sensitive, depending on the platform;
    // other spellings remain reachable through the second filter.
    dialog.setNameFilters(
        {FileCommands::tr("ANSI art (*.ans *.ANS)"), FileCommands::tr("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString DesktopFiles::chooseImageFile(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setObjectName("ImportImageDialog1");
    dialog.setWindowTitle(FileCommands::tr("Import Image"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    QStringList patterns;
    // The patterns come from the image formats Qt can read at run time, plugins included, so the
    // filter follows the installation. Formats png and jpg give "*.png *.jpg", joined by the
    // spaces that a filter needs between its patterns.
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        patterns << "*." + QString::fromLatin1(format);
    }
    dialog.setNameFilters({FileCommands::tr("Pictures (%1)").arg(patterns.join(' ')),
                           FileCommands::tr("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString DesktopFiles::chooseExportFile(QWidget* parent, const QString& title, const QString& filter,
                                       const QString& suffix, const QString& proposed) {
    // Here proposed goes in as the constructor's directory argument, not through selectFile as in
    // askForFile.
    QFileDialog dialog(parent, title, proposed);
    dialog.setObjectName("ExportDialog1");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilters({filter, FileCommands::tr("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

// options is both input and output: it fills the dialog and is overwritten only on acceptance.
// After false it still holds what the caller passed.
bool DesktopFiles::askAnsiExport(QWidget* parent, AnsiWriteOptions& options,
                                 std::optional<char32_t> lacking) {
    AnsiExportDialog dialog(parent, options, lacking);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    options = dialog.options();
    return true;
}

// The file is only named here, not opened, so a missing or unreadable one shows up when the
// caller, who owns the device, opens it.
std::unique_ptr<QIODevice> DesktopFiles::fileToRead(const QString& name) {
    return std::make_unique<QFile>(name);
}

bool DesktopFiles::writeLine(QSaveFile& file, const QByteArray& line, QString& error) {
    // A failed write returns -1 and a partial one a smaller count, so one comparison catches both;
    // an empty line passes as 0 equals 0. error is set only on failure.
    if (file.write(line) == line.size()) {
        return true;
    }
    error = file.errorString();
    return false;
}

// Writes are buffered, so an error such as a full disk may surface only here, after writeLine has
// returned true. Flushing does not finish the save: commit, which puts the file in place, is left
// to the caller.
bool DesktopFiles::flush(QSaveFile& file, QString& error) {
    if (file.flush()) {
        return true;
    }
    error = file.errorString();
    return false;
}

} // namespace quarnasc
