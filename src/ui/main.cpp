// quarnasc: the editor. An optional FILE argument is opened at start-up, as Open would, unless a
// drawing autosave kept is recovered instead. The zoom and the window's size and place are kept
// between runs.
#include "ui/autosave.h"
#include "ui/characterlists.h"
#include "ui/drawingfacts.h"
#include "ui/drawingview.h"
#include "ui/filenames.h"
#include "ui/mainwindow.h"
#include "ui/senddialog.h"
#include "ui/translations.h"
#include "ui/windowcommands.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

namespace {

// The command line: --help, --version and the drawing to open.
void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QCoreApplication::translate("Main", "Colour character art for IRC."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("FILE", QCoreApplication::translate("Main", "A drawing to open."),
                                 "[FILE]");
}

// Whether the arguments ask only to be told something (--help, --version): answered without a
// display, before any window system is needed. Qt's own options (-style, -platform...) go to the
// application as ever.
bool onlyAsksToBeTold(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--") {
            return false;
        }
        if (arg == "-h" || arg == "-?" || arg == "--help" || arg == "--help-all" || arg == "-v" ||
            arg == "--version") {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (onlyAsksToBeTold(argc, argv)) {
        // Prints what was asked, or the error and usage, and exits.
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName("quarnasc");
        QCoreApplication::setApplicationVersion(QUARNASC_VERSION);
        QCommandLineParser parser;
        describeOptions(parser);
        parser.process(core);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("QuarnAsc");
    QApplication::setOrganizationName("QuarnAsc");
    QApplication::setApplicationVersion(QUARNASC_VERSION);
    quarnasc::installTranslations(app, QLocale::system(),
                                  quarnasc::translationFolders(QApplication::applicationDirPath()));

    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app);

    quarnasc::Tform1 form1;
    QSettings settings;
    if (!form1.restoreGeometry(settings.value("window/geometry").toByteArray())) {
        if (const QScreen* screen = QApplication::primaryScreen()) {
            // Never larger than the screen leaves room for.
            const QRect room = screen->availableGeometry();
            form1.resize(form1.size().boundedTo(room.size() - (form1.frameSize() - form1.size())));
            form1.move(room.center() - form1.rect().center());
        }
    }
    form1.show();
    form1.view().setZoom(quarnasc::Zoom::fromPercent(settings.value("view/zoom", 100).toInt()));
    form1.setTheme(settings.value("view/theme").toString() == "dark"
                       ? quarnasc::ClientTheme::Dark
                       : quarnasc::ClientTheme::Light);
    form1.setPalette(settings.value("view/palette").toString() == "irc"
                         ? quarnasc::PaletteChoice::IrcClients
                         : quarnasc::PaletteChoice::Classic);
    // Rows are marked by the budget a server will give the nick and channel Send to IRC last
    // used, estimated; without them, by the budget set.
    form1.facts().setLineBudget(quarnasc::SendSettings::load(settings).estimatedBudget().value_or(
        settings.value("irc/lineBudget", 400).toUInt()));
    // The undo history's memory budget, in MiB (Edit > History Memory...).
    form1.document().setHistoryBudget(
        static_cast<std::size_t>(settings.value("history/budgetMiB", 512).toULongLong()) << 20);
    form1.characters().setFavourites(
        quarnasc::favouritesFromText(settings.value("characters/favourites").toString()));
    form1.characters().setRecent(
        quarnasc::charactersFromText(settings.value("characters/recent").toString()));
    quarnasc::Autosave autosave(form1.document(), form1.files(),
                                quarnasc::Autosave::defaultFolder(), &form1);
    autosave.setInterval(settings.value("autosave/seconds", 30).toInt());
    // What editors that did not close left unsaved: the first one recovered takes this window,
    // the others wait for a later start.
    bool recovered = false;
    for (const auto& copy : quarnasc::Autosave::leftBehind(quarnasc::Autosave::defaultFolder())) {
        if (recovered) {
            break;
        }
        QMessageBox ask(QMessageBox::Warning,
                        QCoreApplication::translate("Main", "Recover Drawing"),
                        QCoreApplication::translate("Main", "QuarnAsc closed without saving %1. "
                                                            "Autosave kept a copy of it from %2.")
                            .arg(copy.drawingFile.isEmpty()
                                     ? QCoreApplication::translate("Main", "a new drawing")
                                     : QFileInfo(copy.drawingFile).fileName())
                            .arg(QLocale().toString(copy.written, QLocale::ShortFormat)),
                        QMessageBox::NoButton, &form1);
        ask.setObjectName("RecoverBox");
        QPushButton* recover =
            ask.addButton(QCoreApplication::translate("Main", "&Recover"), QMessageBox::AcceptRole);
        QPushButton* discard = ask.addButton(QCoreApplication::translate("Main", "&Discard"),
                                             QMessageBox::DestructiveRole);
        ask.addButton(QCoreApplication::translate("Main", "&Later"), QMessageBox::RejectRole);
        ask.setDefaultButton(recover);
        ask.exec();
        if (ask.clickedButton() == recover &&
            form1.commands().exchange.recover(copy.copy, copy.drawingFile)) {
            recovered = true;
            quarnasc::Autosave::remove(copy);
        } else if (ask.clickedButton() == discard) {
            quarnasc::Autosave::remove(copy);
        }
    }
    if (!recovered && !parser.positionalArguments().isEmpty()) {
        form1.openFile(quarnasc::fileArgument(argc, argv));
    }
    const int status = QApplication::exec();
    // A clean exit: the drawing was saved or its changes were let go.
    autosave.discard();
    settings.setValue("autosave/seconds", autosave.interval());
    settings.setValue("window/geometry", form1.saveGeometry());
    settings.setValue("view/zoom", form1.view().zoom().percent());
    settings.setValue("view/theme",
                      form1.state().theme == quarnasc::ClientTheme::Dark ? "dark" : "light");
    settings.setValue("view/palette",
                      form1.palette() == quarnasc::PaletteChoice::IrcClients ? "irc" : "classic");
    settings.setValue("irc/lineBudget", static_cast<unsigned>(form1.facts().lineBudget()));
    settings.setValue("history/budgetMiB",
                      static_cast<qulonglong>(form1.document().history().budget() >> 20));
    const quarnasc::Favourites& favourites = form1.characters().favourites();
    settings.setValue("characters/favourites",
                      quarnasc::charactersToText({favourites.begin(), favourites.end()}));
    settings.setValue("characters/recent", quarnasc::charactersToText(form1.characters().recent()));
    return status;
}
