// New, Open and Save through the real menu items, with the file dialogs and the error box
// replaced by seams; the selection box, Copy and Paste through real mouse events, the menu
// and Ctrl+V with the application's clipboard.
#include "bytes.h"
#include "codetext/ansireader.h"
#include "codetext/encoder.h"
#include "files.h"
#include "keysequence.h"
#include "picture/zoom.h"
#include "randomgrid.h"
#include "sauce.h"
#include "ui/ansiexportdialog.h"
#include "ui/autosave.h"
#include "ui/colors.h"
#include "ui/drawingfacts.h"
#include "ui/drawingview.h"
#include "ui/filenames.h"
#include "ui/mainwindow.h"
#include "ui/paintbox.h"
#include "ui/recentfiles.h"
#include "ui/shape.h"
#include "ui/spinbutton.h"
#include "ui/windowcommands.h"
#include "ui/windowselection.h"
#include "windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QProgressDialog>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cstdio>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace quarnasc;

namespace {

// Dialogs that answer with prepared names, an error box that is a list, and files that a
// test may replace by a device of its own or a line writer that fails.
struct Desk : DesktopFiles {
    QString chooseOpenFile(QWidget*, const QString& remembered) override {
        offered << remembered;
        return openName;
    }
    QString chooseSaveFile(QWidget*, const QString& remembered) override {
        offered << remembered;
        return saveName;
    }
    QString chooseIrcFile(QWidget*, const QString& proposed) override {
        offered << proposed;
        return saveName;
    }
    QString chooseExportFile(QWidget*, const QString&, const QString&, const QString&,
                             const QString& proposed) override {
        offered << proposed;
        return saveName;
    }
    // The export dialog's answer: its fields as they come, UTF-8 when it is the only choice.
    bool askAnsiExport(QWidget*, AnsiWriteOptions& options,
                       std::optional<char32_t> lacking) override {
        options.utf8 = lacking.has_value();
        return true;
    }
    QString chooseAnsiFile(QWidget*) override { return ansiName; }
    QString chooseImageFile(QWidget*) override { return imageName; }
    void showError(QWidget*, const QString& message) override { errors << message; }
    void showWarning(QWidget*, const QString& message) override { warnings << message; }
    Answer askToSaveChanges(QWidget*, const QString& name) override {
        asked << name;
        return answer;
    }
    std::unique_ptr<QIODevice> fileToRead(const QString& name) override {
        return device ? device() : DesktopFiles::fileToRead(name);
    }
    bool writeLine(QSaveFile& file, const QByteArray& line, QString& error) override {
        return lineWriter ? lineWriter(file, line, error)
                          : DesktopFiles::writeLine(file, line, error);
    }
    bool flush(QSaveFile& file, QString& error) override {
        if (flushFails) {
            error = "No space left on device";
            return false;
        }
        return DesktopFiles::flush(file, error);
    }

    QString openName;
    QString saveName;
    QString ansiName;
    QString imageName;
    QStringList offered;
    QStringList errors;
    QStringList warnings;
    QStringList asked; // the names of the unsaved-changes questions
    Answer answer = Answer::Discard;
    std::function<std::unique_ptr<QIODevice>()> device;
    std::function<bool(QSaveFile&, const QByteArray&, QString&)> lineWriter;
    bool flushFails = false;
};

struct Harness {
    Harness() { form.files().setEnvironment(std::unique_ptr<Desk>(desk)); }
    void trigger(const char* action) { child<QAction>(form, action)->trigger(); }

    Tform1 form;
    Desk* desk = new Desk; // owned by the form from the constructor on
    QString& openName = desk->openName;
    QString& saveName = desk->saveName;
    QStringList& offered = desk->offered;
    QStringList& errors = desk->errors;
};

// A file that gives its first bytes and then fails to read.
class FailingFile : public QIODevice {
  public:
    explicit FailingFile(QByteArray start) : start_(std::move(start)) {}

  protected:
    qint64 readData(char* data, qint64 size) override {
        if (start_.isEmpty()) {
            setErrorString("Input/output error");
            return -1;
        }
        const qint64 n = std::min<qint64>(size, start_.size());
        std::copy_n(start_.constData(), n, data);
        start_.remove(0, n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QByteArray start_;
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    return file.readAll();
}

} // namespace

class TestFiles : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void saveNewOpenRoundTrip() {
        Harness h;
        std::mt19937 rng(99);
        h.form.state().Grid = randomReadableGrid(rng, DefaultColumns);
        const Grid drawn = h.form.state().Grid;
        h.saveName = dir.filePath("round.txt");
        h.trigger("Save1");
        QCOMPARE(h.errors, QStringList{});
        QCOMPARE(readAll(h.saveName),
                 QByteArray::fromStdString(writeDrawing(drawn, 80, savedAs(drawn, 80))));
        QCOMPARE(h.form.files().rememberedFileName(), h.saveName);

        h.trigger("New1");
        QVERIFY(h.form.state().Grid == Grid{});
        h.openName = h.saveName;
        h.trigger("open1");
        QVERIFY(h.form.state().Grid == drawn);
        // Save offered the empty name of a fresh start; Open empties the name before asking.
        QCOMPARE(h.offered, (QStringList{QString(), QString()}));
    }

    // A drawing of any size opens whole, the cursor reaches its last cell with the view
    // following, and Save writes the file back byte for byte.
    void anySizeOpensWholeAndSavesBack_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("56 rows") << 80 << 56;
        QTest::newRow("100 columns") << 100 << 51;
        QTest::newRow("300 x 700, beyond the picture held whole") << 300 << 700;
    }

