/*
 * Keeps a list of drawing paths in the settings and shows it as a menu. The settings hold the only
 * copy: each change reads the list, alters it and writes it back, so the static functions need no
 * instance. An event filter on the window adds its file path when its title or modified mark
 * changes. The menu is rebuilt just before it shows, and choosing an entry either opens the file
 * or drops a path that is no longer a file.
 */
#include "ui/recentfiles.h"

#include "ui/mainwindow.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>

namespace quarnasc {
namespace {

constexpr const char* Key = "files/recent";

void keep(const QStringList& names) {
    QSettings().setValue(Key, names);
}

} // namespace

RecentFiles::RecentFiles(Tform1& window, QMenu& menu)
    : QObject(&window), window_(window), menu_(menu) {
    connect(&menu_, &QMenu::aboutToShow, this, &RecentFiles::fill);
    window_.installEventFilter(this);
    fill(); // the menu has its items before it is first opened: its keys reach them
}

QStringList RecentFiles::list() {
    return QSettings().value(Key).toStringList();
}

void RecentFiles::add(const QString& name) {
    const QString path = QFileInfo(name).absoluteFilePath();
    QStringList names = list();
    // Removing the path before putting it in front moves a known file to the top instead of
    // listing it twice; this works because paths are made absolute first.
    names.removeAll(path);
    names.prepend(path);
    while (names.size() > Most) {
        names.removeLast();
    }
    keep(names);
}

bool RecentFiles::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ &&
        (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::ModifiedChange)) {
        const QString file = window_.windowFilePath();
        // Title and modified events also come while the same file is edited; followed_ keeps those
        // from rewriting the settings each time.
        if (!file.isEmpty() && file != followed_) {
            followed_ = file;
            add(file);
        }
    }
    return QObject::eventFilter(watched, event);
}

void RecentFiles::fill() {
    menu_.clear();
    const QStringList names = list();
    int number = 0;
    for (const QString& name : names) {
        ++number;
        // "&1 harbour.txt  (/home/artist/art)": the number's key, the name, then its folder.
        const QFileInfo file(name);
        // The tenth entry gets the key 0 (10 % 10). An ampersand in a name is doubled so that it
        // shows as itself and takes no key. Name and folder go into one arg() call, so a "%3"
        // within a file name is not filled in.
        QAction* item = menu_.addAction(
            QString("&%1 %2  (%3)")
                .arg(number % 10)
                .arg(QString(file.fileName()).replace('&', "&&"),
                     QDir::toNativeSeparators(file.absolutePath()).replace('&', "&&")));
        item->setObjectName(QString("OpenRecent%1").arg(number));
        connect(item, &QAction::triggered, this, [this, name] { choose(name); });
    }
    if (names.isEmpty()) {
        menu_.addAction(tr("(none yet)"))->setEnabled(false);
    }
    menu_.addSeparator();
    QAction* clear = menu_.addAction(tr("&Clear List"));
    clear->setObjectName("ClearRecent1");
    clear->setEnabled(!names.isEmpty());
    connect(clear, &QAction::triggered, this, [] { keep({}); });
}

void RecentFiles::choose(const QString& name) {
    if (!QFileInfo(name).isFile()) {
        QStringList names = list();
        names.removeAll(name);
        keep(names);
        window_.statusBar()->showMessage(
            tr("%1 is no longer there: taken off Open Recent").arg(name));
        return;
    }
    window_.openFile(name);
}

} // namespace quarnasc
