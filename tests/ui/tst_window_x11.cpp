// The real editor on an X server: its window grabbed from the screen, and art moved through
// the real X clipboard with xclip, keys and clicks sent with xdotool. Run under xvfb-run.
#include "cellwrites.h"
#include "codetext/ansireader.h"
#include "codetext/drawingreader.h"
#include "files.h"
#include "imageart/imagereading.h"
#include "irc/artrows.h"
#include "irc/protocol.h"
#include "ircservers.h"
#include "lettering/fontfiles.h"
#include "sauce.h"
#include "thedrawfontfile.h"
#include "tools/shapes.h"
#include "x11screen.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "editorexecutable.h"

#include <optional>

using namespace quarnasc;

namespace {

// The editor's drawing font, measured here as the editor measures it.
QFontMetrics drawingMetrics() {
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(13);
    return QFontMetrics(font);
}

int lineHeight() {
    return drawingMetrics().height();
}

int charWidth() {
    return drawingMetrics().averageCharWidth();
}

// Runs a helper program to its end; returns its standard output.
QByteArray run(const QString& program, const QStringList& args, const QByteArray& input = {}) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted()) {
        qFatal("cannot start %s", qPrintable(program));
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        qFatal("%s %s failed: %s", qPrintable(program), qPrintable(args.join(' ')),
               process.readAllStandardError().constData());
    }
    return process.readAllStandardOutput();
}

// Whether xdotool finds a window whose title matches the pattern.
bool windowShown(const QString& titlePattern) {
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--name", titlePattern});
    return search.waitForFinished(5000) && search.exitCode() == 0 &&
           !search.readAllStandardOutput().trimmed().isEmpty();
}

// How many menus of the editor are open: its visible windows besides the main one (menus are
// windows of their own under X).
int menusShown() {
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--classname", "^quarnasc$"});
    if (!search.waitForFinished(5000)) {
        return -1;
    }
    const QByteArray found = search.readAllStandardOutput().trimmed();
    return found.isEmpty() ? -1 : static_cast<int>(found.count('\n'));
}

// Keys as xdotool names them, sent to whichever window has the focus.
void keys(const QStringList& names) {
    run("xdotool", QStringList{"key", "--delay", "80"} + names);
}

void type(const QString& text) {
    run("xdotool", {"type", "--delay", "80", text});
}

// Rows of black cells, as IRC text, on the X clipboard.
void putBlackArtOnTheClipboard(int columns, int rows) {
    const QByteArray row = "\x03"
                           "0,1" +
                           QByteArray(columns, ' ') + "\r\n";
    run("xclip", {"-selection", "clipboard", "-i"}, row.repeated(rows));
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The editor started as a user starts it, and where its window shows on the screen.
class RunningEditor {
  public:
    // Settings go to config (a fresh folder of the editor's own unless given), never to the
    // user's.
    explicit RunningEditor(const QStringList& args = {}, const QString& config = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config.isEmpty() ? config_.path() : config);
        // Autosave's copies stay beside the settings, never in the user's state folder.
        environment.insert("XDG_STATE_HOME", config.isEmpty() ? config_.path() : config);
        process_.setProcessEnvironment(environment);
        process_.start(QStringLiteral(EDITOR_EXECUTABLE), args);
        QScreen* screen = QGuiApplication::primaryScreen();
        for (int attempt = 0; attempt < 100 && !swatch; ++attempt) {
            QTest::qWait(100);
            shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            swatch = findPalette(shot, &swatchWidth);
        }
        if (swatch) {
            origin = findDrawingOrigin(shot, *swatch, lineHeight());
        }
        const QString saveTo = qEnvironmentVariable("QUARNASC_SCREENSHOT");
        if (!saveTo.isEmpty()) {
            shot.save(saveTo);
        }
    }
    ~RunningEditor() {
        process_.kill();
        process_.waitForFinished();
    }

    // Gives the editor's window the keyboard, as a click on its title would.
    void activate() {
        const QByteArray found =
            run("xdotool", {"search", "--sync", "--name", "Quarn Ascii Art Editor"}).trimmed();
        run("xdotool", {"windowactivate", "--sync", found.split('\n').first()});
    }
    bool running() const { return process_.state() == QProcess::Running; }
    QString window() {
        return QString::fromLatin1(
            run("xdotool", {"search", "--sync", "--name", "Quarn Ascii Art Editor"})
                .trimmed()
                .split('\n')
                .first());
    }
    bool waitForExit() { return process_.waitForFinished(10000); }
    // The centre of palette swatch index (0..15, 16 the Default one) on the screen.
    QPoint swatchCentre(int index) const {
        return *swatch + QPoint(index * swatchWidth + swatchWidth / 2, 8);
    }
    // A click on the swatch: button 1 picks the foreground, 3 the background.
    void clickSwatch(int index, int button = 1) const {
        const QPoint at = swatchCentre(index);
        run("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()),
                        "click", QString::number(button)});
    }

    QImage shot;
    std::optional<QPoint> swatch;
    int swatchWidth = 36; // as found: the swatches share the window's width
    std::optional<QPoint> origin;

  private:
    QTemporaryDir config_;
    QProcess process_;
};

// Pointer gestures on the drawing of a running editor, and the drawing its file holds.
struct DrawingOnScreen {
    QPoint origin; // the top-left corner of cell (1, 0) on the screen
    QString path;  // the file the editor has open

    QPoint centre(CellPoint cell) const {
        return origin + QPoint((cell.col - 1) * charWidth() + charWidth() / 2,
                               cell.row * lineHeight() + lineHeight() / 2);
    }
    // xdotool's words for moving the pointer to the cell's centre.
    QStringList pointTo(CellPoint cell) const {
        const QPoint p = centre(cell);
        return {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())};
    }
    void drag(CellPoint a, CellPoint b, bool control = false) const {
        const QStringList down = control ? QStringList{"keydown", "ctrl"} : QStringList{};
        const QStringList up = control ? QStringList{"keyup", "ctrl"} : QStringList{};
        run("xdotool", pointTo(a) + down + QStringList{"mousedown", "1"} + pointTo(b) +
                           QStringList{"mouseup", "1"} + up);
    }
    void click(CellPoint cell) const { run("xdotool", pointTo(cell) + QStringList{"click", "1"}); }
    Grid saved() const {
        const QByteArray text = contents(path);
        return readDrawing(std::string_view(text.constData(), text.size()));
    }
    // Ctrl+S, and the file holds grid; then Ctrl+Z and Ctrl+S, and it holds undone again.
    bool saveThenUndo(const Grid& grid, const Grid& undone) const {
        keys({"ctrl+s"});
        if (!savedBecomes(grid)) {
            return false;
        }
        keys({"ctrl+z", "ctrl+s"});
        return savedBecomes(undone);
    }
    // Waits up to ten seconds for the file to hold grid.
    bool savedBecomes(const Grid& grid) const {
        QElapsedTimer waited;
        waited.start();
        while (!(saved() == grid)) {
            if (waited.elapsed() > 10000) {
                return false;
            }
            QTest::qWait(50);
        }
        return true;
    }
};

// Settings in dir as Send to IRC keeps them: to channel on the loopback server at port,
// without TLS, at pace; the path of the settings file.
QString keepSendSettings(const QTemporaryDir& dir, quint16 port, const QString& channel,
                         const QString& pace) {
    QDir().mkpath(dir.filePath("QuarnAsc"));
    const QString settings = dir.filePath("QuarnAsc/QuarnAsc.conf");
    writeAll(settings, QString("[irc]\nserver=127.0.0.1\nport=%1\ntls=false\nnick=artist\n"
                               "channel=%2\npace=%3\n")
                           .arg(port)
                           .arg(channel, pace)
                           .toUtf8());
    return settings;
}