    void anySizeOpensWholeAndSavesBack() {
        QFETCH(int, columns);
        QFETCH(int, rows);
        Harness h;
        std::mt19937 rng(static_cast<unsigned>(columns * rows));
        const Grid drawn = randomReadableGrid(rng, columns, rows);
        const QByteArray bytes = QByteArray::fromStdString(
            writeDrawing(drawn, drawn.columns(), savedAs(drawn, drawn.columns())));
        h.openName = dir.filePath("large.txt");
        writeAll(h.openName, bytes);
        h.trigger("open1");
        const EditorState& s = h.form.state();
        QCOMPARE(h.desk->warnings, QStringList{});
        QCOMPARE(s.maxWidth, columns);
        QCOMPARE(s.rows(), rows);
        QVERIFY(s.Grid == drawn);
        QCOMPARE(child<QLineEdit>(h.form, "maxedit")->text(), QString::number(columns));

        h.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.form));
        sendKeys(&h.form, "<End>");
        while (s.curRow < rows - 1) {
            sendKeys(&h.form, "<PgDn>");
        }
        QCOMPARE((CursorPosition{s.curCol, s.curRow}), (CursorPosition{columns, rows - 1}));
        // The cursor cell shows in the view, painted from the cells with its mark.
        auto* box = child<QScrollArea>(h.form, "pscrollbox");
        PaintBox* pbox = h.form.surface();
        const QPoint corner(s.findx(s.curCol, s.curRow), s.curRow * s.lineHeight);
        QVERIFY(box->viewport()->rect().contains(pbox->mapTo(box->viewport(), corner)));
        QImage shown(1, 1, QImage::Format_RGB32);
        pbox->render(&shown, QPoint(), QRegion(QRect(corner, QSize(1, 1))));
        const Cell& last = s.Grid(s.curCol, s.curRow);
        const QRgb under = toQColor(s.colors[shownBackground(last.bg, s.theme)]).rgb();
        QCOMPARE(shown.pixel(0, 0), ~under | 0xFF000000u);

        h.trigger("Save1");
        QCOMPARE(h.errors, QStringList{});
        QCOMPARE(readAll(h.openName), bytes);
    }

    // Text beyond the largest canvas is left out with a box that says what, and the drawing
    // forgets its file, so that Save asks for a name and the file keeps it all.
    void openBeyondTheLimits_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("leftOut");
        QTest::newRow("a line of 1001 characters")
            << QByteArray(1001, 'x') + "\r\n"
            << QString("left out: 1 line cut at column 1000.");
        QTest::newRow("10001 lines")
            << QByteArray("y\r\n").repeated(10001) << QString("left out: 1 line below row 9999.");
    }

    void openBeyondTheLimits() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, leftOut);
        Harness h;
        h.openName = dir.filePath("huge.txt");
        writeAll(h.openName, bytes);
        h.trigger("open1");
        QCOMPARE(h.desk->warnings.size(), 1);
        QVERIFY2(h.desk->warnings.front().contains(leftOut), qPrintable(h.desk->warnings.front()));
        QVERIFY2(h.desk->warnings.front().startsWith(h.openName + ": opened in part."),
                 qPrintable(h.desk->warnings.front()));
        QCOMPARE(h.form.files().drawingFile(), QString());
        const int dialogs = static_cast<int>(h.offered.size());
        h.saveName.clear(); // the dialog is cancelled
        h.trigger("Save1");
        QCOMPARE(h.offered.size(), dialogs + 1);
        QCOMPARE(h.offered.back(), QFileInfo(h.openName).absolutePath() + '/');
        QCOMPARE(readAll(h.openName), bytes);
    }

    void openLaysLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows"); // rows from 0, each compared on its length
        QByteArray sixty;
        for (int i = 1; i <= 60; ++i) {
            sixty += "line " + QByteArray::number(i) + "\r\n";
        }
        QStringList first51;
        for (int i = 1; i <= 51; ++i) {
            first51 << QString("line %1 ").arg(i);
        }
        QTest::newRow("60 lines fill rows 0 to 50") << sixty << first51;
        QTest::newRow("LF alone ends a line")
            << QByteArray("one\ntwo\nthree\n") << QStringList{"one ", "two ", "three ", " "};
        QTest::newRow("end of text byte") << QByteArray("a\r\nb\x1A"
                                                        "c\r\nd")
                                          << QStringList{"a ", "b ", " "};
    }

    void openLaysLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        Harness h;
        h.openName = dir.filePath("lines.txt");
        writeAll(h.openName, bytes);
        h.trigger("open1");
        for (int row = 0; row < rows.size(); ++row) {
            QCOMPARE(rowText(h.form, row, static_cast<int>(rows[row].size())), rows[row]);
        }
        QCOMPARE(h.errors, QStringList{});
    }

    void openResetsWidthCursorAndColours() {
        Harness h;
        sendKeys(&h.form, "<Down*3><Right*5>");
        QTest::mouseClick(child(h.form, "Shape5"), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(child(h.form, "Shape7"), Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseClick(child(h.form, "Label1"), Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseClick(child<SpinButton>(h.form, "SpinButton1")->downButton(), Qt::LeftButton);
        h.openName = dir.filePath("reset.txt");
        writeAll(h.openName, "\x03"
                             "4,5abc");
        h.trigger("open1");
        const EditorState& s = h.form.state();
        QCOMPARE(s.maxWidth, 80);
        QCOMPARE(child<QLineEdit>(h.form, "maxedit")->text(), QString("80"));
        QCOMPARE(s.curCol, 1);
        QCOMPARE(s.curRow, 0);
        QCOMPARE(s.fgIndex, StartForeground);
        QCOMPARE(s.bgIndex, StartBackground);
        QCOMPARE(s.boldOn, 1); // the toggles are left alone
        QCOMPARE(child<Shape>(h.form, "Shape19")->brushColor(), QColor(0, 0, 0));
        QCOMPARE(child<Shape>(h.form, "Shape20")->brushColor(), QColor(255, 255, 255));
        QCOMPARE(s.Grid(3, 0), (Cell{'c', 4, 5, 0, 0}));
    }

    // What cannot be opened, or is not a regular file, is reported by name and reason before
    // anything is read; the drawing, the cursor and the history stay as they were.
    void openOfWhatCannotBeOpened_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << dir.filePath("missing.txt") << "No such file or directory";
        QTest::newRow("a folder") << dir.path() << "not a regular file";
        QTest::newRow("a device that never ends") << "/dev/zero"
                                                  << "not a regular file";
        const QString pipe = dir.filePath("open-pipe");
        QFile::remove(pipe);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QTest::newRow("a pipe, whose open would block") << pipe << "not a regular file";
    }

    void openOfWhatCannotBeOpened() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        Harness h;
        sendKeys(&h.form, "art<Down>");
        h.desk->answer = FileEnvironment::Answer::Discard;
        h.openName = name;
        h.trigger("open1");
        QCOMPARE(h.errors, QStringList{name + ": " + reason});
        QCOMPARE(rowText(h.form, 0, 3), QString("art"));
        QCOMPARE(h.form.state().curRow, 1);
        QCOMPARE(h.form.state().curCol, 4);
        QCOMPARE(h.form.files().rememberedFileName(), name);
        QVERIFY(h.form.document().history().canUndo());
        QVERIFY(h.form.files().drawingFile().isEmpty());
    }

    // The lines laid before the failure stay; the cursor and colours are not reset.
    void aReadErrorIsReportedAndStopsOpen() {
        Harness h;
        h.desk->device = [] { return std::make_unique<FailingFile>("line1\r\nline2\r\npart"); };
        QTest::mouseClick(child(h.form, "Shape5"), Qt::LeftButton, {}, QPoint(5, 5));
        sendKeys(&h.form, "old<Down*4>");
        h.openName = dir.filePath("failing.txt");
        h.trigger("open1");
        QCOMPARE(h.errors, QStringList{h.openName + ": Input/output error"});
        QCOMPARE(rowText(h.form, 0, 6), QString("line1 "));
        QCOMPARE(rowText(h.form, 1, 6), QString("line2 "));
        QCOMPARE(rowText(h.form, 4, 3), QString("   "));
        QCOMPARE(h.form.state().fgIndex, 4);
        QCOMPARE(h.form.state().curCol, 1);
        QCOMPARE(h.form.state().curRow, 0);
    }

    void openCancelled() {
        Harness h;
        h.saveName = dir.filePath("first.txt");
        h.trigger("Save1");
        sendKeys(&h.form, "ab");
        QTest::mouseClick(child<SpinButton>(h.form, "SpinButton1")->downButton(), Qt::LeftButton);
        QTest::mouseRelease(h.form.surface(), Qt::RightButton, {}, cellPoint(h.form, 6, 2));
        QVERIFY(h.form.selection().box().shown);
        h.openName.clear();
        h.trigger("open1");
        QVERIFY(!h.form.selection().box().shown);
        QVERIFY(child(h.form, "cutbox")->isHidden());
        QCOMPARE(h.form.state().maxWidth, 80);
        QCOMPARE(h.form.state().curCol, 3);
        QCOMPARE(rowText(h.form, 0, 2), QString("ab"));
        h.saveName.clear();
        h.trigger("SaveAs1");
        QCOMPARE(h.offered.last(), QString()); // the cancelled Open emptied the name
    }

    // A long read shows its progress, and Cancel stops it with the drawing as it was. The
    // largest canvas, every cell coded, takes the reader well over the half second after which
    // the dialog shows.
    void aLongOpenShowsProgressAndCancelKeepsTheDrawing() {
        Harness h;
        sendKeys(&h.form, "ab");
        h.openName = dir.filePath("largest.txt");
        const QByteArray row = QByteArray("\x03"
                                          "4,2x")
                                   .repeated(MaxCanvasColumns) +
                               "\r\n";
        QFile file(h.openName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int r = 0; r < MaxCanvasRows; ++r) {
            QVERIFY(file.write(row) == row.size());
        }
        file.close();
        bool shown = false;
        QTimer cancel;
        connect(&cancel, &QTimer::timeout, [&] {
            auto* progress = h.form.findChild<QProgressDialog*>("OpenProgress");
            if (progress != nullptr && progress->isVisible()) {
                shown = true;
                progress->cancel();
            }
        });
        cancel.start(20);
        h.trigger("open1");
        cancel.stop();
        QVERIFY(shown);
        QCOMPARE(rowText(h.form, 0, 3), QString("ab "));
        QCOMPARE(h.form.state().rows(), DefaultRows);
        QVERIFY(!h.form.windowTitle().contains("largest.txt"));
        QVERIFY(h.errors.isEmpty());
    }

    void saveFailures_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("failingLine"); // 0: writing does not fail; -1: the final flush
        QTest::newRow("a folder that does not exist") << "no/such/folder/art.txt" << 0;
        QTest::newRow("a path that is a folder") << "afolder" << 0;
        QTest::newRow("a write that fails part-way") << "existing.txt" << 2;
        QTest::newRow("a disk that fills at the final flush") << "existing.txt" << -1;
        QTest::newRow("a pipe") << "pipe" << 0;
        QTest::newRow("a link to a device") << "device-link" << 0;
    }

    void saveFailures() {
        QFETCH(QString, target);
        QFETCH(int, failingLine);
        QTemporaryDir local;
        QDir folder(local.path());
        Harness h;
        QVERIFY(folder.mkpath("afolder"));
        writeAll(folder.filePath("existing.txt"), "old drawing\r\n");
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600), 0);
        QVERIFY(QFile::link("/dev/null", folder.filePath("device-link")));
        h.desk->flushFails = failingLine < 0;
        int lines = 0;
        h.desk->lineWriter = [&](QSaveFile& file, const QByteArray& line, QString& error) {
            if (++lines == failingLine) {
                file.write(line.left(3));
                error = "No space left on device";
                return false;
            }
            return file.write(line) == line.size();
        };
        sendKeys(&h.form, "one<Enter>two<Enter>three");
        const Grid before = h.form.state().Grid;
        h.saveName = folder.filePath(target);
        h.trigger("Save1");
        QCOMPARE(h.errors.size(), 1);
        QVERIFY2(h.errors[0].startsWith(h.saveName + ": "), qPrintable(h.errors[0]));
        QVERIFY(h.errors[0].size() > h.saveName.size() + 2);
        if (failingLine != 0) {
            QVERIFY(h.errors[0].endsWith("No space left on device"));
        }
        if (target == "pipe" || target == "device-link") {
            QCOMPARE(h.errors[0], h.saveName + ": not a regular file");
        }
        QCOMPARE(readAll(folder.filePath("existing.txt")), QByteArray("old drawing\r\n"));
        QVERIFY(QFileInfo(folder.filePath("afolder")).isDir());
        QVERIFY(QFileInfo(folder.filePath("pipe")).exists());
        QVERIFY(!QFileInfo(folder.filePath("pipe")).isFile());
        QCOMPARE(QFileInfo(folder.filePath("device-link")).symLinkTarget(), QString("/dev/null"));
        QVERIFY(!QFileInfo("/dev/null").isFile());
        QVERIFY(h.form.state().Grid == before);
        // No file was made, not even a temporary one left behind.
        QCOMPARE(folder.entryList(QDir::Files | QDir::System, QDir::Name),
                 (QStringList{"device-link", "existing.txt", "pipe"}));
    }

    // A real full disk: a small tmpfs whose space a filler file has taken. Save reports the
    // error and the file that was there keeps every byte. Needs root and mount.
    void saveOnAFullDiskKeepsTheOldFile() {
        if (::geteuid() != 0) {
            QSKIP("mounting a small tmpfs needs root");
        }
        QTemporaryDir mountPoint;
        QProcess mount;
        mount.start("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint.path()});
        if (!mount.waitForFinished(10000) || mount.exitCode() != 0) {
            QSKIP("mount does not work here");
        }
        const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {mountPoint.path()}); });
        const QString art = QDir(mountPoint.path()).filePath("art.txt");
        const QByteArray old = QByteArray("\x03"
                                          "4,2old art line\r\n")
                                   .repeated(200);
        writeAll(art, old);
        QFile filler(QDir(mountPoint.path()).filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        filler.close();

        Harness h;
        h.openName = art;
        h.trigger("open1");
        QCOMPARE(h.form.files().drawingFile(), art);
        sendKeys(&h.form, "<PgDn>more art than the disk can take");
        h.trigger("Save1");
        QCOMPARE(h.errors.size(), 1);
        QVERIFY2(h.errors[0].startsWith(art + ": "), qPrintable(h.errors[0]));
        QCOMPARE(readAll(art), old);
        QVERIFY(h.form.document().isModified());
    }

    void saveCancelledWritesNothing() {
        Harness h;
        h.saveName = dir.filePath("kept.txt");
        h.trigger("Save1");
        QFile::remove(h.saveName);
        h.saveName.clear();
        h.trigger("SaveAs1");
        QVERIFY(!QFile::exists(dir.filePath("kept.txt")));
        QCOMPARE(h.form.files().rememberedFileName(), dir.filePath("kept.txt"));
        QCOMPARE(h.offered.last(), dir.filePath("kept.txt"));
    }

    void saveOfNothingIsAnEmptyFile() {
        Harness h;
        h.saveName = dir.filePath("empty.txt");
        h.trigger("Save1");
        QCOMPARE(readAll(h.saveName), QByteArray());
        QFile::remove(h.saveName);
    }

    void newKeepsTogglesAndTheRememberedName() {
        Harness h;
        h.saveName = dir.filePath("named.txt");
        h.trigger("Save1");
        sendKeys(&h.form, "<Ins>xyz");
        QTest::mouseClick(child(h.form, "Label2"), Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseClick(child(h.form, "Shape3"), Qt::LeftButton, {}, QPoint(5, 5));
        h.trigger("New1");
        const EditorState& s = h.form.state();
        QVERIFY(s.Grid == Grid{});
        QCOMPARE(s.overwriteOn, 0);
        QCOMPARE(s.underlineOn, 1);
        QCOMPARE(s.fgIndex, StartForeground);
        QCOMPARE(s.curCol, 1);
        QCOMPARE(h.form.files().rememberedFileName(), dir.filePath("named.txt"));
        QCOMPARE(h.form.surface()->image().pixel(20, 5), qRgb(255, 255, 255));
        QFile::remove(h.saveName);
    }

    void selectionBoxAndTheEditMenu() {
        Harness h;
        auto* cutbox = child<Shape>(h.form, "cutbox");
        auto* copy = child<QAction>(h.form, "Copy1");
        auto* edit = child<QMenu>(h.form, "Edit1");
        sendKeys(&h.form, "<Down*3><Right*4>");
        QTest::mouseRelease(h.form.surface(), Qt::LeftButton, {}, cellPoint(h.form, 12, 7));
        QTest::mousePress(h.form.surface(), Qt::RightButton, {}, cellPoint(h.form, 12, 7));
        QVERIFY(cutbox->isHidden());
        emit edit->aboutToShow();
        QVERIFY(!copy->isEnabled());

        QTest::mouseRelease(h.form.surface(), Qt::RightButton, {}, cellPoint(h.form, 12, 7, 2));
        QVERIFY(!cutbox->isHidden());
        const EditorState& s = h.form.state();
        const QPoint origin = h.form.surface()->pos();
        QCOMPARE(cutbox->geometry(), QRect(origin + QPoint(4 * s.charWidth, 3 * s.lineHeight),
                                           QSize(7 * s.charWidth + 2, 5 * s.lineHeight)));
        emit edit->aboutToShow();
        QVERIFY(copy->isEnabled());
        // The box does not follow the cursor.
        sendKeys(&h.form, "<Down>");
        QVERIFY(!cutbox->isHidden());
        QTest::mouseClick(cutbox, Qt::RightButton, {}, QPoint(3, 3));
        QVERIFY(cutbox->isHidden());
        emit edit->aboutToShow();
        QVERIFY(!copy->isEnabled());
    }

    void copyPutsTheBoxOnTheClipboard() {
        Harness h;
        sendKeys(&h.form, "<Down*2>ab");
        QTest::mouseClick(child(h.form, "Shape5"), Qt::LeftButton, {}, QPoint(5, 5));
        sendKeys(&h.form, QString::fromUtf8("é5<Enter><Enter>x<Down>zz<Up*3><Home>"));
        QTest::mouseRelease(h.form.surface(), Qt::RightButton, {}, cellPoint(h.form, 3, 5, 1));
        h.trigger("Copy1");
        // Columns 1 to 3 of rows 2 to 5; row 3 is blank and leaves a space and a reset.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8("ab\x03"
                                                                         "4é\n \x0f\n\x03"
                                                                         "4x\x03\n \x03"
                                                                         "4zz\n"));
        QVERIFY(h.form.selection().box().shown);
    }

    void pasteFromTheMenuAndWithCtrlV() {
        Harness h;
        QGuiApplication::clipboard()->setText(QString::fromUtf8("é€B\r\n\x03"
                                                                "4xy"));
        sendKeys(&h.form, "<Down*2><Right*2>");
        h.trigger("Paste1");
        QCOMPARE(h.form.state().Grid(3, 2).ch, 0xE9);
        QCOMPARE(h.form.state().Grid(4, 2).ch, U'€');
        QCOMPARE(h.form.state().Grid(2, 3), (Cell{'y', 4, DefaultColor, 0, 0}));
        QCOMPARE(h.form.state().curCol, 3);
        QCOMPARE(h.form.state().curRow, 3);

        // Regression: characters without a Windows-1252 byte were pasted as "?".
        QGuiApplication::clipboard()->setText(QString("Ж▀\nok"));
        sendKeys(&h.form, "<PgDn*3><Home>^V");
        QCOMPARE(rowText(h.form, 50, 3), QString("Ж▀ "));
        QCOMPARE(h.form.state().curCol, 3);
        QCOMPARE(h.form.state().curRow, 50);
        QCOMPARE(h.form.state().Grid(1, 50).ch, U'Ж');
        QCOMPARE(h.form.state().fgIndex, StartForeground);
    }

    // Art larger than the drawing pastes whole into a new drawing of its size, unsaved work
    // with no file; plain Paste lays only what fits and says what fell outside.
    void pasteAsNewDrawingTakesTheArtsSize() {
        Harness h;
        std::mt19937 rng(120);
        const Grid art = randomReadableGrid(rng, 120, 60);
        const QString text = QString::fromStdString(writeDrawing(art, art.columns(), [] {
            EncodeOptions options;
            options.encoding = TextEncoding::Utf8;
            return options;
        }()));
        QGuiApplication::clipboard()->setText(text);
        h.trigger("Paste1");
        QCOMPARE(h.form.state().maxWidth, DefaultColumns);
        QVERIFY(h.form.statusBar()->currentMessage().contains("cut at the drawing's width"));
        QVERIFY(h.form.statusBar()->currentMessage().contains("rows below row 50 not shown"));

        h.desk->answer = FileEnvironment::Answer::Discard;
        h.trigger("PasteNew1");
        QCOMPARE(h.desk->asked.size(), 1); // the paste above was unsaved
        QCOMPARE(h.form.state().maxWidth, 120);
        QCOMPARE(h.form.state().rows(), 60);
        QVERIFY(h.form.state().Grid == art);
        QCOMPARE(h.form.files().drawingFile(), QString());
        QVERIFY(h.form.document().isModified());
        QCOMPARE(h.desk->warnings, QStringList{});
    }

    // A character UTF-8 text does not carry (a C1 control, held for a byte Windows-1252 leaves
    // undefined) is never changed on Save without a word: a Windows-1252 file keeps it; saved
    // in UTF-8 (a block pasted in), it becomes U+FFFD, said in a box the first time and in the
    // status bar every time, with the character that asked for UTF-8.
    // Regression: the byte 0x81 became U+FFFD on Ctrl+S without a word.
    void aCharacterUtf8DoesNotCarryIsNeverChangedInSilence() {
        Harness h;
        h.openName = dir.filePath("undefined.txt");
        writeAll(h.openName, "a\x81"
                             "b\r\n");
        h.trigger("open1");
        h.saveName = h.openName;
        h.trigger("Save1");
        QCOMPARE(readAll(h.openName), QByteArray("a\x81"
                                                 "b\r\n"));
        QCOMPARE(h.desk->warnings, QStringList{});

        QGuiApplication::clipboard()->setText(QString::fromUtf8("\u2588"));
        sendKeys(&h.form, "<Down>");
        h.trigger("Paste1");
        h.trigger("Save1");
        QCOMPARE(readAll(h.openName), QByteArray("a\xEF\xBF\xBD"
                                                 "b\r\n\xE2\x96\x88\r\n"));
        const QString said = "Saved in UTF-8 (Windows-1252 has no \"\u2588\" (U+2588), in row 2, "
                             "column 1): 1 control character (U+0081 in row 1, column 2), which "
                             "UTF-8 text does not carry, written as U+FFFD";
        QCOMPARE(h.desk->warnings, QStringList{said + "."});
        QCOMPARE(h.form.statusBar()->currentMessage(), said);
        h.form.statusBar()->clearMessage();
        h.trigger("Save1");
        QCOMPARE(h.desk->warnings.size(), 1); // the box once
        QCOMPARE(h.form.statusBar()->currentMessage(), said);
    }

    // File > Open Recent lists the drawings opened and saved, newest first, once each; one
    // chosen opens; one no longer there is taken off the list, and said.
    void openRecentListsWhatWasOpenedAndSaved() {
        QSettings().remove("files/recent");
        Harness h;
        h.openName = dir.filePath("first.txt");
        writeAll(h.openName, "one\r\n");
        h.trigger("open1");
        h.saveName = dir.filePath("second.txt");
        h.trigger("SaveAs1");
        h.trigger("Save1");
        QCOMPARE(RecentFiles::list(), (QStringList{h.saveName, h.openName}));
        auto* menu = child<QMenu>(h.form, "OpenRecent1");
        emit menu->aboutToShow();
        child<QAction>(h.form, "OpenRecent2")->trigger(); // first.txt
        QCOMPARE(h.form.files().drawingFile(), h.openName);
        QCOMPARE(RecentFiles::list(), (QStringList{h.openName, h.saveName}));
        QFile::remove(h.saveName);
        emit menu->aboutToShow();
        child<QAction>(h.form, "OpenRecent2")->trigger(); // second.txt, gone
        QCOMPARE(RecentFiles::list(), QStringList{h.openName});
        QVERIFY(h.form.statusBar()->currentMessage().contains("no longer there"));
        QCOMPARE(h.form.files().drawingFile(), h.openName);
    }

    // The readout of the cell under the pointer follows the drawing: after Open it reads the
    // opened drawing's cell. Regression: it showed the previous drawing's cell until the pointer
    // moved to another cell.
    void thePointerReadoutFollowsOpen() {
        Harness h;
        h.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&h.form));
        sendKeys(&h.form, "a");
        movePointer(h.form.surface(), cellPoint(h.form, 1, 0));
        auto* readout = child<QLabel>(h.form, "PointerLabel");
        QTRY_VERIFY2(readout->text().startsWith("Col 1, Row 1: 'a'"), qPrintable(readout->text()));
        h.openName = dir.filePath("other.txt");
        writeAll(h.openName, "z\r\n");
        h.desk->answer = FileEnvironment::Answer::Discard;
        h.trigger("open1");
        QTRY_VERIFY2(readout->text().startsWith("Col 1, Row 1: 'z'"), qPrintable(readout->text()));
    }

    // A drawing that came without a file (pasted as new, imported), thrown away by New or Open,
    // leaves nothing to save: the mark goes and the next New asks nothing. Regression: the mark
    // stuck when a history that was already empty was cleared, and every New asked again.
    void discardingAFilelessDrawingLeavesNothingToSave_data() {
        QTest::addColumn<QString>("came");
        QTest::addColumn<QString>("then");
        for (const char* came : {"PasteNew1", "ImportAnsi1"}) {
            for (const char* then : {"New1", "open1"}) {
                QTest::addRow("%s, then %s", came, then) << came << then;
            }
        }
    }

    void discardingAFilelessDrawingLeavesNothingToSave() {
        QFETCH(QString, came);
        QFETCH(QString, then);
        Harness h;
        QGuiApplication::clipboard()->setText("pasted");
        h.desk->ansiName = dir.filePath("art.ans");
        writeAll(h.desk->ansiName, "\x1b[1;34mansi\r\n");
        h.openName = dir.filePath("plain.txt");
        writeAll(h.openName, "plain\r\n");
        h.trigger(qPrintable(came));
        QVERIFY(h.form.isWindowModified());
        h.desk->answer = FileEnvironment::Answer::Discard;
        h.trigger(qPrintable(then));
        QCOMPARE(h.desk->asked.size(), 1);
        QVERIFY(!h.form.document().isModified());
        QVERIFY(!h.form.isWindowModified());
        h.trigger("New1");
        QCOMPARE(h.desk->asked.size(), 1);
        QVERIFY(!h.form.isWindowModified());
    }

    // Block characters pasted, saved and opened again: UTF-8 on the disk, the same cells back.
    void blockCharactersPasteSaveAndOpen() {
        Harness h;
        QGuiApplication::clipboard()->setText(QString("▀▄█░▒▓"));
        sendKeys(&h.form, "<Down><Right>");
        h.trigger("Paste1");
        QCOMPARE(rowText(h.form, 1, 8), QString(" ▀▄█░▒▓ "));
        QCOMPARE(h.form.facts().saveEncoding(), TextEncoding::Utf8);
        QCOMPARE(child<QLabel>(h.form, "EncodingLabel")->text(), QString("UTF-8 (automatic)"));
        h.saveName = dir.filePath("blocks.txt");
        h.trigger("Save1");
        QCOMPARE(h.errors, QStringList{});
        QCOMPARE(readAll(h.saveName), QString("\r\n ▀▄█░▒▓\r\n").toUtf8());

        h.trigger("New1");
        QCOMPARE(h.form.files().encodingChoice(), EncodingChoice::Automatic);
        QCOMPARE(child<QLabel>(h.form, "EncodingLabel")->text(),
                 QString("Windows-1252 (automatic)"));
        h.openName = h.saveName;
        h.trigger("open1");
        QCOMPARE(rowText(h.form, 1, 8), QString(" ▀▄█░▒▓ "));
        // Opened from UTF-8, it stays UTF-8 even without a character that needs it.
        QCOMPARE(h.form.files().encodingChoice(), EncodingChoice::Utf8);
        QVERIFY(child<QAction>(h.form, "EncodingUtf81")->isChecked());
        sendKeys(&h.form, "<Down>");
        for (int i = 0; i < 7; ++i) {
            sendKeys(&h.form, "<Del>");
        }
        h.trigger("Save1");
        QCOMPARE(readAll(h.saveName), QByteArray());
        QCOMPARE(h.form.facts().saveEncoding(), TextEncoding::Utf8);
    }

    // Windows-1252 forced on a drawing with a character it lacks: a clear error, and the file
    // that was there stays as it was.
    void forcedWindows1252RefusesWhatItCannotHold() {
        Harness h;
        h.saveName = dir.filePath("forced.txt");
        writeAll(h.saveName, "old\r\n");
        sendKeys(&h.form, "a█");
        h.trigger("EncodingWindows12521");
        QCOMPARE(h.form.files().encodingChoice(), EncodingChoice::Windows1252);
        QCOMPARE(child<QLabel>(h.form, "EncodingLabel")->text(), QString("Windows-1252"));
        h.trigger("SaveAs1");
        QCOMPARE(h.errors.size(), 1);
        QVERIFY2(h.errors[0].contains("Windows-1252 has no \"█\" (U+2588), in row 1, column 2"),
                 qPrintable(h.errors[0]));
        QCOMPARE(readAll(h.saveName), QByteArray("old\r\n"));
        QVERIFY(h.form.document().isModified());

        h.trigger("EncodingAutomatic1");
        h.trigger("SaveAs1");
        QCOMPARE(readAll(h.saveName), QString("a█\r\n").toUtf8());
        sendKeys(&h.form, "<BS><Del>é");
        h.trigger("Save1");
        QCOMPARE(readAll(h.saveName), QByteArray("a\xE9\r\n"));
    }

    // What Open and Paste could not keep as it was is said in the status bar; a read that kept
    // everything clears it.
    void readsThatChangedSomethingSaySo() {
        Harness h;
        h.openName = dir.filePath("modern.txt");
        std::string text = "\x03"
                           "17,1\x04"
                           "800000A\x16"
                           "B\x1d"
                           "C\r\n";
        for (int row = 1; row <= 70; ++row) {
            text += "row\r\n";
        }
        writeAll(h.openName, QByteArray::fromStdString(text));
        h.trigger("open1");
        QCOMPARE(h.form.state().Grid(1, 0), (Cell{'A', 5, 1, 0, 0}));
        QCOMPARE(h.form.state().Grid(2, 0), (Cell{'B', 1, 5, 0, 0}));
        QCOMPARE(h.form.statusBar()->currentMessage(),
                 QString("1 hex colour mapped to the palette, 1 reverse code, 1 italic, "
                         "strike-through or monospace code dropped"));
        // Every line is a row of the drawing: nothing below row 50 is left out.
        QCOMPARE(h.form.state().rows(), 71);
        QCOMPARE(h.form.state().Grid(1, 70), (Cell{'r', DefaultColor, DefaultColor, 0, 0}));

        QGuiApplication::clipboard()->setText(QString("x\x1b[201~"));
        h.trigger("Paste1");
        QCOMPARE(rowText(h.form, 0, 7), QString("x␛[201~"));
        QCOMPARE(h.form.statusBar()->currentMessage(),
                 QString("1 control character shown as symbols"));
        // Copied out again, the escape is its picture, never the control character.
        sendKeys(&h.form, "<Home>");
        QTest::mouseRelease(h.form.surface(), Qt::RightButton, {}, cellPoint(h.form, 7, 0));
        h.trigger("Copy1");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("x␛[201~\n"));
        QGuiApplication::clipboard()->setText(QString("plain"));
        h.trigger("Paste1");
        QCOMPARE(h.form.statusBar()->currentMessage(), QString());
    }

    void newAndOpenHideTheBox() {
        Harness h;
        QTest::mouseRelease(h.form.surface(), Qt::RightButton, {}, cellPoint(h.form, 6, 2));
        QVERIFY(h.form.selection().box().shown);
        h.trigger("New1");
        QVERIFY(child(h.form, "cutbox")->isHidden());
        QVERIFY(!h.form.selection().box().shown);
    }

    // Every command that would drop unsaved work asks first; Cancel, or a save that is
    // cancelled, leaves everything as it was.
    void theUnsavedChangesQuestion_data() {
        QTest::addColumn<QString>("command"); // an action's name, or "close box"
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("proceeds");
        using A = FileEnvironment::Answer;
        for (const char* command : {"Exit1", "close box", "New1", "open1"}) {
            QTest::addRow("%s, Cancel", command) << command << int(A::Cancel) << false;
            QTest::addRow("%s, Discard", command) << command << int(A::Discard) << true;
            QTest::addRow("%s, Save", command) << command << int(A::Save) << true;
        }
        QTest::newRow("New, Save with the save dialog cancelled")
            << "New1" << int(A::Save) << false;
    }

    void theUnsavedChangesQuestion() {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, proceeds);
        Harness h;
        h.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.form));
        const QString saved = dir.filePath("question.txt");
        const QString opened = dir.filePath("other.txt");
        writeAll(opened, "other\r\n");
        sendKeys(&h.form, "art");
        h.desk->answer = static_cast<FileEnvironment::Answer>(answer);
        h.saveName = QString(QTest::currentDataTag()).contains("cancelled") ? QString() : saved;
        h.openName = opened;
        QFile::remove(saved);

        if (command == "close box") {
            h.form.close();
        } else {
            h.trigger(qPrintable(command));
        }

        QCOMPARE(h.desk->asked, QStringList{"Untitled"});
        const bool closes = command == "Exit1" || command == "close box";
        QCOMPARE(h.form.isVisible(), !(closes && proceeds));
        if (!proceeds) {
            QCOMPARE(rowText(h.form, 0, 3), QString("art"));
            QVERIFY(h.form.document().isModified());
        } else if (!closes) {
            QCOMPARE(rowText(h.form, 0, 3), QString(command == "New1" ? "   " : "oth"));
            QVERIFY(!h.form.document().isModified());
            QVERIFY(!h.form.document().history().canUndo());
        }
        const bool savedFirst = answer == int(FileEnvironment::Answer::Save) && proceeds;
        QCOMPARE(QFile::exists(saved), savedFirst);
        if (savedFirst) {
            QCOMPARE(readAll(saved), QByteArray("art\r\n"));
        }
    }

    void noQuestionWithoutChanges() {
        Harness h;
        h.form.show();
        h.trigger("New1");
        sendKeys(&h.form, "ab");
        h.form.commands().history.Undo1Click();
        h.trigger("Exit1");
        QVERIFY(h.desk->asked.isEmpty());
        QVERIFY(!h.form.isVisible());
    }

    // Once the drawing has a file, Save writes it there without a dialog; Save As always asks.
    // The title shows the file's name and whether the drawing changed since.
    void saveAfterOpenWritesWithoutADialog() {
        Harness h;
        h.openName = dir.filePath("drawn.txt");
        writeAll(h.openName, "one\r\n");
        h.trigger("open1");
        QCOMPARE(h.form.files().drawingFile(), h.openName);
        QCOMPARE(h.form.windowTitle(),
                 QString("drawn.txt[*] - Quarn Ascii Art Editor Version 1.10a"));
        QVERIFY(!h.form.isWindowModified());
        sendKeys(&h.form, "<Down>two");
        QVERIFY(h.form.isWindowModified());
        const int dialogs = static_cast<int>(h.offered.size());
        h.trigger("Save1");
        QCOMPARE(h.offered.size(), dialogs);
        QCOMPARE(readAll(h.openName), QByteArray("one\r\ntwo\r\n"));
        QVERIFY(!h.form.isWindowModified());

        h.saveName = dir.filePath("copy.txt");
        h.trigger("SaveAs1");
        QCOMPARE(h.offered.size(), dialogs + 1);
        QCOMPARE(h.form.files().drawingFile(), h.saveName);
        QCOMPARE(readAll(h.saveName), QByteArray("one\r\ntwo\r\n"));
    }

    // Save for IRC writes text to send, with both colours first unless switched off, and
    // leaves the drawing's own file and its unsaved changes alone.
    void saveForIrc_data() {
        QTest::addColumn<bool>("explicitColours");
        QTest::addColumn<QByteArray>("bytes");
        // Painted, the row goes to the drawing's width, with a reset after its last space.
        QTest::newRow("explicit colours") << true
                                          << QByteArray("\x03"
                                                        "1,0ab") +
                                                 QByteArray(78, ' ') + QByteArray("\x0f\r\n");
        QTest::newRow("implicit colours") << false << QByteArray("ab\r\n");
    }

    void saveForIrc() {
        QFETCH(bool, explicitColours);
        QFETCH(QByteArray, bytes);
        Harness h;
        sendKeys(&h.form, "ab");
        child<QAction>(h.form, "IrcExplicit1")->setChecked(explicitColours);
        h.saveName = dir.filePath("for-irc.txt");
        h.trigger("SaveForIrc1");
        QCOMPARE(h.desk->offered.last(), QString("untitled-irc.txt"));
        QCOMPARE(readAll(h.saveName), bytes);
        QVERIFY(h.form.document().isModified());
        QVERIFY(h.form.files().drawingFile().isEmpty());
        QFile::remove(h.saveName);
        // A drawing with a file proposes NAME-irc.txt beside it.
        h.saveName = dir.filePath("harbour.txt");
        h.trigger("SaveAs1");
        h.saveName = dir.filePath("harbour-irc.txt");
        h.trigger("SaveForIrc1");
        QCOMPARE(h.desk->offered.last(), dir.filePath("harbour-irc.txt"));
        QCOMPARE(readAll(h.saveName), bytes);
        QFile::remove(dir.filePath("harbour.txt"));
        QFile::remove(h.saveName);

        // Lines longer than the budget are saved, and said.
        h.form.facts().setLineBudget(1);
        sendKeys(&h.form, "<Enter*2>cd");
        h.saveName = dir.filePath("long-irc.txt");
        h.trigger("SaveForIrc1");
        QCOMPARE(readAll(h.saveName).count('\n'), 3);
        QCOMPARE(h.desk->warnings,
                 QStringList{"Saved for IRC. 3 lines are longer than the budget of 1 bytes, "
                             "which an IRC server may cut: rows 1, 2, 3."});
        QFile::remove(h.saveName);
    }

    // With IRC: Limit to 16 Colours, text for IRC writes the extended colours as the nearest of
    // the sixteen and says how many cells that changed; the drawing's own file keeps them.
    void saveForIrcLimitedToSixteenColours() {
        Harness h;
        h.form.chooseColourNumber(52, Qt::LeftButton);
        h.form.chooseColourNumber(88, Qt::RightButton);
        sendKeys(&h.form, "ab");
        child<QAction>(h.form, "IrcBasicColours1")->setChecked(true);
        h.saveName = dir.filePath("limited-irc.txt");
        h.trigger("SaveForIrc1");
        QCOMPARE(readAll(h.saveName), QByteArray("\x03"
                                                 "4,1ab\x03"
                                                 "4,0") +
                                          QByteArray(78, ' ') + QByteArray("\x0f\r\n"));
        QCOMPARE(h.form.statusBar()->currentMessage(),
                 QString("Saved for IRC with 2 cells in the nearest of the 16 colours"));
        h.saveName = dir.filePath("extended.txt");
        h.trigger("Save1");
        QCOMPARE(readAll(h.saveName), QByteArray("\x03"
                                                 "52,88ab\x03\r\n"));
        QFile::remove(h.saveName);
        QFile::remove(dir.filePath("limited-irc.txt"));
    }

    // File > Import ANSI makes a new drawing of the art's size, unsaved and with no name, after
    // the unsaved-changes question; Save writes IRC text that opens back to the same cells.
    void importAnsiMakesANewDrawing() {
        Harness h;
        sendKeys(&h.form, "x");
        const std::string art = "\x1b[1;34m\xdb\x1b[0m\x1b[2C\x1b[42m\xb1\r\n" +
                                std::string(85, '-') + "\x1a" + sauce(90, 0);
        h.desk->ansiName = dir.filePath("art.ans");
        writeAll(h.desk->ansiName, QByteArray::fromStdString(art));
        h.trigger("ImportAnsi1");
        QCOMPARE(h.desk->asked.size(), 1);
        const EditorState& s = h.form.state();
        QCOMPARE(s.maxWidth, 90);
        QCOMPARE(s.rows(), 2);
        QCOMPARE(s.Grid(1, 0), (Cell{0x2588, 12, 1, 0, 0}));
        QCOMPARE(s.Grid(4, 0), (Cell{0x2592, 15, 3, 0, 0}));
        QCOMPARE(s.Grid(85, 1).ch, U'-');
        QVERIFY(h.form.files().drawingFile().isEmpty());
        QVERIFY(h.form.document().isModified());
        QVERIFY(h.form.statusBar()->currentMessage().startsWith("art.ans: \"Harbour\" by quarn"));
        const Grid imported = s.Grid;

        h.saveName = dir.filePath("art.txt");
        h.trigger("Save1");
        QCOMPARE(h.errors, QStringList{});
        h.openName = h.saveName;
        h.trigger("open1");
        QCOMPARE(h.form.files().drawingFile(), h.saveName);
        for (int row = 0; row < imported.rows(); ++row) {
            for (int col = 1; col <= imported.columns(); ++col) {
                QCOMPARE(h.form.state().Grid(col, row), imported(col, row));
            }
        }
        QFile::remove(h.saveName);
        QFile::remove(h.desk->ansiName);
    }

    // File > Import Image: the picture converted as its dialog shows it (here 12 columns of
    // half blocks, the rows keeping its aspect), a new drawing after the unsaved-changes
    // question whose one history step is the import; a file that is no picture is refused
    // with its reason and the drawing kept.
    void importImageMakesANewDrawing() {
        Harness h;
        sendKeys(&h.form, "x");
        // At 12 columns each sample is 16 x 15 pixels: red (IRC's 4) above navy (2) from the
        // twelfth sample down.
        QImage picture(192, 360, QImage::Format_ARGB32);
        picture.fill(QColor(255, 0, 0));
        for (int y = 165; y < 360; ++y) {
            for (int x = 0; x < 192; ++x) {
                picture.setPixel(x, y, qRgb(0, 0, 127));
            }
        }
        h.desk->imageName = dir.filePath("picture.png");
        QVERIFY(picture.save(h.desk->imageName));
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            child<QSpinBox>(*dialog, "ImageColumns1")->setValue(12);
            child<QComboBox>(*dialog, "ImageDither1")->setCurrentIndex(0); // none
            dialog->accept();
        });
        h.trigger("ImportImage1");
        QCOMPARE(h.desk->asked.size(), 1);
        const EditorState& s = h.form.state();
        // 192 x 360 pixels at 12 columns: 12 * 8 * 360 / (15 * 192) = 12 rows.
        QCOMPARE(s.Grid.columns(), 12);
        QCOMPARE(s.rows(), 12);
        QCOMPARE(s.Grid(1, 0), (Cell{Space, DefaultColor, 4, 0, 0}));
        QCOMPARE(s.Grid(12, 5), (Cell{0x2580, 4, 2, 0, 0})); // red above navy
        QCOMPARE(s.Grid(1, 11), (Cell{Space, DefaultColor, 2, 0, 0}));
        QVERIFY(h.form.document().isModified());
        QCOMPARE(child<QAction>(h.form, "Undo1")->text(), QString("&Undo Import Image"));
        h.form.commands().history.Undo1Click();
        QCOMPARE(h.form.state().Grid(1, 0), BlankCell);
        QVERIFY(!child<QAction>(h.form, "Undo1")->isEnabled());

        const Grid before = h.form.state().Grid;
        writeAll(h.desk->imageName, "not a picture");
        h.trigger("ImportImage1");
        QCOMPARE(h.errors.size(), 1);
        QVERIFY2(h.errors.front().contains("picture.png"), qPrintable(h.errors.front()));
        QVERIFY(h.form.state().Grid == before);
        QFile::remove(h.desk->imageName);
    }

    // Saving over a file keeps its mode (a read-only file stays read-only) and, where the user
    // may give it (root may), its owner and group.
    void savingKeepsTheModeAndOwner() {
        Harness h;
        const QString name = dir.filePath("kept.txt");
        writeAll(name, "old\r\n");
        QVERIFY(::chmod(QFile::encodeName(name).constData(), 0444) == 0);
        const bool root = ::geteuid() == 0;
        if (root) {
            QVERIFY(::chown(QFile::encodeName(name).constData(), 1234, 1235) == 0);
        }
        sendKeys(&h.form, "new");
        h.saveName = name;
        h.trigger("SaveAs1");
        QVERIFY(h.errors.isEmpty());
        QCOMPARE(readAll(name), QByteArray("new\r\n"));
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(name).constData(), &status) == 0);
        QCOMPARE(status.st_mode & 0777, 0444u);
        if (root) {
            QCOMPARE(status.st_uid, 1234u);
            QCOMPARE(status.st_gid, 1235u);
        }
        QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(name);
    }

    // Export PNG writes the drawing at the view's zoom, without the cursor mark; its dialog
    // proposes the drawing's name with .png beside its file (regression: it proposed no name,
    // in the working folder).
    void exportPngAtTheZoom() {
        Harness h;
        QTest::mouseClick(child(h.form, "Shape13"), Qt::RightButton, {}, QPoint(5, 5));
        sendKeys(&h.form, "ab");
        h.form.view().setZoom(Zoom::fromPercent(300));
        h.saveName = dir.filePath("harbour.txt");
        h.trigger("SaveAs1");
        h.saveName = dir.filePath("drawn.png");
        h.trigger("ExportPng1");
        QCOMPARE(h.desk->offered.last(), dir.filePath("harbour.png"));
        QImage picture;
        QVERIFY(picture.load(h.saveName));
        const EditorState& s = h.form.state();
        QCOMPARE(picture.size(),
                 QSize(s.findx(DefaultColumns + 1, 0), DefaultRows * s.lineHeight) * 3);
        const auto corner = [&](int col) {
            return picture.pixel(s.findx(col + 1, 0) * 3 - 1, s.lineHeight * 3 - 1);
        };
        QCOMPARE(corner(1), qRgb(0, 0, 255)); // background 12
        QCOMPARE(corner(3), qRgb(255, 255, 255));
        // The cursor stands in column 3; the picture has no mark there.
        QCOMPARE(picture.pixel(s.findx(3, 0) * 3, 0), qRgb(255, 255, 255));
        QVERIFY(h.errors.isEmpty());

        // A full disk is an error in the system's words, and the picture that was there stays.
        const QByteArray before = readAll(h.saveName);
        h.desk->flushFails = true;
        sendKeys(&h.form, "cd");
        h.trigger("ExportPng1");
        QCOMPARE(h.errors.size(), 1);
        QVERIFY(h.errors.first().contains("No space left on device"));
        QCOMPARE(readAll(h.saveName), before);
        h.desk->flushFails = false;
        // A device is never replaced by a picture.
        h.saveName = "/dev/full";
        h.trigger("ExportPng1");
        QCOMPARE(h.errors.size(), 2);
        QVERIFY(h.errors.last().contains("not a regular file"));
    }

    // File > Export > ANSI Art writes art that Import ANSI reads back; a character code page
    // 437 lacks makes it UTF-8. Export > Web Page writes the page in the window's theme. Both
    // propose the drawing's name beside its file.
    void exportAnsiAndWebPage() {
        Harness h;
        h.form.chooseColourNumber(4, Qt::LeftButton);
        h.form.chooseColourNumber(2, Qt::RightButton);
        sendKeys(&h.form, "ab");
        h.saveName = dir.filePath("harbour.txt");
        h.trigger("Save1");
        const QString ans = dir.filePath("harbour.ans");
        h.saveName = ans;
        h.trigger("ExportAnsi1");
        QCOMPARE(h.offered.last(), ans);
        QVERIFY(h.errors.isEmpty());
        const QByteArray art = readAll(ans);
        QVERIFY2(art.startsWith("\x1b[0;1;31;44mab\r\n\x1a"), art.toHex(' ').constData());
        QCOMPARE(readSauce(art.toStdString()).title, std::string("harbour"));

        h.form.chooseCharacter(U'\u2589');
        h.trigger("ExportAnsi1");
        QCOMPARE(readAnsi(readAll(ans).toStdString()).grid(3, 0).ch, U'\u2589');

        h.form.setTheme(ClientTheme::Dark);
        h.saveName = dir.filePath("harbour.html");
        h.trigger("ExportHtml1");
        QCOMPARE(h.offered.last(), dir.filePath("harbour.html"));
        const QByteArray page = readAll(h.saveName);
        QVERIFY(page.contains("<title>harbour.txt</title>"));
        QVERIFY(page.contains("body { margin: 0; background: #000000; }"));
        QVERIFY(
            page.contains("<span style=\"color: #ff0000; background: #000080\">ab\u2589</span>"));
        for (const char* name : {"harbour.txt", "harbour.ans", "harbour.html"}) {
            QFile::remove(dir.filePath(name));
        }
    }

    // The ANSI export's dialog: with a character code page 437 lacks, UTF-8 is the only choice
    // and the dialog names the character. Regression: the whole reason was shown upper-cased.
    void ansiExportDialogSaysWhyUtf8() {
        AnsiWriteOptions given;
        given.title = "harbour";
        AnsiExportDialog dialog(nullptr, given, U'\u2589');
        auto* utf8 = dialog.findChild<QCheckBox*>("AnsiUtf8");
        QVERIFY(utf8->isChecked());
        QVERIFY(!utf8->isEnabled());
        QCOMPARE(dialog.findChild<QLabel*>("AnsiUtf8Reason")->text(),
                 QString("Code page 437 has no byte for \u2589 (U+2589): the art is written in "
                         "UTF-8, which terminals show but older ANSI viewers do not."));
        dialog.findChild<QLineEdit*>("AnsiAuthor")->setText("quarn");
        const AnsiWriteOptions chosen = dialog.options();
        QCOMPARE(chosen.title, std::string("harbour"));
        QCOMPARE(chosen.author, std::string("quarn"));
        QVERIFY(chosen.utf8);
        AnsiExportDialog fits(nullptr, given, std::nullopt);
        QVERIFY(fits.findChild<QCheckBox*>("AnsiUtf8")->isEnabled());
        QVERIFY(!fits.findChild<QCheckBox*>("AnsiUtf8")->isChecked());
        QVERIFY(fits.findChild<QLabel*>("AnsiUtf8Reason") == nullptr);
    }

    // Autosave keeps a copy of unsaved changes and the name of their file; Save takes it away.
    // A copy left by an editor no longer running is found, and recovers as unsaved work named
    // after its file.
    void autosaveKeepsAndRecovers() {
        QTemporaryDir state;
        const QString folder = state.filePath("recovery");
        {
            Harness h;
            Autosave autosave(h.form.document(), h.form.files(), folder, &h.form);
            h.saveName = dir.filePath("kept.txt");
            h.trigger("Save1");
            sendKeys(&h.form, "ab");
            autosave.writeNow();
            QCOMPARE(readAll(autosave.copyPath()), QByteArray("ab\r\n"));
            QCOMPARE(readAll(autosave.namePath()), dir.filePath("kept.txt").toUtf8());
            // This editor runs: its copy is nobody's to recover.
            QVERIFY(Autosave::leftBehind(folder).empty());
            h.trigger("Save1");
            QVERIFY(!QFile::exists(autosave.copyPath()));
            sendKeys(&h.form, "c");
            autosave.writeNow();
            QCOMPARE(readAll(autosave.copyPath()), QByteArray("abc\r\n"));
            // As a killed editor leaves it: under a process number that runs nothing.
            QVERIFY(QFile::rename(autosave.copyPath(), folder + "/recovery-999999999.txt"));
            QVERIFY(QFile::rename(autosave.namePath(), folder + "/recovery-999999999.name"));
        }
        // A number that a process other than an editor took again is no editor's.
        QVERIFY(QFile::copy(folder + "/recovery-999999999.txt", folder + "/recovery-1.txt"));
        QCOMPARE(Autosave::leftBehind(folder).size(), std::size_t{2});
        QVERIFY(QFile::remove(folder + "/recovery-1.txt"));
        const auto left = Autosave::leftBehind(folder);
        QCOMPARE(left.size(), std::size_t{1});
        QCOMPARE(left.front().drawingFile, dir.filePath("kept.txt"));
        Harness h;
        QVERIFY(h.form.commands().exchange.recover(left.front().copy, left.front().drawingFile));
        QCOMPARE(rowText(h.form, 0, 3), QString("abc"));
        QVERIFY(h.form.document().isModified());
        QCOMPARE(h.form.files().drawingFile(), dir.filePath("kept.txt"));
        QVERIFY(h.form.windowTitle().startsWith("kept.txt[*]"));
        h.trigger("Save1");
        QCOMPARE(readAll(dir.filePath("kept.txt")), QByteArray("abc\r\n"));
        Autosave::remove(left.front());
        QVERIFY(Autosave::leftBehind(folder).empty());
        QFile::remove(dir.filePath("kept.txt"));
    }

    // A file given by name, as on the command line or by a drop, opens as Open opens it.
    void aDroppedFileOpens() {
        Harness h;
        const QString name = dir.filePath("dropped.txt");
        writeAll(name, "\x03"
                       "4dropped\r\n");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(name)});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&h.form, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&h.form, &drop);
        QCOMPARE(rowText(h.form, 0, 7), QString("dropped"));
        QCOMPARE(h.form.state().Grid(1, 0).fg, 4);
        QCOMPARE(h.form.files().drawingFile(), name);
    }

    // Regression: a file whose name is not UTF-8 could not be opened (Qt's name for it names
    // no file). Given on the command line or dropped, it opens by its bytes; Save asks for a
    // name rather than write to another file, and the file stays as it was.
    void aFileWhoseNameIsNotUtf8Opens() {
        Harness h;
        const QByteArray path = QFile::encodeName(dir.path()) + "/art\xff\xfe.txt";
        {
            std::FILE* file = std::fopen(path.constData(), "wb");
            QVERIFY(file != nullptr);
            std::fputs("\x03"
                       "4latin\r\n",
                       file);
            std::fclose(file);
        }
        // As the command line gives it, after an option and "--".
        const char* const argv[] = {"quarnasc", "--reverse", "--", path.constData()};
        const QString name = fileArgument(4, argv);
        QCOMPARE(keptFileBytes(name), std::optional<QByteArray>(path));
        h.form.openFile(name);
        QCOMPARE(h.errors, QStringList());
        QCOMPARE(rowText(h.form, 0, 5), QString("latin"));
        QCOMPARE(h.form.state().Grid(1, 0).fg, 4);
        QCOMPARE(h.desk->warnings.size(), 1);
        QVERIFY(h.desk->warnings.constFirst().contains(QString::fromUtf8("art\uFFFD\uFFFD.txt")));

        QMimeData data;
        data.setUrls({QUrl("file://" + QString::fromLatin1(path.toPercentEncoding("/")))});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&h.form, &enter);
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&h.form, &drop);
        QCOMPARE(h.desk->warnings.size(), 2);
        QCOMPARE(rowText(h.form, 0, 5), QString("latin"));

        sendKeys(&h.form, "x");
        const int dialogs = static_cast<int>(h.offered.size());
        h.saveName.clear(); // the dialog is cancelled
        h.trigger("Save1");
        QCOMPARE(h.offered.size(), dialogs + 1);
        std::FILE* file = std::fopen(path.constData(), "rb");
        QVERIFY(file != nullptr);
        char bytes[32] = {};
        const std::size_t got = std::fread(bytes, 1, sizeof bytes, file);
        std::fclose(file);
        QCOMPARE(QByteArray(bytes, static_cast<qsizetype>(got)), QByteArray("\x03"
                                                                            "4latin\r\n"));
        ::unlink(path.constData()); // Qt cannot name it to remove it with the folder
    }

    // Ctrl+C copies the box when it shows and otherwise leaves the clipboard alone, whichever
    // control has the focus; Ctrl+A selects the whole drawing, even from the width field.
    void ctrlCCopiesOnlyASelection() {
        Harness h;
        h.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&h.form));
        QCOMPARE(QApplication::focusWidget(), h.form.surface());
        sendKeys(&h.form, "abc<Home>");
        QGuiApplication::clipboard()->setText("kept");
        auto* width = child<QLineEdit>(h.form, "maxedit");
        width->setFocus();
        QTest::keyClick(width, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
        QTest::mouseRelease(h.form.surface(), Qt::RightButton, {}, cellPoint(h.form, 2, 0));
        QTest::keyClick(width, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("ab\n"));
        QTest::keyClick(h.form.surface(), Qt::Key_Escape);
        QVERIFY(!h.form.selection().box().shown);
        QTest::keyClick(width, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(width, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("abc\n"));
    }

  private:
    QTemporaryDir dir;
};

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
