// quarnasc: the editor. It takes no command-line arguments.
#include "ui/mainwindow.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("QuarnAsc");

    quarnasc::Tform1 form1;
    if (const QScreen* screen = QApplication::primaryScreen()) {
        form1.move(screen->availableGeometry().center() - form1.rect().center());
    }
    form1.show();
    return QApplication::exec();
}