// File > Send to IRC... by its keys, as far as its dialog; whether the dialog showed.
bool openSendDialog() {
    keys({"alt+f"});
    if (!QTest::qWaitFor([] { return menusShown() == 1; }, 10000)) {
        return false;
    }
    keys({"t"});
    return QTest::qWaitFor([] { return windowShown("^Send to IRC$"); }, 10000);
}

// A right-button release at release (on the screen) marks the box from the cursor cell to it,
// and Ctrl+C copies it: what the X clipboard then holds (a placeholder put there first tells
// the editor's copy from what was there).
QByteArray copyBoxTo(QPoint release) {
    run("xclip", {"-selection", "clipboard", "-i"}, "placeholder");
    run("xdotool", {"mousemove", "--sync", QString::number(release.x()),
                    QString::number(release.y()), "click", "3"});
    run("xdotool", {"key", "--delay", "100", "ctrl+c"});
    QByteArray copied = "placeholder";
    for (int attempt = 0; attempt < 50 && copied == "placeholder"; ++attempt) {
        QTest::qWait(100);
        copied = run("xclip", {"-selection", "clipboard", "-o"});
    }
    return copied;
}

// The texts a channel shows for art sent with the default settings, one a row.
QList<QByteArray> channelTextsOf(const QByteArray& art) {
    const Grid grid = readDrawing(std::string_view(art.constData(), art.size()));
    QList<QByteArray> texts;
    for (const std::string& row : artRows(grid, grid.columns(), ClientTheme::Light)) {
        texts << QByteArray::fromStdString(rowText(row));
    }
    return texts;
}

// Rows of art "row N" for N from first to last.
QByteArray numberedArt(int first, int last) {
    QByteArray art;
    for (int row = first; row <= last; ++row) {
        art += "row " + QByteArray::number(row) + "\r\n";
    }
    return art;
}

// Sending from the real editor: the local servers, a recorder in the channel, and the editor
// started on art with Send to IRC's settings kept for one of the servers' ports and pace. The
// recorder joins on that port, or on recordOn (a port of the same server that needs no
// password).
class SendScene {
  public:
    LoopbackIrc servers;
    ChannelRecorder recorder;
    QTemporaryDir dir;
    QString settings;
    std::unique_ptr<RunningEditor> editor;

    // What did not start, in words; empty when all did and the editor has the keyboard.
    QString start(quint16 LoopbackIrc::*port, const QByteArray& channel, const QByteArray& art,
                  const QString& pace, quint16 LoopbackIrc::*recordOn = nullptr) {
        if (const QString error = servers.start(); !error.isEmpty()) {
            return error;
        }
        if (!recorder.join(servers.*(recordOn != nullptr ? recordOn : port), "rec", channel)) {
            return "the recorder did not get into " + QString::fromLatin1(channel);
        }
        const QString path = dir.filePath("art.txt");
        writeAll(path, art);
        settings = keepSendSettings(dir, servers.*port, QString::fromLatin1(channel), pace);
        editor = std::make_unique<RunningEditor>(QStringList{path}, dir.path());
        if (!editor->origin.has_value()) {
            return "the editor's drawing was not found on the screen";
        }
        editor->activate();
        return {};
    }
};

} // namespace

class TestWindowX11 : public QObject {
    Q_OBJECT

