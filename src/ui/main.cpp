// quarnasc: the editor. An optional FILE argument is opened at start-up, as Open would.
#include "ui/mainwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("QuarnAsc");

    QCommandLineParser parser;
    parser.setApplicationDescription("Colour character art for IRC.");
    parser.addHelpOption();
    parser.addPositionalArgument("FILE", "A drawing to open.", "[FILE]");
    parser.process(app);

    quarnasc::Tform1 form1;
    if (const QScreen* screen = QApplication::primaryScreen()) {
        form1.move(screen->availableGeometry().center() - form1.rect().center());
    }
    form1.show();
    if (!parser.positionalArguments().isEmpty()) {
        form1.openFile(parser.positionalArguments().constFirst());
    }
    return QApplication::exec();
}
