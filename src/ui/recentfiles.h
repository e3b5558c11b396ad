// File > Open Recent: the last ten drawings opened or saved, newest first, kept in the settings
// (files/recent). A file that is no longer there is taken off the list when chosen, and said.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

namespace quarnasc {

class Tform1;

class RecentFiles : public QObject {
    Q_DECLARE_TR_FUNCTIONS(RecentFiles)

  public:
    static constexpr int Most = 10;

    // Fills menu each time it opens; follows the window's file (its window file path) as it
    // opens and saves drawings.
    RecentFiles(Tform1& window, QMenu& menu);

    // The list as kept, newest first.
    static QStringList list();
    // name goes to the top of the list (once, and at most Most kept).
    static void add(const QString& name);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fill();
    void choose(const QString& name);

    Tform1& window_;
    QMenu& menu_;
    QString followed_; // the window's file last added
};

} // namespace quarnasc