  private slots:
    // The test run shares the functions out between two X servers: QUARNASC_X11_SHARE "i/n"
    // runs the i-th of every n functions (in the order written) and skips the others.
    void init() {
        const QList<QByteArray> share = qgetenv("QUARNASC_X11_SHARE").split('/');
        if (share.size() != 2) {
            return;
        }
        const int mine = share[0].toInt();
        const int shares = std::max(1, share[1].toInt());
        const QMetaObject* meta = metaObject();
        int index = 0;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            const QByteArray name = method.name();
            if (method.methodType() != QMetaMethod::Slot || name == "init" ||
                name.endsWith("_data")) {
                continue;
            }
            if (name == QTest::currentTestFunction()) {
                break;
            }
            ++index;
        }
        if (index % shares != mine) {
            QSKIP("run on the other X server");
        }
    }

    void paletteAndCursorOnScreen() {
        RunningEditor editor;
        QVERIFY2(editor.swatch.has_value(), "the 16 palette colours were not found on the screen");
        QVERIFY2(editor.origin.has_value(), "no cursor mark at the top-left cell of the drawing");
    }

    // Art from another program comes in with Ctrl+V and goes back out with the selection box
    // and Edit > Copy, byte for byte.
    void artThroughTheXClipboard() {
        const QString art = QString::fromUtf8("\x02\x03"
                                              "4,1Hi\x02\x03"
                                              "1,007!\r\n"
                                              "\x03"
                                              "12,3x\x1fy\x03"
                                              "1,0é\x1fz\r\n");
        run("xclip", {"-selection", "clipboard", "-i"}, art.toUtf8());

        RunningEditor editor;
        QVERIFY(editor.origin.has_value());
        const QByteArray window =
            run("xdotool", {"search", "--sync", "--name", "Quarn Ascii Art Editor"}).trimmed();
        run("xdotool", {"windowfocus", "--sync", window.split('\n').first()});
        run("xdotool", {"key", "--delay", "50", "ctrl+v", "Home", "Up"});
        // Wait until the pasted art shows: the bottom-right pixel of cell (1, 0) turns from the
        // white of a blank cell to the art's black background.
        const QPoint pasted = *editor.origin + QPoint(charWidth() - 1, lineHeight() - 1);
        QScreen* screen = QGuiApplication::primaryScreen();
        QTRY_COMPARE_WITH_TIMEOUT(screen->grabWindow(0).toImage().pixel(pasted), qRgb(0, 0, 0),
                                  10000);
        // A right-button release inside column 4 of row 1 marks the art from the cursor cell;
        // what comes back out must be the editor's copy, not what was put in.
        const QByteArray copied =
            copyBoxTo(*editor.origin + QPoint(4 * charWidth() - 2, lineHeight() + 3));
        // Copy ends its lines with a line feed alone, which every client counts once.
        QCOMPARE(QString::fromUtf8(copied), QString(art).replace("\r\n", "\n"));
    }

    // Block characters from the X clipboard: saved as UTF-8, and after a fresh start on that
    // file the same cells copy back out.
    void blockCharactersPasteSaveAndOpenAgain() {
        QTemporaryDir dir;
        const QString path = dir.filePath("blocks.txt");
        QFile(path).open(QIODevice::WriteOnly);
        const QByteArray blocks = QString("▀▄█░▒▓").toUtf8();
        run("xclip", {"-selection", "clipboard", "-i"}, blocks);
        {
            RunningEditor editor({path});
            QVERIFY(editor.origin.has_value());
            editor.activate();
            keys({"Down", "Right", "ctrl+v", "ctrl+s"});
            QTRY_COMPARE_WITH_TIMEOUT(contents(path), "\r\n " + blocks + "\r\n", 10000);
            keys({"ctrl+q"});
            QVERIFY(editor.waitForExit());
        }
        RunningEditor editor({path});
        QVERIFY(editor.origin.has_value());
        editor.activate();
        // The box from the cursor cell to the end of column 7 of row 1, copied.
        const QByteArray copied = copyBoxTo(
            *editor.origin + QPoint(7 * charWidth() - 2, lineHeight() + lineHeight() / 2));
        // The blank first row as a space and a reset, which clients keep; line feeds alone.
        QCOMPARE(QString::fromUtf8(copied), QString::fromUtf8(" \x0f\n " + blocks + "\n"));
    }

    // Typing, undo and redo by their keys, with Save writing to the file given at start-up
    // without a dialog. Escape, Tab and Ctrl+A store nothing; Exit with unsaved changes asks,
    // and Cancel keeps the window.
    void undoRedoAndSaveByKeys() {
        QTemporaryDir dir;
        const QString path = dir.filePath("art.txt");
        QFile(path).open(QIODevice::WriteOnly);
        RunningEditor editor({path});
        QVERIFY(editor.origin.has_value());
        editor.activate();
        QFile::remove(path);
        keys({"Escape", "Tab", "ctrl+a"});
        type("ABC");
        keys({"ctrl+z", "ctrl+s"});
        QTRY_COMPARE_WITH_TIMEOUT(contents(path), QByteArray(), 10000);

        QFile::remove(path);
        keys({"ctrl+shift+z", "ctrl+s"});
        QTRY_COMPARE_WITH_TIMEOUT(contents(path), QByteArray("ABC\r\n"), 10000);

        type("D");
        keys({"ctrl+q"});
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^QuarnAsc$"), 10000);
        keys({"Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!windowShown("^QuarnAsc$"), 10000);
        // The window goes on: what is typed next is saved with the rest.
        type("E");
        keys({"ctrl+s"});
        QTRY_COMPARE_WITH_TIMEOUT(contents(path), QByteArray("ABCDE\r\n"), 10000);
        QVERIFY(editor.running());
        QVERIFY(windowShown("Quarn Ascii Art Editor"));
    }

    // Open of a device is refused at once with an error box. The file dialog, made afresh each
    // time, leaves no completion list behind: after a typed path and Enter the next keys reach
    // the drawing, and Ctrl+S writes the opened file without a dialog.
    void openByKeysThroughTheDialog() {
        QTemporaryDir dir;
        const QString path = dir.filePath("drawn.txt");
        writeAll(path, "xyz\r\n");
        RunningEditor editor;
        QVERIFY(editor.origin.has_value());
        editor.activate();

        keys({"ctrl+o"});
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^Open$"), 10000);
        type("/dev/zero");
        keys({"Return"});
        // Refused before it is opened, so at once; the limit leaves room for a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^QuarnAsc$"), 3000);
        keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(!windowShown("^QuarnAsc$"), 10000);

        keys({"ctrl+o"});
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^Open$"), 10000);
        type(path);
        keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^drawn.txt"), 10000);
        type("Q");
        keys({"ctrl+s"});
        QTRY_COMPARE_WITH_TIMEOUT(contents(path), QByteArray("Qyz\r\n"), 10000);
    }

    // Art larger than 80 x 51 opens whole: the cursor reaches the last cell of a 56-row or a
    // 100-column file, and Ctrl+S writes the file back with every cell and the one typed.
    void largerArtOpensWholeAndSavesBack_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("56 rows") << 80 << 56;
        QTest::newRow("100 columns") << 100 << 51;
    }

    void largerArtOpensWholeAndSavesBack() {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QTemporaryDir dir;
        const QString path = dir.filePath("large.txt");
        QByteArray art;
        for (int row = 0; row < rows; ++row) {
            art += QByteArray(columns, static_cast<char>('a' + row % 26)) + "\r\n";
        }
        writeAll(path, art);
        RunningEditor editor({path});
        QVERIFY(editor.swatch.has_value());
        editor.activate();
        keys({"End", "Next", "Next", "Next"});
        type("Z");
        keys({"ctrl+s"});
        QByteArray expected = art;
        expected[expected.size() - 3] = 'Z'; // the last cell, before the last line's CR LF
        QTRY_COMPARE_WITH_TIMEOUT(contents(path), expected, 10000);
    }

    // A file past the largest canvas opens in part with a box that says so; Save then asks for
    // a name, and the file keeps all of its text.
    void artPastTheLimitsOpensInPartAndSaveAsks() {
        QTemporaryDir dir;
        const QString path = dir.filePath("wide.txt");
        const QByteArray art = QByteArray(1200, 'w') + "\r\n";
        writeAll(path, art);
        RunningEditor editor({path});
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^QuarnAsc$"), 10000);
        keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(!windowShown("^QuarnAsc$"), 10000);
        editor.activate();
        keys({"ctrl+s"});
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^Save As$"), 10000);
        keys({"Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!windowShown("^Save As$"), 10000);
        QCOMPARE(contents(path), art);
    }

    // Alt+F then M (File > Import ANSI) of a fixture shows the art; Ctrl+S asks for a name and
    // writes IRC text that opens back to the same cells.
    void importAnsiShowsTheArtAndSavesIrcText() {
        QTemporaryDir dir;
        const QString art = dir.filePath("harbour.ans");
        const std::string bytes = "\x1b[44m" + std::string(30, ' ') +
                                  "\x1b[0m\r\n\x1b[1;33m\xdb\xdb" +
                                  "\x1b[0m\x1b[3C\xc9\xcd\xbb\x1a" + sauce(80, 0);
        writeAll(art, QByteArray::fromStdString(bytes));
        RunningEditor editor;
        QVERIFY(editor.swatch.has_value());
        editor.activate();
        keys({"alt+f"}); // opens the File menu, types nothing
        QTRY_COMPARE_WITH_TIMEOUT(menusShown(), 1, 10000);
        keys({"m"});
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^Import ANSI$"), 10000);
        type(art);
        keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(!windowShown("^Import ANSI$"), 10000);
        // Row 0 is blue (ANSI blue, IRC 2) where the art wrote spaces on it.
        QScreen* screen = QGuiApplication::primaryScreen();
        const QPoint blue = *editor.origin + QPoint(10 * charWidth(), lineHeight() / 2);
        QTRY_COMPARE_WITH_TIMEOUT(screen->grabWindow(0).toImage().pixel(blue), qRgb(0, 0, 128),
                                  10000);
        keys({"ctrl+s"});
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^Save As$"), 10000);
        const QString saved = dir.filePath("harbour.txt");
        type(saved);
        keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(saved), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!windowShown("^Save As$"), 10000);
        const AnsiDrawing expected = readAnsi(bytes);
        const QByteArray text = contents(saved);
        const Grid back = readDrawing(std::string_view(text.constData(), text.size()));
        for (int row = 0; row < expected.grid.rows(); ++row) {
            for (int col = 1; col <= expected.grid.columns(); ++col) {
                QVERIFY2(back(col, row) == expected.grid(col, row),
                         qPrintable(QString("%1,%2").arg(col).arg(row)));
            }
        }
        QCOMPARE(back(2, 1).ch, U'\u2588');
        keys({"ctrl+q"});
        QVERIFY(editor.waitForExit());
    }

    // Import Image in the real editor: a picture chosen in the file dialog and taken as the
    // conversion dialog first shows it (80 columns of half blocks, the rows keeping its aspect,
    // the 16 colours, Floyd-Steinberg) becomes a drawing whose saved text is that art.
    void importImageSavesThePictureAsArt() {
        QTemporaryDir dir;
        QImage picture(160, 150, QImage::Format_ARGB32);
        picture.fill(QColor(255, 0, 0));
        for (int y = 0; y < 150; ++y) {
            for (int x = 80; x < 160; ++x) {
                picture.setPixel(x, y, qRgb(0, 0, 127 + y / 2));
            }
        }
        const QString picturePath = dir.filePath("picture.png");
        QVERIFY(picture.save(picturePath));
        RunningEditor editor;
        QVERIFY(editor.swatch.has_value());
        editor.activate();
        keys({"alt+f"});
        QTRY_COMPARE_WITH_TIMEOUT(menusShown(), 1, 10000);
        keys({"g"});
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^Import Image$"), 10000);
        type(picturePath);
        keys({"Return"});
        // The file dialog goes, the conversion's dialog (of the same title) comes.
        QTRY_VERIFY_WITH_TIMEOUT(run("xdotool", {"getactivewindow", "getwindowname"}).trimmed() ==
                                         "Import Image" &&
                                     menusShown() >= 1,
                                 10000);
        QTest::qWait(500);
        keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(!windowShown("^Import Image$"), 10000);
        keys({"ctrl+s"});
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^Save As$"), 10000);
        const QString saved = dir.filePath("picture.txt");
        type(saved);
        keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(saved), 10000);
        ImageArtOptions options;
        options.columns = 80;
        const Grid expected = imageToArt(rgbaOf(picture), options);
        const QByteArray text = contents(saved);
        const Grid back = readDrawing(std::string_view(text.constData(), text.size()));
        QCOMPARE(back.rows(), std::max(expected.rows(), DefaultRows));
        for (int row = 0; row < expected.rows(); ++row) {
            for (int col = 1; col <= expected.columns(); ++col) {
                QVERIFY2(back(col, row) == expected(col, row),
                         qPrintable(QString("%1,%2").arg(col).arg(row)));
            }
        }
        QCOMPARE(back(1, 0), (Cell{Space, DefaultColor, 4, 0, 0})); // the picture's red
        keys({"ctrl+q"});
        QVERIFY(editor.waitForExit());
    }

    // A reference image kept for the drawing's file shows through the blank cells at its
    // opacity (multiplied over white), not through a black cell, and is in neither Save's text
    // nor Export PNG's picture.
    void aReferenceImageShowsButIsNotSavedOrExported() {
        QTemporaryDir dir;
        const QString picturePath = dir.filePath("trace.png");
        QImage blue(40, 30, QImage::Format_RGB32);
        blue.fill(QColor(0, 0, 255));
        QVERIFY(blue.save(picturePath));
        const QString path = dir.filePath("traced.txt");
        const QByteArray art = "\r\n\r\n\r\n           \x03"
                               "0,1 \x03\r\n"; // a black cell at column 12, row 3
        writeAll(path, art);
        // As the editor keeps it: from cell (11, 2), 20 columns wide, half opaque.
        const QByteArray key = QCryptographicHash::hash(QFileInfo(path).absoluteFilePath().toUtf8(),
                                                        QCryptographicHash::Sha1)
                                   .toHex();
        QDir().mkpath(dir.filePath("QuarnAsc"));
        QSettings kept(dir.filePath("QuarnAsc/QuarnAsc.conf"), QSettings::IniFormat);
        kept.setValue("reference/" + QString::fromLatin1(key), QVariantMap{{"path", picturePath},
                                                                           {"col", 11},
                                                                           {"row", 2},
                                                                           {"columns", 20},
                                                                           {"opacity", 50},
                                                                           {"shown", true}});
        kept.sync();
        RunningEditor editor({path}, dir.path());
        QVERIFY(editor.origin.has_value());
        editor.activate();
        const DrawingOnScreen drawing{*editor.origin, path};
        QScreen* screen = QGuiApplication::primaryScreen();
        const auto shownAt = [&](CellPoint cell) {
            return QColor(screen->grabWindow(0).toImage().pixel(drawing.centre(cell)));
        };
        // White times blue at half: half the red and green gone, the blue kept.
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(shownAt({15, 5}).red() - 128) <= 3, 10000);
        QCOMPARE(shownAt({15, 5}).blue(), 255);
        QCOMPARE(shownAt({12, 3}), QColor(0, 0, 0));
        QCOMPARE(shownAt({40, 20}), QColor(255, 255, 255)); // outside the picture

        keys({"ctrl+s"});
        QTest::qWait(500);
        QCOMPARE(contents(path), art);
        keys({"alt+f"});
        QTRY_COMPARE_WITH_TIMEOUT(menusShown(), 1, 10000);
        keys({"p", "p"});
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("PNG"), 10000);
        const QString png = dir.filePath("traced.png");
        keys({"ctrl+a"});
        type(png);
        keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(png), 10000);
        QImage exported;
        QTRY_VERIFY_WITH_TIMEOUT(exported.load(png), 10000);
        const QPoint cell((15 - 1) * charWidth() + charWidth() / 2, 5 * lineHeight() + 3);
        QVERIFY(cell.y() < exported.height());
        QCOMPARE(QColor(exported.pixel(cell)), QColor(255, 255, 255));
        keys({"ctrl+q"});
        QVERIFY(editor.waitForExit());
    }

    // The drawing tools in the real editor, each gesture saved and checked, then undone with one
    // Ctrl+Z: a fast brush drag leaves no gap, a filled rectangle, a line, a filled ellipse, a
    // fill, an eyedropper pick, background-only recolouring and a mirrored stroke.
    // The Text tool in the real editor: a word in a FIGlet font of Debian's figlet and one in a
    // TheDraw colour font of our own (from the user's font folder), each chosen in the font
    // chooser by its keys, typed at a click and written by a click elsewhere; Save writes the
    // lettering and one Ctrl+Z takes each away.
    void textToolLettersInFigletAndTheDrawFonts() {
        QTemporaryDir dir;
        const QString fonts = dir.filePath("fonts");
        QDir().mkpath(fonts);
        // Capitals only, 2 rows, letter spacing 1: A in yellow on blue, B in white on red.
        writeAll(fonts + "/ours.tdf",
                 QByteArray::fromStdString(
                     fontFile({fontRecord("QUARNASC", 2, 1,
                                          {{'A', {"\xDC\x1E\xDC\x1E", "\xDB\x1E\xDB\x1E"}},
                                           {'B', {"\xDB\x4F\xDF\x4F", "\xDB\x4F\xDC\x4F"}}})})));
        QDir().mkpath(dir.filePath("QuarnAsc"));
        writeAll(dir.filePath("QuarnAsc/QuarnAsc.conf"),
                 QString("[lettering]\nfolder=%1\n").arg(fonts).toUtf8());
        const QString path = dir.filePath("text.txt");
        writeAll(path, "\n\nart\n"); // the first cell blank: the cursor's mark is found there
        RunningEditor editor({path}, dir.path());
        QVERIFY(editor.swatch.has_value());
        editor.activate();
        keys({"alt+t", "x"}); // the Text tool: its tool bar shows, the drawing moves down
        std::optional<QPoint> origin;
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QImage shot =
                    QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
                        QImage::Format_RGB32);
                const auto swatch = findPalette(shot);
                origin = swatch && swatch->y() > editor.swatch->y()
                             ? findDrawingOrigin(shot, *swatch, lineHeight())
                             : std::nullopt;
                return origin.has_value();
            },
            10000));
        const DrawingOnScreen drawing{*origin, path};
        const Grid original = drawing.saved();

        const auto letterAt = [&](const std::string& font, CellPoint at,
                                  const std::u32string& text) {
            const FontLoad load = findFont(font, {fonts.toStdString(), "/usr/share/figlet"});
            if (!load.font) {
                qFatal("%s", load.error.c_str());
            }
            LetteringStyle style;
            style.width = original.columns() - at.col + 2;
            const Lettering lettering = letter(*load.font, text, style);
            Grid grid = original;
            for (int y = 0; y < lettering.height; ++y) {
                for (int x = 0; x < lettering.width; ++x) {
                    if (lettering.drawnAt(x, y)) {
                        place(grid, at.col + x, at.row + y, lettering.at(x, y));
                    }
                }
            }
            return grid;
        };
        const auto chooseFont = [](const QString& name) {
            keys({"ctrl+shift+t"});
            // Typed once the window manager has given the chooser the keyboard.
            QVERIFY(QTest::qWaitFor(
                [] {
                    return run("xdotool", {"getactivewindow", "getwindowname"}).trimmed() ==
                           "Choose a Font";
                },
                10000));
            type(name); // the list finds the font by its first letters
            keys({"Return"});
            QVERIFY(QTest::qWaitFor([] { return !windowShown("^Choose a Font$"); }, 10000));
        };

        chooseFont("standard");
        drawing.click({5, 3});
        type("Hi");
        drawing.click({70, 15}); // writes it (a cell in sight with the Text tool's bar shown)
        QVERIFY2(drawing.saveThenUndo(letterAt("standard", {5, 3}, U"Hi"), original), "FIGlet");

        chooseFont("quarnasc");
        drawing.click({30, 10});
        type("ab");
        drawing.click({70, 15});
        const Grid colour = letterAt("QUARNASC", {30, 10}, U"ab");
        QCOMPARE(colour(30, 10), (Cell{0x2584, 8, 2, 0, 0})); // the font's own colours
        QVERIFY2(drawing.saveThenUndo(colour, original), "TheDraw colour font");
        keys({"ctrl+q"});
        QVERIFY(editor.waitForExit());
    }

    void drawingToolsSaveAndUndo() {
        QTemporaryDir dir;
        const QString path = dir.filePath("tools.txt");
        // Row 10 holds art in 12 on 8; row 12 a slash to pick.
        const QByteArray art = QByteArray(10, '\n') + "\x03"
                                                      "12,8abcdefgh\n\n\x03"
                                                      "4/\n";
        writeAll(path, art);
        RunningEditor editor({path}, dir.path());
        QVERIFY(editor.origin.has_value());
        editor.activate();
        const DrawingOnScreen drawing{*editor.origin, path};
        Grid expected = drawing.saved();
        QCOMPARE(expected(3, 10), (Cell{'c', 12, 8, 0, 0}));
        const Grid original = expected;
        // Saves and waits for the file to hold expected; then Ctrl+Z and the original again.
        const auto saveAndUndo = [&](const char* what) {
            QVERIFY2(drawing.saveThenUndo(expected, original), what);
            expected = original;
        };
        const auto expect = [&](const std::vector<CellPoint>& points, const Cell& cell) {
            for (const CellPoint& p : points) {
                place(expected, p.col, p.row, cell);
            }
        };
        editor.clickSwatch(4); // red
        const Cell ink{FullBlock, 4, DefaultColor, 0, 0};

        keys({"ctrl+2"});
        drawing.drag({2, 1}, {40, 3}); // one jump: the brush draws the line between
        expect(linePoints({2, 1}, {40, 3}), ink);
        saveAndUndo("brush");

        keys({"alt+t", "i"}); // Filled Shapes
        keys({"ctrl+4"});
        drawing.drag({2, 4}, {6, 6});
        expect(rectanglePoints({2, 4}, {6, 6}, true), ink);
        saveAndUndo("filled rectangle");

        keys({"ctrl+3"});
        drawing.drag({2, 8}, {30, 9});
        expect(linePoints({2, 8}, {30, 9}), ink);
        saveAndUndo("line");

        keys({"ctrl+5"});
        drawing.drag({20, 2}, {34, 8});
        expect(ellipsePoints({20, 2}, {34, 8}, true), ink);
        saveAndUndo("filled ellipse");

        keys({"ctrl+6"});
        drawing.click({40, 15});
        for (int row = 0; row < expected.rows(); ++row) {
            for (int col = 1; col <= expected.columns(); ++col) {
                if (expected(col, row) == BlankCell) {
                    place(expected, col, row, ink);
                }
            }
        }
        saveAndUndo("fill");

        // Ctrl+click takes the slash and its colours; the brush paints them.
        run("xdotool", drawing.pointTo({1, 12}) +
                           QStringList{"keydown", "ctrl", "click", "1", "keyup", "ctrl"});
        keys({"ctrl+2"});
        drawing.click({30, 14});
        place(expected, 30, 14, original(1, 12));
        saveAndUndo("eyedropper");

        // Background alone: the characters and their colours stay.
        keys({"alt+t", "m", "c", "alt+t", "m", "f", "alt+t", "m", "a"});
        editor.clickSwatch(3, 3); // a green background
        drawing.drag({1, 10}, {8, 10});
        for (int col = 1; col <= 8; ++col) {
            Cell cell = expected(col, 10);
            cell.bg = 3;
            place(expected, col, 10, cell);
        }
        saveAndUndo("background only");
        keys({"alt+t", "m", "c", "alt+t", "m", "f", "alt+t", "m", "a"});

        // Mirrored left to right about the middle of the 80 columns: / at 5 and \ at 76.
        keys({"alt+t", "t"});
        drawing.click({5, 14});
        // The slash's foreground, and the green background chosen since.
        place(expected, 5, 14, Cell{'/', 4, 3, 0, 0});
        place(expected, 76, 14, Cell{'\\', 4, 3, 0, 0});
        saveAndUndo("mirror");
        keys({"ctrl+q"});
        QVERIFY(editor.waitForExit());
    }

    // The Select tool in the real editor: a left drag selects exactly the cells from A to B (the
    // box showing during the drag); Cut, a move by drag, a Ctrl+drag duplicate, a flip and a
    // recolour each save as expected and come back with one Ctrl+Z; Ctrl+A and Ctrl+C copy the
    // whole drawing; Delete clears the selection and nothing else.
    void selectionSaveAndUndo() {
        QTemporaryDir dir;
        const QString path = dir.filePath("select.txt");
        writeAll(path, "\nabcdefgh\nijklmnop\nqrstuvwx\n");
        RunningEditor editor({path}, dir.path());
        QVERIFY(editor.origin.has_value());
        editor.activate();
        const DrawingOnScreen drawing{*editor.origin, path};
        const Grid original = drawing.saved();
        Grid expected = original;
        const auto saveAndUndo = [&](const char* what) {
            QVERIFY2(drawing.saveThenUndo(expected, original), what);
            expected = original;
        };
        const auto put = [&](int col, int row, char32_t ch) {
            Cell cell = expected(col, row);
            cell.ch = ch;
            place(expected, col, row, cell);
        };
        keys({"ctrl+9"});

        // The box shows while the button is held over B.
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area(drawing.centre({2, 1}) - QPoint(charWidth() / 2, lineHeight() / 2),
                         QSize(3 * charWidth(), 2 * lineHeight()));
        const QImage before = screen->grabWindow(0).toImage().copy(area);
        run("xdotool",
            drawing.pointTo({2, 1}) + QStringList{"mousedown", "1"} + drawing.pointTo({4, 2}));
        QTRY_VERIFY_WITH_TIMEOUT(screen->grabWindow(0).toImage().copy(area) != before, 10000);
        run("xdotool", {"mouseup", "1"});
        keys({"ctrl+c"});
        QTRY_COMPARE_WITH_TIMEOUT(run("xclip", {"-selection", "clipboard", "-o"}),
                                  QByteArray("bcd\njkl\n"), 10000);

        keys({"ctrl+x"});
        for (int row = 1; row <= 2; ++row) {
            for (int col = 2; col <= 4; ++col) {
                place(expected, col, row, BlankCell);
            }
        }
        saveAndUndo("cut");

        drawing.drag({2, 1}, {4, 2});
        drawing.drag({3, 1}, {3, 4}); // three rows down
        keys({"Return"});
        for (int row = 1; row <= 2; ++row) {
            for (int col = 2; col <= 4; ++col) {
                place(expected, col, row + 3, original(col, row));
                place(expected, col, row, BlankCell);
            }
        }
        saveAndUndo("move");

        drawing.drag({2, 1}, {4, 2});
        drawing.drag({3, 1}, {13, 1}, true); // ten columns right, a copy
        keys({"Return"});
        for (int row = 1; row <= 2; ++row) {
            for (int col = 2; col <= 4; ++col) {
                place(expected, col + 10, row, original(col, row));
            }
        }
        saveAndUndo("duplicate");

        drawing.drag({2, 1}, {4, 2});
        keys({"alt+e", "h"}); // Flip Horizontal
        put(2, 1, 'd');
        put(4, 1, 'b');
        put(2, 2, 'l');
        put(4, 2, 'j');
        saveAndUndo("flip");

        drawing.drag({2, 1}, {4, 2});
        keys({"alt+e", "l"}); // Recolour...
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^Recolour Selection$"), 10000);
        type("d"); // replace Default
        keys({"Tab"});
        type("4"); // with red, in the foreground
        keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(!windowShown("^Recolour Selection$"), 10000);
        for (int row = 1; row <= 2; ++row) {
            for (int col = 2; col <= 4; ++col) {
                Cell cell = expected(col, row);
                cell.fg = 4;
                place(expected, col, row, cell);
            }
        }
        saveAndUndo("recolour");

        keys({"ctrl+a", "ctrl+c"});
        QTRY_COMPARE_WITH_TIMEOUT(run("xclip", {"-selection", "clipboard", "-o"}),
                                  QByteArray(" \x0f\nabcdefgh\nijklmnop\nqrstuvwx\n"), 10000);
        keys({"Escape"});

        drawing.drag({6, 2}, {7, 3});
        keys({"Delete"});
        for (const CellPoint p : {CellPoint{6, 2}, {7, 2}, {6, 3}, {7, 3}}) {
            place(expected, p.col, p.row, BlankCell);
        }
        saveAndUndo("delete");
        keys({"ctrl+q"});
        QVERIFY(editor.waitForExit());
    }

    // The Default swatch paints cells that save with no code, and View > Client Theme > Dark
    // shows them dark; the theme is kept for the next run.
    void theDefaultSwatchAndTheDarkTheme() {
        QTemporaryDir dir;
        const QString path = dir.filePath("default.txt");
        QFile(path).open(QIODevice::WriteOnly);
        RunningEditor editor({path}, dir.path());
        QVERIFY(editor.origin.has_value());
        editor.activate();
        editor.clickSwatch(4); // red
        type("a");
        editor.clickSwatch(16); // Default
        type("b");
        keys({"ctrl+s"});
        QTRY_COMPARE_WITH_TIMEOUT(contents(path),
                                  QByteArray("\x03"
                                             "4a\x03"
                                             "b\r\n"),
                                  10000);
        QScreen* screen = QGuiApplication::primaryScreen();
        const QPoint blank = *editor.origin + QPoint(10 * charWidth(), 2 * lineHeight() + 5);
        QCOMPARE(screen->grabWindow(0).toImage().pixel(blank), qRgb(255, 255, 255));
        keys({"alt+v", "t"});
        QTRY_COMPARE_WITH_TIMEOUT(menusShown(), 2, 10000); // the submenu is open
        keys({"d"});
        QTRY_COMPARE_WITH_TIMEOUT(screen->grabWindow(0).toImage().pixel(blank), qRgb(0, 0, 0),
                                  10000);
        keys({"ctrl+q"});
        QVERIFY(editor.waitForExit());
        QTRY_VERIFY(contents(dir.filePath("QuarnAsc/QuarnAsc.conf")).contains("theme=dark"));
    }

    // Ctrl+K opens the colours 16-98 under the current colours: a left click there picks the
    // foreground, a right click the background. The cells show the colours' RGB values and
    // Save writes their numbers.
    void anExtendedColourOnScreenAndInTheFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("extended.txt");
        QFile(path).open(QIODevice::WriteOnly);
        RunningEditor editor({path}, dir.path());
        QVERIFY(editor.origin.has_value());
        editor.activate();
        QScreen* screen = QGuiApplication::primaryScreen();
        // Opens the popup and clicks the swatch showing rgb with button.
        const auto pick = [screen](QRgb rgb, int button) {
            keys({"ctrl+k"});
            std::optional<QPoint> swatch;
            for (int attempt = 0; attempt < 100 && !swatch; ++attempt) {
                QTest::qWait(100);
                // A swatch is a block of the colour (an edge of text may have it too).
                const QImage shot = screen->grabWindow(0).toImage();
                const auto holds = [&shot, rgb](int x, int y) {
                    return x < shot.width() && y < shot.height() && shot.pixel(x, y) == rgb;
                };
                for (int y = 0; y < shot.height() && !swatch; ++y) {
                    for (int x = 0; x < shot.width() && !swatch; ++x) {
                        if (holds(x, y) && holds(x + 8, y) && holds(x, y + 8) &&
                            holds(x + 8, y + 8)) {
                            swatch = QPoint(x + 4, y + 4);
                        }
                    }
                }
            }
            if (swatch) {
                run("xdotool", {"mousemove", "--sync", QString::number(swatch->x()),
                                QString::number(swatch->y()), "click", QString::number(button)});
            }
            return swatch.has_value();
        };
        QVERIFY(pick(qRgb(0xa5, 0x00, 0xff), 1)); // colour 61
        keys({"F4"});                             // a full block
        QVERIFY(pick(qRgb(0xb5, 0x00, 0x00), 3)); // colour 40
        keys({"F4", "space", "ctrl+s"});
        Grid expected;
        place(expected, 1, 0, Cell{U'\u2588', 61, DefaultColor, 0, 0});
        place(expected, 2, 0, Cell{U'\u2588', 61, 40, 0, 0});
        place(expected, 3, 0, Cell{Space, 61, 40, 0, 0});
        const DrawingOnScreen drawing{*editor.origin, path};
        QVERIFY2(drawing.savedBecomes(expected), contents(path).toHex(' ').constData());
        QVERIFY(contents(path).startsWith("\x03"
                                          "61\u2588\x03"
                                          "61,40"));
        const auto pixel = [screen](QPoint at) {
            return screen->grabWindow(0).toImage().pixel(at);
        };
        QTRY_COMPARE_WITH_TIMEOUT(pixel(drawing.centre({1, 0})), qRgb(0xa5, 0x00, 0xff), 10000);
        QCOMPARE(pixel(drawing.centre({3, 0})), qRgb(0xb5, 0x00, 0x00));
    }

    // Autosave: an editor killed mid-drawing offers its unsaved work at the next start; Recover
    // brings it back named after its file, and Save writes it there.
    void aKilledEditorsDrawingIsRecovered() {
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.txt");
        QFile(path).open(QIODevice::WriteOnly);
        QDir().mkpath(dir.filePath("QuarnAsc"));
        writeAll(dir.filePath("QuarnAsc/QuarnAsc.conf"), "[autosave]\nseconds=1\n");
        const QDir copies(dir.filePath("quarnasc/recovery"));
        {
            RunningEditor editor({path}, dir.path());
            QVERIFY(editor.origin.has_value());
            editor.activate();
            type("kept");
            QTRY_VERIFY_WITH_TIMEOUT(!copies.entryList({"recovery-*.txt"}).isEmpty(), 10000);
        } // killed, as a crash would end it
        const QStringList leftBehind = copies.entryList({"recovery-*.txt"});
        RunningEditor again({path}, dir.path());
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^Recover Drawing$"), 10000);
        keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(!windowShown("^Recover Drawing$"), 10000);
        // The copy recovered is gone (the editor now running may have made one of its own: the
        // recovered drawing is not saved yet).
        for (const QString& copy : leftBehind) {
            QVERIFY2(!copies.exists(copy), qPrintable(copy));
        }
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^kept.txt\\* - Quarn"), 10000);
        keys({"ctrl+s"});
        QTRY_COMPARE_WITH_TIMEOUT(contents(path), QByteArray("kept\r\n"), 10000);
    }

    // F1 and F4 type their favourites; View > Palette > IRC Clients recolours the swatch and
    // the cell of colour 9 as clients show it; the help viewer follows a link and goes Back.
    void favouritesPaletteAndHelpBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath("keys.txt");
        QFile(path).open(QIODevice::WriteOnly);
        RunningEditor editor({path}, dir.path());
        QVERIFY(editor.origin.has_value());
        editor.activate();
        keys({"F1", "F4", "ctrl+s"});
        QTRY_COMPARE_WITH_TIMEOUT(contents(path), QByteArray("\u2591\u2588\r\n"), 10000);

        editor.clickSwatch(9); // colour 9, green
        keys({"F4"});
        const QPoint green = editor.swatchCentre(9);
        QScreen* screen = QGuiApplication::primaryScreen();
        const QPoint cell = *editor.origin + QPoint(2 * charWidth() + 3, lineHeight() / 2);
        const auto pixel = [screen](QPoint at) {
            return screen->grabWindow(0).toImage().pixel(at);
        };
        QTRY_COMPARE_WITH_TIMEOUT(pixel(cell), qRgb(0x80, 0xFF, 0x00), 10000);
        QCOMPARE(pixel(green), qRgb(0x80, 0xFF, 0x00));
        keys({"alt+v"});
        QTRY_COMPARE_WITH_TIMEOUT(menusShown(), 1, 10000);
        keys({"p"});
        QTRY_COMPARE_WITH_TIMEOUT(menusShown(), 2, 10000);
        keys({"i"});
        QTRY_COMPARE_WITH_TIMEOUT(pixel(cell), qRgb(0x00, 0xFC, 0x00), 10000);
        QCOMPARE(pixel(green), qRgb(0x00, 0xFC, 0x00));

        keys({"alt+h"});
        QTRY_COMPARE_WITH_TIMEOUT(menusShown(), 1, 10000);
        keys({"c"}); // Help > Contents
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^QuarnAsc Help: Contents$"), 10000);
        keys({"Tab", "Return"}); // the first link: Typing and keys
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^QuarnAsc Help: Typing and keys$"), 10000);
        keys({"alt+Left"});
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^QuarnAsc Help: Contents$"), 10000);
        keys({"Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!windowShown("^QuarnAsc Help"), 10000);
    }

    // At 3x a click lands on the cell it shows; the zoom is kept for the next run.
    void aClickAtThreeTimesLandsOnItsCell() {
        QTemporaryDir dir;
        const QString path = dir.filePath("zoomed.txt");
        QFile(path).open(QIODevice::WriteOnly);
        {
            RunningEditor editor({path}, dir.path());
            QVERIFY(editor.origin.has_value());
            editor.activate();
            // The window takes the keys, then the click, in the order they were sent.
            keys({"ctrl+equal", "ctrl+plus", "Home", "Prior", "Prior", "Prior"});
            const QPoint cell =
                *editor.origin + QPoint(4 * charWidth() * 3 + charWidth() * 3 / 2,
                                        2 * lineHeight() * 3 + lineHeight() * 3 / 2);
            run("xdotool", {"mousemove", "--sync", QString::number(cell.x()),
                            QString::number(cell.y()), "click", "1"});
            type("Z");
            keys({"ctrl+s"});
            // Row 2, column 5: the two blank rows above it keep their lines.
            QTRY_COMPARE_WITH_TIMEOUT(contents(path), QByteArray("\r\n\r\n    Z\r\n"), 10000);
            keys({"ctrl+q"});
            QVERIFY(editor.waitForExit());
        }
        QTRY_VERIFY(contents(dir.filePath("QuarnAsc/QuarnAsc.conf")).contains("zoom=300"));
    }

    // The selection box shows over an all-black drawing and leaves it readable: its outline
    // inverts the art and its fill only tints it.
    void theSelectionBoxShowsOverBlackArt() {
        putBlackArtOnTheClipboard(40, 8);
        RunningEditor editor;
        QVERIFY(editor.origin.has_value());
        editor.activate();
        keys({"ctrl+v", "Home", "Prior"});
        const QPoint inside = *editor.origin + QPoint(3 * charWidth(), 3 * lineHeight());
        QScreen* screen = QGuiApplication::primaryScreen();
        QTRY_COMPARE_WITH_TIMEOUT(screen->grabWindow(0).toImage().pixel(inside), qRgb(0, 0, 0),
                                  10000);
        const QPoint release = *editor.origin + QPoint(10 * charWidth() - 2, 5 * lineHeight() + 3);
        run("xdotool", {"mousemove", "--sync", QString::number(release.x()),
                        QString::number(release.y()), "click", "3"});
        QTRY_VERIFY_WITH_TIMEOUT(screen->grabWindow(0).toImage().pixel(inside) != qRgb(0, 0, 0),
                                 10000);
        const QImage shot = screen->grabWindow(0).toImage();
        const QRgb fill = shot.pixel(inside);
        const QRgb outline = shot.pixel(*editor.origin + QPoint(0, 3 * lineHeight()));
        const QRgb outside =
            shot.pixel(*editor.origin + QPoint(20 * charWidth(), 3 * lineHeight()));
        QCOMPARE(outside, qRgb(0, 0, 0));
        QVERIFY2(fill != qRgb(0, 0, 0) && qGray(fill) < 128, qPrintable(QString::number(fill, 16)));
        QVERIFY2(qGray(outline) > 160, qPrintable(QString::number(outline, 16)));
        const QString saveTo = qEnvironmentVariable("QUARNASC_SELECTION_SCREENSHOT");
        if (!saveTo.isEmpty()) {
            shot.save(saveTo);
        }
    }

    // A window as large as the screen at 4x shows the drawing all over its scroll box: a
    // point right of where the drawing ends at 1x is drawing too.
    void aScreenSizedWindowAtFourTimesIsAllDrawing() {
        putBlackArtOnTheClipboard(80, 51);
        RunningEditor editor;
        QVERIFY(editor.origin.has_value());
        editor.activate();
        keys({"ctrl+v", "ctrl+plus", "ctrl+plus", "ctrl+plus", "Home", "Prior", "Prior", "Prior"});
        const QString id = editor.window();
        run("xdotool", {"windowmove", "--sync", id, "0", "0"});
        run("xdotool", {"windowsize", "--sync", id, "100%", "100%"});
        QScreen* screen = QGuiApplication::primaryScreen();
        // The drawing's left edge on a line through its middle: the first black pixel.
        const auto drawingLeft = [](const QImage& shot, int y) -> std::optional<int> {
            for (int x = 0; x < shot.width() / 2; ++x) {
                if (shot.pixel(x, y) == qRgb(0, 0, 0)) {
                    return x;
                }
            }
            return std::nullopt;
        };
        constexpr int Middle = 400;
        constexpr int PastOneTimes = 800; // the drawing is 640 wide at 1x
        bool filled = false;
        QImage shot;
        for (int attempt = 0; attempt < 50 && !filled; ++attempt) {
            QTest::qWait(100);
            shot = screen->grabWindow(0).toImage();
            const auto left = drawingLeft(shot, Middle);
            filled = left && shot.pixel(*left + PastOneTimes, Middle) == qRgb(0, 0, 0) &&
                     shot.pixel(*left + PastOneTimes, Middle + 300) == qRgb(0, 0, 0);
        }
        QVERIFY2(filled, "the drawing does not reach past 800 pixels at 4x");
        QVERIFY(shot.width() > PastOneTimes + 100);
    }

    // File > Send to IRC sends the drawing to a local server (InspIRCd, with a server password):
    // every row arrives, the blank one too, and the settings keep where it went but not the
    // password typed.
    void sendToIrcDeliversTheDrawing() {
        SendScene scene;
        // Plain at the start, where the cursor is looked for on the screen.
        const QByteArray art = "plain\r\n\r\n\x03"
                               "9,2green \x02"
                               "bold\r\n";
        const QString error =
            scene.start(&LoopbackIrc::passwordPort, "#x11", art, "own", &LoopbackIrc::floodPort);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(openSendDialog());
        // From the channel, the first field left to fill: the key, then the password.
        keys({"Tab", "Tab"});
        type(LoopbackIrc::ServerPassword);
        keys({"Return"});

        const QList<QByteArray> expected = channelTextsOf(art);
        QCOMPARE(expected.size(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(scene.recorder.texts, expected, 15000);
        const QByteArray kept = contents(scene.settings);
        QVERIFY2(kept.contains("nick=artist") && kept.contains("channel=#x11"), kept.constData());
        QVERIFY2(!kept.contains(LoopbackIrc::ServerPassword), kept.constData());
    }

    // What goes to IRC with the default settings reads in a dark client as the window shows it
    // in the light theme: the width typed into its field (which takes the keys and gives them
    // back on Enter, typing nothing into the art), Save for IRC painting every row to that width,
    // the blank ones too; and Copy's text, split into lines as a client splits a paste (empty
    // lines skipped), keeps every row in its place, the blank first one too.
    void ircOutputReadsInADarkClientAsTheWindowShowsIt() {
        QTemporaryDir dir;
        const QString path = dir.filePath("art.txt");
        writeAll(path, "\r\n\r\n  hi\r\n");
        RunningEditor editor({path});
        QVERIFY(editor.origin.has_value());
        editor.activate();
        // Tab: the swatch row, then the width field.
        keys({"Tab", "Tab", "End", "BackSpace", "BackSpace"});
        type("90");
        keys({"Return"});

        keys({"alt+f"});
        QTRY_COMPARE_WITH_TIMEOUT(menusShown(), 1, 10000);
        keys({"i"});
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^Save for IRC$"), 10000);
        const QString saved = dir.filePath("for-irc.txt");
        type(saved);
        keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(saved), 10000);
        const QByteArray text = contents(saved);
        const Grid dark = readDrawing(std::string_view(text.constData(), text.size()));
        for (int row = 0; row <= 2; ++row) {
            for (int col = 1; col <= 90; ++col) {
                QVERIFY2(shownBackground(dark(col, row).bg, ClientTheme::Dark) == 0,
                         qPrintable(QString("not white at %1,%2: %3")
                                        .arg(col)
                                        .arg(row)
                                        .arg(QString::fromUtf8(text.toPercentEncoding()))));
            }
            // The width typed, no further.
            QVERIFY(!dark.contains(91, row) || dark(91, row).bg == DefaultColor);
        }
        QCOMPARE(dark(3, 2).ch, U'h');
        QVERIFY2(!text.contains("90"), text.constData()); // typed into the field, not the art

        // The box from the cursor (1, 0) to column 4 of row 2.
        const QByteArray copied =
            copyBoxTo(*editor.origin + QPoint(4 * charWidth() - 2, 2 * lineHeight() + 3));
        QList<QByteArray> lines;
        for (const QByteArray& line : copied.split('\n')) {
            if (!line.isEmpty()) {
                lines << line; // an IRC client sends no empty line
            }
        }
        QCOMPARE(lines.size(), 3);
        QVERIFY2(!copied.contains('\r'), copied.constData());
        const QByteArray joined = lines.join("\r\n");
        const Grid pasted = readDrawing(std::string_view(joined.constData(), joined.size()));
        QCOMPARE(pasted(3, 2).ch, U'h');
        QCOMPARE(pasted(4, 2).ch, U'i');
        QCOMPARE(pasted(3, 0), BlankCell);
    }

    // A delivery killed by an operator part way (ngircd, which echoes nothing: the rows are
    // confirmed every 8) stops with the box that says so; Send the Rest at its first row sends
    // what the channel has not shown, so that every row arrives once.
    void aKilledDeliveryResumesWithoutRepeats() {
        SendScene scene;
        const QByteArray art = numberedArt(1, 12);
        const QString error = scene.start(&LoopbackIrc::ngircdPort, "#kill", art, "fast");
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(openSendDialog());
        keys({"Return"});
        ChannelRecorder& recorder = scene.recorder;
        QTRY_VERIFY_WITH_TIMEOUT(recorder.texts.size() >= 7, 20000);
        QVERIFY(recorder.send(QByteArray("OPER op ") + LoopbackIrc::OperatorPassword));
        QVERIFY(recorder.send("KILL artist :enough for now"));
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^Sending Stopped$"), 10000);
        QVERIFY2(recorder.texts.size() < 12, "the kill came after the last row");
        keys({"Return"});

        const QList<QByteArray> expected = channelTextsOf(art);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.texts.size(), expected.size(), 20000);
        QVERIFY(recorder.send("PING :flush"));
        QCOMPARE(recorder.texts, expected);
    }

    // Closing the editor while it sends asks first: No keeps both going, Yes stops the sending
    // and closes.
    void quittingWhileSendingAsksFirst() {
        SendScene scene;
        const QString error =
            scene.start(&LoopbackIrc::floodPort, "#quit", "plain\r\n" + numberedArt(1, 29), "any");
        QVERIFY2(error.isEmpty(), qPrintable(error));
        ChannelRecorder& recorder = scene.recorder;
        RunningEditor& editor = *scene.editor;
        QVERIFY(openSendDialog());
        keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.texts.isEmpty(), 15000);

        keys({"ctrl+q"});
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^Stop Sending\\?$"), 10000);
        keys({"Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!windowShown("^Stop Sending\\?$"), 10000);
        QVERIFY(editor.running());
        const qsizetype before = recorder.texts.size();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.texts.size() > before, 5000);

        keys({"ctrl+q"});
        QTRY_VERIFY_WITH_TIMEOUT(windowShown("^Stop Sending\\?$"), 10000);
        keys({"alt+y"});
        QVERIFY(editor.waitForExit());
        QVERIFY(recorder.send("PING :flush"));
        QVERIFY2(recorder.texts.size() < 30, qPrintable(QString::number(recorder.texts.size())));
    }
};

QTEST_MAIN(TestWindowX11)
#include "tst_window_x11.moc"
