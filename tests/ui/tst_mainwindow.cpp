// The main window offscreen: start-up state, menu, palette and switches, layout on resize,
// the scroll box behind the cursor, About and Help.
#include "bytes.h"
#include "cellwrites.h"
#include "document/canvas.h"
#include "editorexecutable.h"
#include "keysequence.h"
#include "render/renderer.h"
#include "tools/registry.h"
#include "ui/ansiexportdialog.h"
#include "ui/canvassizedialog.h"
#include "ui/drawingview.h"
#include "ui/filecommands.h"
#include "ui/helpviewer.h"
#include "ui/mainwindow.h"
#include "ui/paintbox.h"
#include "ui/recolourdialog.h"
#include "ui/senddialog.h"
#include "ui/shape.h"
#include "ui/toolcontrols.h"
#include "ui/windowselection.h"
#include "windowtest.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace quarnasc;

namespace {

// Turns a palette entry into the type that a shape's brush returns, so that the palette tests can
// compare the two directly.
QColor colorOf(const Rgb& c) {
    return QColor(c.red, c.green, c.blue);
}

// Finds the named shape below the form and reads its brush. The tests judge swatches and
// indicators by this colour, not by grabbing pixels, so it works on a form that was not shown.
QColor brushOf(Tform1& form, const QString& shape) {
    return child<Shape>(form, shape)->brushColor();
}

// Sets the client area (between the tool bar and the status bar) to the given size, held at
// the window's minimum, and waits for the layout.
void resizeClient(Tform1& form, int width, int height) {
    // A window's size includes its bars, so their current heights are added to the height wanted
    // for the client area. The width needs no such addition, as the bars lie above and below.
    form.resize(width, height + form.menuBar()->height() +
                           child<QToolBar>(form, "ToolBar1")->height() +
                           form.statusBar()->height());
    // expandedTo takes the larger value in each direction: asking for 400 x 300 where the minimum
    // is 570 wide waits for 570 x 300. The comparison is retried because the layout follows from
    // later events. On a timeout the macro leaves this helper, not the test that called it.
    QTRY_COMPARE(form.centralWidget()->size(),
                 QSize(width, height).expandedTo(form.centralWidget()->minimumSize()));
}

} // namespace

// QtTest runs the private slots as tests and feeds one from the slot of the same name ending in
// _data, where there is one. Tests that need a window build their own Tform1, so the drawing and
// switches start fresh; the application's palette and clipboard are shared by the whole run.
class TestMainWindow : public QObject {
    Q_OBJECT

  private slots:
    // The size dialog starts at the drawing's size with the top-left anchor; a click on
    // another place moves the mark there.
    void canvasSizeDialog() {
        // The dialog is neither shown nor executed here: its getters read the controls directly,
        // so no nested event loop is needed.
        CanvasSizeDialog dialog(120, 64);
        QCOMPARE(dialog.columns(), 120);
        QCOMPARE(dialog.rows(), 64);
        QCOMPARE(dialog.anchor(), Anchor::TopLeft);
        // The buttons are numbered from 0, row by row through a 3 x 3 square. 7 is therefore row
        // 2, column 1: the middle of the bottom row.
        QTest::mouseClick(child<QToolButton>(dialog, "Anchor7"), Qt::LeftButton);
        QCOMPARE(dialog.anchor(), Anchor::Bottom);
        QVERIFY(child<QToolButton>(dialog, "Anchor7")->isChecked());
        // The mark has to leave its old place as well as appear at the new one, so the former
        // button is checked too, both its state and its text.
        QVERIFY(!child<QToolButton>(dialog, "Anchor0")->isChecked());
        QVERIFY(child<QToolButton>(dialog, "Anchor0")->text().isEmpty());
        // A spin box clamps a value set beyond its range, so 5000 comes back as the largest width
        // a drawing may have and the dialog cannot hand out a larger one.
        child<QSpinBox>(dialog, "CanvasWidth")->setValue(5000);
        QCOMPARE(dialog.columns(), MaxCanvasColumns);
    }

    // The first size shows the whole tool bar, none of it behind the overflow button, and the
    // status bar's readouts. Regression: the switches hid behind the overflow at first.
    void theFirstSizeShowsTheToolBarWhole() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* bar = child<QToolBar>(form, "ToolBar1");
        // This is the name Qt itself gives the tool bar's overflow button. The button may not
        // exist at all, which counts as passing just like a hidden one.
        const auto* overflow = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
        QVERIFY(overflow == nullptr || !overflow->isVisible());
        for (QAction* action : bar->actions()) {
            QWidget* shown = bar->widgetForAction(action);
            // Separators are excused. Any other action must have a widget in the bar that is
            // visible now, because actions moved behind the overflow are hidden there.
            QVERIFY2(action->isSeparator() || (shown != nullptr && shown->isVisible()),
                     qPrintable(action->objectName()));
        }
        for (const char* readout : {"EncodingLabel", "ZoomLabel", "heightedit"}) {
            QWidget* widget = child(form, readout);
            // Visibility alone would not reveal a readout cut off at the window's edge. Its right
            // edge is therefore mapped into the form's coordinates and must lie within the form's
            // width.
            QVERIFY2(widget->isVisible() &&
                         widget->mapTo(&form, QPoint(widget->width(), 0)).x() <= form.width(),
                     readout);
        }
    }

    // In a dark theme the tools' icons are drawn in its light text colour and the switches'
    // words stay black on their white or red boxes. Regression: near-black icons vanished on
    // the dark tool bar, and BOL and UND were white on white.
    void aDarkThemeKeepsIconsAndSwitchesReadable() {
        // The palette belongs to the whole application, so the original is kept here and put back
        // at the end of each round. Without that, the second round would already start dark and
        // later tests would see dark colours.
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Window, QColor(45, 45, 45));
        dark.setColor(QPalette::Button, QColor(45, 45, 45));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        // The darkest and the lightest grey of an image.
        const auto greys = [](const QImage& image) {
            // The range starts inside out, darkest at 255 and lightest at 0, so that the first
            // pixel sets both ends.
            std::pair<int, int> range{255, 0};
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    range.first = std::min(range.first, qGray(image.pixel(x, y)));
                    range.second = std::max(range.second, qGray(image.pixel(x, y)));
                }
            }
            return range;
        };
        // The two rounds cover two paths: icons made while the dark palette is already in force,
        // and icons that have to be made again when the palette changes under an open window.
        for (const bool themedBefore : {true, false}) {
            // Dark from the start, and switched to dark while the window is open.
            if (themedBefore) {
                QApplication::setPalette(dark);
            }
            Tform1 form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            if (!themedBefore) {
                QApplication::setPalette(dark);
                QCoreApplication::processEvents(); // the widgets take it from posted events
            }
            // The icon is converted to plain ARGB so that the alpha tested below is separate from
            // the colour and not multiplied into it.
            const QImage icon = child<QAction>(form, "LineTool1")
                                    ->icon()
                                    .pixmap(20, 20)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
            int inked = 0;
            for (int y = 0; y < icon.height(); ++y) {
                for (int x = 0; x < icon.width(); ++x) {
                    const QRgb pixel = icon.pixel(x, y);
                    // A pixel counts if it is more than half opaque and lighter than grey 150. The
                    // theme's text is 230, so its strokes count, while near-black strokes and
                    // faint smoothed edges do not.
                    inked += qAlpha(pixel) > 128 && qGray(pixel) > 150 ? 1 : 0;
                }
            }
            QVERIFY2(inked > 10, qPrintable(QString("%1 light pixels, themed %2")
                                                .arg(inked)
                                                .arg(themedBefore ? "before" : "after")));
            // BOL on its white switch: black words on white.
            QWidget* label = child(form, "Label1");
            // The form is grabbed, not the label, so that the indicator painted behind the label
            // is in the image too. The label's corner is mapped to the form because the grab takes
            // form coordinates.
            const QImage bold =
                form.grab(QRect(label->mapTo(&form, QPoint(0, 0)), label->size())).toImage();
            // Paper lighter than 200 and ink darker than 60 must both occur. White words on the
            // white box would leave the darkest grey far above 60, and black on dark would fail
            // the first check.
            QVERIFY(greys(bold).second > 200);
            QVERIFY(greys(bold).first < 60);
            QApplication::setPalette(light);
        }
    }

    // Every control the keyboard can reach has a name a screen reader says, read through the
    // accessibility tree: the window's and those of its dialogs. Regression: five controls of
    // the window, the swatches and eight of nine anchor buttons had none.
    void everyControlHasAnAccessibleName() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The dialogs are built with the form as parent but are not opened. Their widgets and
        // accessible names exist without that, so no modal loop has to be handled.
        CanvasSizeDialog size(80, 51, &form);
        RecolourDialog recolour(&form);
        SendDialog send(&form, SendSettings{});
        AnsiExportDialog ansi(&form, AnsiWriteOptions{}, std::nullopt);
        QStringList unnamed;
        for (QWidget* top :
             std::initializer_list<QWidget*>{&form, &size, &recolour, &send, &ansi}) {
            // The search goes down through child dialogs as well, so the form's list holds their
            // widgets too. Comparing each widget's window with the one being walked keeps a
            // dialog's control from being reported a second time under the main window.
            QList<QWidget*> widgets = top->findChildren<QWidget*>();
            for (QWidget* widget : widgets) {
                if ((widget->focusPolicy() & Qt::TabFocus) == 0 ||
                    widget->objectName().startsWith("qt_") || widget->window() != top) {
                    continue; // not reached by Tab, or a part of a control that is named
                }
                QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
                // A control without any accessibility interface counts as unnamed, and so does one
                // whose name is nothing but spaces. The findings are gathered first so that a
                // failure lists them together instead of stopping at the first.
                if (reader == nullptr || reader->text(QAccessible::Name).trimmed().isEmpty()) {
                    unnamed << QString("%1 %2 (%3)")
                                   .arg(top->objectName(), widget->metaObject()->className(),
                                        widget->objectName());
                }
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join("\n")));
    }

    // --help and --version answer without a display (nothing of the window system is started
    // for them). Regression: --help aborted without DISPLAY, --version was an unknown option.
    void helpAndVersionNeedNoDisplay_data() {
        // The option is passed to the program as its sole argument, and the second column is a
        // piece of text that must occur somewhere in its standard output.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("said");
        QTest::newRow("--version") << "--version"
                                   << "quarnasc 1.10";
        QTest::newRow("--help") << "--help"
                                << "A drawing to open.";
    }

    void helpAndVersionNeedNoDisplay() {
        QFETCH(QString, option);
        QFETCH(QString, said);
        QProcess editor;
        // The child gets a copy of this process's environment, changed below. The test's own
        // variables stay as they are, so the tests after it keep their display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "xcb"); // which cannot start here
        editor.setProcessEnvironment(environment);
        editor.start(QStringLiteral(EDITOR_EXECUTABLE), {option});
        QVERIFY(editor.waitForFinished(20000));
        // The way the process ended is checked before its code, because an exit code means nothing
        // after a crash. An abort for want of a display would be caught here.
        QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor.exitCode(), 0);
        const QString out = QString::fromUtf8(editor.readAllStandardOutput());
        // Standard error is added to the failure message alone, not to the text searched: the
        // answer has to arrive on standard output.
        QVERIFY2(out.contains(said), qPrintable(out + editor.readAllStandardError()));
    }

    // In every menu of the menu bar each item has a mnemonic of its own, so that Alt, a menu's
    // letter and an item's letter reach that item. Regression: Edit's Favourite Characters and
    // Flip Vertical shared V. (The drawing's context menu gathers items of Edit and Tools, whose
    // letters meet there.)
    void menuMnemonicsAreUnique() {
        Tform1 form;
        const QList<QMenu*> menus = form.menuBar()->findChildren<QMenu*>();
        // This guards against an empty search: with no menus found, the loop below would pass
        // without having checked anything.
        QVERIFY(menus.size() > 5);
        for (const QMenu* menu : menus) {
            // The map is made anew for each menu, since a letter has to be unique within its own
            // menu and not across them. The value is the item's text, kept to name both items in a
            // failure.
            QMap<QChar, QString> taken;
            for (const QAction* action : menu->actions()) {
                const QString text = action->text();
                const qsizetype at = text.indexOf('&');
                // Separators, items without an ampersand and texts that end in one have no letter
                // to compare and are passed over.
                if (action->isSeparator() || at < 0 || at + 1 >= text.size()) {
                    continue;
                }
                // Upper and lower case are the same key with Alt, so "&Flip" and "un&fold" would
                // clash; folding to lower case makes them meet in the map.
                const QChar letter = text.at(at + 1).toLower();
                QVERIFY2(!taken.contains(letter),
                         qPrintable(QString("%1: \"%2\" and \"%3\"")
                                        .arg(menu->objectName(), taken.value(letter), text)));
                taken.insert(letter, text);
            }
        }
    }

    void startupState() {
        Tform1 form;
        EditorState& s = form.state();
        // Columns count from 1 and rows from 0, here and in the other tests, so the last row is
        // DefaultLastRow itself and the last column DefaultColumns.
        for (int row = 0; row <= DefaultLastRow; ++row) {
            for (int col = 1; col <= DefaultColumns; ++col) {
                QCOMPARE(s.Grid(col, row), BlankCell);
            }
        }
        QCOMPARE(s.curCol, 1);
        QCOMPARE(s.curRow, 0);
        QCOMPARE(s.fgIndex, DefaultColor);
        QCOMPARE(s.bgIndex, DefaultColor);
        QCOMPARE(s.boldOn, 0);
        QCOMPARE(s.underlineOn, 0);
        QCOMPARE(s.overwriteOn, 1);
        QCOMPARE(s.maxWidth, 80);
        QVERIFY(s.colors == PaletteColors);
        QVERIFY(s.charWidth > 0 && s.boldCharWidth >= s.charWidth && s.lineHeight > 0);

        // windowTitle returns the text with Qt's [*] placeholder still in it. Qt replaces that
        // with the modified mark, or with nothing, when it shows the title.
        QCOMPARE(form.windowTitle(), QString("Untitled[*] - Quarn Ascii Art Editor Version 1.10a"));
        QVERIFY(!form.isWindowModified());
        QCOMPARE(form.objectName(), QString("form1"));
        QCOMPARE(child<QLineEdit>(form, "maxedit")->text(), QString("80"));
        QVERIFY(child<QCheckBox>(form, "CheckBox1")->isChecked());
        // isHidden asks whether the widget itself was hidden. This form is never shown, so a test
        // for not being visible would pass for its other widgets as well and prove nothing.
        QVERIFY(child<QLabel>(form, "Label3")->isHidden());
        QVERIFY(child<QLabel>(form, "Label4")->isHidden());
        QVERIFY(child(form, "cutbox")->isHidden());
        // Shape21 is the overwrite indicator and starts red because overwrite starts at 1. Shape17
        // and Shape18, for bold and underline, start white.
        QCOMPARE(brushOf(form, "Shape21"), QColor(255, 0, 0));
        QCOMPARE(brushOf(form, "Shape17"), QColor(255, 255, 255));
        QCOMPARE(brushOf(form, "Shape18"), QColor(255, 255, 255));
        QCOMPARE(brushOf(form, "Shape19"), QColor(0, 0, 0));
        QCOMPARE(brushOf(form, "Shape20"), QColor(255, 255, 255));
        const QPalette sample = child<QLabel>(form, "Sample")->palette();
        QCOMPARE(sample.color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(sample.color(QPalette::Window), QColor(255, 255, 255));

        auto* list = child<QListWidget>(form, "xascii");
        // The filtered upper half of Windows-1252, then the 32 block elements and the 128
        // box-drawing characters.
        QCOMPARE(list->count(), 98 + 32 + 128);
        // The three groups are checked at their ends. Two quotes and the 96 characters from 0xA0
        // to 0xFF make 98, so they fill items 0 to 97; the block elements follow at 98 to 129 and
        // the box-drawing characters at 130 to 257.
        QCOMPARE(list->item(0)->text(), QString(QChar(0x2018))); // byte 0x91
        QCOMPARE(list->item(1)->text(), QString(QChar(0x2019))); // byte 0x92
        QCOMPARE(list->item(2)->text(), QString(QChar(0xA0)));
        QCOMPARE(list->item(97)->text(), QString(QChar(0xFF)));
        QCOMPARE(list->item(98)->text(), QString(QChar(0x2580)));
        QCOMPARE(list->item(129)->text(), QString(QChar(0x259F)));
        QCOMPARE(list->item(130)->text(), QString(QChar(0x2500)));
        QCOMPARE(list->item(257)->text(), QString(QChar(0x257F)));

        auto* box = child<QScrollArea>(form, "pscrollbox");
        // One step of the scroll bar is one line of text, and the box starts exactly 22 lines
        // high.
        QCOMPARE(box->verticalScrollBar()->singleStep(), s.lineHeight);
        QCOMPARE(box->height(), 22 * s.lineHeight);
        QCOMPARE(form.helpFile(), QCoreApplication::applicationDirPath() + "/vorle.hlp");
    }

    // A new drawing's picture is held whole: all 51 rows and 80 bold cells, the size of the
    // image control.
    void surfaceSizeAndFirstCursorMark() {
        Tform1 form;
        const EditorState& s = form.state();
        const PaintBox* pbox = form.surface();
        // The width is reckoned with the bold cell width, which is at least the plain one, so the
        // same surface has room for 80 columns of bold text.
        QCOMPARE(pbox->width(), 80 * s.boldCharWidth);
        QCOMPARE(pbox->image().width(), 80 * s.boldCharWidth);
        QCOMPARE(pbox->image().height(), 51 * s.lineHeight);
        QCOMPARE(pbox->height(), 51 * s.lineHeight);
        const QImage& image = pbox->image();
        // The cursor's mark at column 1, row 0 is black down the left edge of the cell but ends
        // one pixel above the bottom. That is why the loop stops at lineHeight - 1 and the next
        // check wants white there.
        for (int y = 0; y < s.lineHeight - 1; ++y) {
            QCOMPARE(image.pixel(0, y), qRgb(0, 0, 0));
        }
        QCOMPARE(image.pixel(0, s.lineHeight - 1), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(1, 0), qRgb(0, 0, 0)); // the mark is two pixels wide
        QCOMPARE(image.pixel(2, 0), qRgb(255, 255, 255));
        // A pixel far from the cursor must be blank paper, which shows that the surface was filled
        // and not merely marked at its corner.
        QCOMPARE(image.pixel(500, 700), qRgb(255, 255, 255));
    }

    // Every shortcut of the menus belongs to one command (Qt fires none of two that share a
    // key), none takes a key that types into the drawing, and each menu opens by a letter of
    // its own.
    void menuShortcutsAreUniqueAndTypeNothing() {
        Tform1 form;
        // Maps a shortcut's portable text to the action that first claimed it, so that a clash can
        // name both. The portable form keeps the comparison independent of the language and
        // platform.
        QHash<QString, QString> owners;
        for (const QAction* action : form.findChildren<QAction*>()) {
            for (const QKeySequence& keys : action->shortcuts()) {
                const QString text = keys.toString(QKeySequence::PortableText);
                QVERIFY2(!owners.contains(text),
                         qPrintable(QString("%1 belongs to %2 and %3")
                                        .arg(text, owners.value(text), action->objectName())));
                owners.insert(text, action->objectName());
                const QKeyCombination first = keys[0];
                // A key types if neither Ctrl nor Alt is held and its code lies between Space and
                // ydiaeresis, the printable Latin-1 range. Shift is left out on purpose: Shift+A
                // still types. Function keys and Delete have much larger codes and pass.
                const bool typing = !first.keyboardModifiers().testAnyFlags(Qt::ControlModifier |
                                                                            Qt::AltModifier) &&
                                    first.key() >= Qt::Key_Space &&
                                    first.key() <= Qt::Key_ydiaeresis;
                QVERIFY2(!typing, qPrintable(text + " of " + action->objectName() + " types"));
            }
        }
        // Makes sure that shortcuts were really found; with none, the loop above would have
        // nothing to reject.
        QVERIFY(owners.size() > 20);
        QSet<QChar> letters;
        for (const QAction* title : form.menuBar()->actions()) {
            const qsizetype amp = title->text().indexOf('&');
            QVERIFY2(amp >= 0, qPrintable(title->text() + " has no Alt letter"));
            // The letter stands right after the ampersand. It is folded to lower case because
            // Alt+F and Alt+f are the same choice.
            const QChar letter = title->text().at(amp + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(title->text() + " shares its letter"));
            letters.insert(letter);
        }
    }

    // The tool bar, the Tools menu and the drawing's context menu are made from the tools'
    // registry: every registered tool, in its order, with Ctrl and its place as the shortcut
    // (the first nine), an icon drawn from its steps, and choosing it makes it the tool a press
    // goes to.
    void theToolsComeFromTheRegistry() {
        Tform1 form;
        auto* menu = child<QMenu>(form, "Tools1");
        auto* popup = child<QMenu>(form, "popup1");
        const auto& tools = toolRegistry();
        QVERIFY(tools.size() >= 9);
        for (std::size_t i = 0; i < tools.size(); ++i) {
            QAction* action = form.tools().action(tools[i].id);
            QCOMPARE(action->objectName(), QString(tools[i].objectName));
            // The Tools menu must hold the very same action object at the tool's own index, so the
            // registry's order is the menu's order. The context menu is checked for containing the
            // action, not for its place.
            QCOMPARE(menu->actions().at(static_cast<qsizetype>(i)), action);
            QVERIFY(popup->actions().contains(action));
            // Key_1 + i gives Ctrl+1 for index 0 and Ctrl+9 for index 8. From index 9 on there is
            // no digit left, and an empty key sequence is expected.
            QCOMPARE(action->shortcut(),
                     i < 9 ? QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i))
                           : QKeySequence());
            const QImage icon = action->icon().pixmap(20, 20).toImage();
            int drawn = 0;
            for (int y = 0; y < icon.height(); ++y) {
                for (int x = 0; x < icon.width(); ++x) {
                    drawn += qAlpha(icon.pixel(x, y)) > 0 ? 1 : 0;
                }
            }
            // An icon that failed to draw would be transparent throughout. More than ten pixels
            // with some opacity show that the steps left a picture.
            QVERIFY2(drawn > 10, tools[i].objectName);
            action->trigger();
            // The choice has to arrive in two places: in the tool controls that answer for it, and
            // in the editor state.
            QCOMPARE(form.tools().tool(), tools[i].id);
            QCOMPARE(form.state().tool, tools[i].id); // the person's state holds it
        }
        // The tool bar's switches are that person's options too.
        child<QAction>(form, "MaskCharacter1")->trigger();
        // Triggering the action flips the switch. The mask for characters starts on, so one
        // trigger leaves it off.
        QVERIFY(!form.state().toolOptions.masks.character);
        child<QSpinBox>(form, "BrushSize1")->setValue(4);
        QCOMPARE(form.state().toolOptions.brushSize, 4);
    }

    // The Edit menu's shortcuts, pressed in the drawing, do what the commands do.
    void editShortcutsAct() {
        Tform1 form;
        form.show();
        // Shortcuts are delivered to the active window, so being exposed is not enough here;
        // without this wait the Ctrl keys might do nothing.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* surface = form.surface();
        sendKeys(surface, "ab");
        QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
        // The cell of the first letter is blank after a single undo, so the two letters typed in a
        // row form one undo step. The redo below likewise brings back the second letter at once.
        QCOMPARE(form.state().Grid(1, 0).ch, U' ');
        QTest::keyClick(surface, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form.state().Grid(2, 0).ch, U'b');
        QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Shift+Z is a second key for redo. The plain undo before it clears the letters
        // again, so finding the "a" afterwards proves that this key brought it back.
        QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form.state().Grid(1, 0).ch, U'a');
        QTest::keyClick(surface, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(form.selection().box().shown);
        QTest::keyClick(surface, Qt::Key_C, Qt::ControlModifier);
        // The selection covers the whole drawing, so blank cells and further rows may follow the
        // two letters. The test therefore looks at the start of the text and not at the whole.
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("ab"));
        // Down and Home bring the cursor to column 1 of row 1. The paste must land there, one row
        // below the letters it was copied from.
        sendKeys(surface, "<Esc><Down><Home>");
        QTest::keyClick(surface, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form.state().Grid(1, 1).ch, U'a');
        QCOMPARE(form.state().Grid(2, 1).ch, U'b');
    }

    // Shape1 to Shape16 stand for colours 0 to 15, so Shape5 gives 4. ShapeDefault gives
    // DefaultColor, and a Colour name carries its index itself: Colour52 gives 52. The left button
    // sets the text colour and the right one the background.
    void paletteClicks_data() {
        QTest::addColumn<QString>("clicks"); // swatch:button, L left, R right, M middle
        QTest::addColumn<int>("fg");
        QTest::addColumn<int>("bg");
        const int d = DefaultColor;
        QTest::newRow("left on Shape1: white text") << "Shape1:L" << 0 << d;
        QTest::newRow("right on Shape16: silver background") << "Shape16:R" << d << 15;
        QTest::newRow("left on Shape5: red text") << "Shape5:L" << 4 << d;
        QTest::newRow("middle changes nothing") << "Shape5:L Shape9:M" << 4 << d;
        QTest::newRow("left on the Default swatch: Default text")
            << "Shape5:L Shape3:R ShapeDefault:L" << d << 2;
        QTest::newRow("right on the Default swatch: Default background")
            << "Shape3:R ShapeDefault:R" << d << d;
        QTest::newRow("left and right on one swatch") << "Shape13:L Shape13:R" << 12 << 12;
        QTest::newRow("later clicks win") << "Shape3:L Shape4:R Shape11:L Shape2:R" << 10 << 1;
        // A click on the current colours opens the extended ones.
        QTest::newRow("left on Colour52: the extended red text")
            << "Shape19:L Colour52:L" << 52 << d;
        QTest::newRow("right on Colour98: the extended white background")
            << "Shape5:L Shape20:L Colour98:R" << 4 << 98;
        // The middle click leaves the popup open, so the next click picks from it without opening
        // it again. Shape19 opened it from the text colour, yet the right button still sets the
        // background: 41.
        QTest::newRow("middle on an extended colour changes nothing")
            << "Shape19:L Colour40:M Colour41:R" << d << 41;
    }

    void paletteClicks() {
        QFETCH(QString, clicks);
        QFETCH(int, fg);
        QFETCH(int, bg);
        Tform1 form;
        // A coloured cell already in the drawing. It is compared again at the end, because
        // choosing colours is for what is typed next and must not recolour existing cells.
        const Cell before{'x', 3, 4, 1, 0};
        place(form.state().Grid, 5, 5, before);
        for (const QString& click : clicks.split(' ')) {
            const QStringList parts = click.split(':');
            const Qt::MouseButton button = parts[1] == "L"   ? Qt::LeftButton
                                           : parts[1] == "R" ? Qt::RightButton
                                                             : Qt::MiddleButton;
            const bool extended = parts[0].startsWith("Colour");
            QWidget* popup = child(form, "ExtendedColours");
            // Before each click the popup must be open exactly when the click is meant for one of
            // its swatches. This also catches a pick in the previous step that failed to close it.
            QCOMPARE(popup->isVisible(), extended);
            QTest::mouseClick(child(form, parts[0]), button, {}, QPoint(5, 5));
            // The current colours open the popup; a pick closes it, another button leaves it.
            const bool opens = parts[0] == "Shape19" || parts[0] == "Shape20";
            // Three cases meet here: a click on a current colour leaves the popup open, a left or
            // right pick closes it, and a middle click on an extended swatch leaves it as it was.
            // The plain swatches never open it.
            QCOMPARE(popup->isVisible(), opens || (extended && button == Qt::MiddleButton));
        }
        const EditorState& s = form.state();
        QCOMPARE(s.fgIndex, fg);
        QCOMPARE(s.bgIndex, bg);
        // Default shows as the light theme does: black text on white.
        const auto fgShown = shownForeground(static_cast<std::uint8_t>(fg), ClientTheme::Light);
        const auto bgShown = shownBackground(static_cast<std::uint8_t>(bg), ClientTheme::Light);
        // Default is an index with no fixed colour of its own, so it is first resolved to the
        // palette entry the light theme shows. The swatches have to display that entry, and the
        // sample text has to match the swatches.
        QCOMPARE(brushOf(form, "Shape19"), colorOf(PaletteColors[fgShown]));
        QCOMPARE(brushOf(form, "Shape20"), colorOf(PaletteColors[bgShown]));
        const QPalette sample = child<QLabel>(form, "Sample")->palette();
        QCOMPARE(sample.color(QPalette::WindowText), brushOf(form, "Shape19"));
        QCOMPARE(sample.color(QPalette::Window), brushOf(form, "Shape20"));
        QCOMPARE(s.Grid(5, 5), before);
    }

    void switches_data() {
        QTest::addColumn<QStringList>("labels"); // clicked in this order
        QTest::addColumn<int>("bold");
        QTest::addColumn<int>("underline");
        QTest::addColumn<int>("overwrite");
        // Overwrite begins at 1 while bold and underline begin at 0. A click on Label5 therefore
        // turns insert mode on by taking the flag to 0, and the rows that leave it alone expect 1.
        QTest::newRow("bold on") << QStringList{"Label1"} << 1 << 0 << 1;
        QTest::newRow("bold twice: as before") << QStringList{"Label1", "Label1"} << 0 << 0 << 1;
        QTest::newRow("underline on") << QStringList{"Label2"} << 0 << 1 << 1;
        QTest::newRow("both, then bold off")
            << QStringList{"Label1", "Label2", "Label1"} << 0 << 1 << 1;
        QTest::newRow("insert mode") << QStringList{"Label5"} << 0 << 0 << 0;
        QTest::newRow("insert and back") << QStringList{"Label5", "Label5"} << 0 << 0 << 1;
    }

    void switches() {
        QFETCH(QStringList, labels);
        QFETCH(int, bold);
        QFETCH(int, underline);
        QFETCH(int, overwrite);
        Tform1 form;
        // Kept to show afterwards that the switches change the sample's weight and underline but
        // not its font family.
        const QFont sampleFontBefore = child<QLabel>(form, "Sample")->font();
        for (const QString& label : labels) {
            QTest::mouseClick(child(form, label), Qt::LeftButton, {}, QPoint(3, 3));
        }
        const EditorState& s = form.state();
        QCOMPARE(s.boldOn, bold);
        QCOMPARE(s.underlineOn, underline);
        QCOMPARE(s.overwriteOn, overwrite);
        // The indicators share one rule: red while the flag is set, white while it is not.
        const auto indicator = [](int flag) {
            return flag ? QColor(255, 0, 0) : QColor(Qt::white);
        };
        QCOMPARE(brushOf(form, "Shape17"), indicator(bold));
        QCOMPARE(brushOf(form, "Shape18"), indicator(underline));
        QCOMPARE(brushOf(form, "Shape21"), indicator(overwrite));
        const QFont sampleFont = child<QLabel>(form, "Sample")->font();
        QCOMPARE(sampleFont.bold(), bold == 1);
        QCOMPARE(sampleFont.underline(), underline == 1);
        QCOMPARE(sampleFont.family(), sampleFontBefore.family());
    }

    // Only the label's own rectangle reacts; the indicator around it does not.
    void clickOnIndicatorOutsideItsLabel() {
        Tform1 form;
        // Both points are inside the indicator but beside the label that lies on it. Bold must
        // stay off and overwrite on, the values they start with.
        QTest::mouseClick(child(form, "Shape17"), Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseClick(child(form, "Shape21"), Qt::LeftButton, {}, QPoint(36, 15));
        QCOMPARE(form.state().boldOn, 0);
        QCOMPARE(form.state().overwriteOn, 1);
    }

    void layout_data() {
        QTest::addColumn<int>("width");  // client width
        QTest::addColumn<int>("height"); // client height
        QTest::addColumn<int>("swatch");
        // A swatch's width follows the client width, with the fraction dropped. 100 pixels more in
        // height leave it at 36, while 100 more in width give 41. The rows below the smallest size
        // expect the same 32 as the 570 row.
        QTest::newRow("design size") << 629 << 372 << 36;
        QTest::newRow("100 wider") << 729 << 372 << 41;
        QTest::newRow("100 taller") << 629 << 472 << 36;
        QTest::newRow("646 wide: 36.98 truncated") << 646 << 372 << 36;
        QTest::newRow("647 wide: 37.03") << 647 << 372 << 37;
        QTest::newRow("1000 wide") << 1000 << 400 << 57;
        QTest::newRow("the smallest size") << 570 << 200 << 32;
        QTest::newRow("narrower than that: held at it") << 400 << 300 << 32;
        QTest::newRow("tiny: held at the smallest size") << 30 << 30 << 32;
    }

    void layout() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, swatch);
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        resizeClient(form, width, height);
        // The size is read back because the window may have been held at its minimum: a request
        // for 30 x 30 ends larger. The positions below are reckoned from the size really reached.
        width = form.centralWidget()->width();
        height = form.centralWidget()->height();

        // In a client area of 629 x 372 this is a box 540 wide and 329 high. The column on the
        // right starts at 548, which leaves a gap of 8 pixels between them.
        QCOMPARE(child(form, "pscrollbox")->geometry(), QRect(0, 44, width - 89, height - 43));
        QCOMPARE(child(form, "xasciiRecent")->geometry(), QRect(width - 81, 40, 80, 24));
        // The character list starts at 64, where the 24 pixels of the recent characters from 40
        // end. With a client height of 372 it is 305 high and ends at 369, just above the bottom.
        QCOMPARE(child(form, "xascii")->geometry(), QRect(width - 81, 64, 80, height - 67));
        QCOMPARE(child(form, "CheckBox1")->geometry(), QRect(width - 109, 22, 105, 17));
        // No two controls of the toolbar rows overlap.
        QList<QWidget*> controls;
        // Direct children are enough: a widget nested in another, such as the drawing in its
        // scroll box, overlaps its parent by nature. The labels are left out for the same reason,
        // as they lie on their indicators.
        for (QWidget* control :
             form.centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control->isVisibleTo(&form) && control->objectName() != "Sample" &&
                !control->objectName().startsWith("Label")) {
                controls << control;
            }
        }
        for (QWidget* a : controls) {
            for (QWidget* b : controls) {
                // A control naturally intersects itself, so that pair is let through. A failure
                // names both controls.
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " overlaps " + b->objectName()));
            }
        }
        for (int k = 1; k <= 16; ++k) {
            // The swatches stand side by side from x = 8 without gaps. At a width of 36 the
            // sixteenth starts at 8 + 15 * 36 = 548 and the Default swatch at 584, ending at 620
            // inside a window 629 wide.
            QCOMPARE(child(form, QString("Shape%1").arg(k))->geometry(),
                     QRect(8 + (k - 1) * swatch, 0, swatch, 17));
        }
        QCOMPARE(child(form, "ShapeDefault")->geometry(), QRect(8 + 16 * swatch, 0, swatch, 17));
        // Nothing else moves, and the drawing image keeps its size.
        QCOMPARE(child(form, "maxedit")->geometry(), QRect(344, 20, 33, 23)); // four digits
        QCOMPARE(child(form, "Shape19")->geometry(), QRect(184, 20, 39, 17));
        QCOMPARE(form.surface()->width(), 80 * form.state().boldCharWidth);
    }

    void cursorScrollsTheRealScrollBox() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* box = child<QScrollArea>(form, "pscrollbox");
        const int lineHeight = form.state().lineHeight;
        form.view().renderer().placecursor(1, 30);
        // The lower edge of row 30 is at 31 lines, so scrolling until 33 lines fit keeps two more
        // lines in view below the cursor. For a box 22 lines high that is a scroll of 11 lines.
        // The scroll bar's maximum caps the value.
        QCOMPARE(box->verticalScrollBar()->value(),
                 std::min(33 * lineHeight - box->height(), box->verticalScrollBar()->maximum()));
        QCOMPARE(form.state().curRow, 30);
        form.view().renderer().placecursor(1, 0);
        // Going back to the first row must scroll all the way up, not merely until the cursor is
        // in view.
        QCOMPARE(box->verticalScrollBar()->value(), 0);
    }

    void aboutIsModalAndTheSameBoxEachTime() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // What the box showed, read while it is open.
        struct Seen {
            // The pointer doubles as the sign that a box appeared at all: it stays null when the
            // wait below runs out.
            QWidget* modal = nullptr;
            bool active = false;
            QString name;
            bool okFocused = false;
            bool okDefault = false;
            QString product;
            QString version;
            QString qt;
            QString licence;
        };
        QList<QWidget*> seen;
        for (const bool byEnter : {true, false}) {
            Seen box;
            // Triggering About does not return until the box closes, so whatever looks at the open
            // box has to be queued beforehand and run from the box's own event loop. Capturing by
            // reference is sound because the locals live on in the blocked call.
            QTimer::singleShot(0, this, [&] {
                const bool shown = QTest::qWaitFor(
                    [&] { return (box.modal = QApplication::activeModalWidget()) != nullptr; },
                    2000);
                if (!shown) {
                    // Nothing modal showed: end any exec still running so the test fails
                    // instead of waiting for ever.
                    if (auto* dialog = form.findChild<QDialog*>("AboutBox")) {
                        dialog->reject();
                    }
                    return;
                }
                QWidget* modal = box.modal;
                // The findings are stored and not asserted here. A failing check inside this
                // lambda would return from the lambda alone and leave the box open, with the test
                // still waiting behind it.
                box.active = QTest::qWaitFor([modal] { return modal->isActiveWindow(); });
                box.name = modal->objectName();
                if (auto* ok = modal->findChild<QPushButton*>("OKButton")) {
                    box.okFocused = ok->hasFocus();
                    box.okDefault = ok->isDefault();
                }
                if (auto* label = modal->findChild<QLabel*>("ProductName")) {
                    box.product = label->text();
                }
                if (auto* label = modal->findChild<QLabel*>("Version")) {
                    box.version = label->text();
                }
                if (auto* label = modal->findChild<QLabel*>("QtVersion")) {
                    box.qt = label->text();
                }
                if (auto* label = modal->findChild<QLabel*>("Licence")) {
                    box.licence = label->text();
                }
                if (byEnter) {
                    // The key goes to the box, not to the button, so the box closes by way of its
                    // default button. The second round closes it without any button, to show that
                    // both ways bring the test back.
                    QTest::keyClick(modal, Qt::Key_Return);
                } else {
                    modal->close(); // the title bar's close box
                }
            });
            child<QAction>(form, "About1")->trigger();
            // From here on the box is closed and its stored findings can be asserted. This check
            // comes first, since the other fields are empty if nothing showed.
            QVERIFY2(box.modal != nullptr, "no modal box showed");
            seen << box.modal;
            QVERIFY(box.active);
            QCOMPARE(box.name, QString("AboutBox"));
            QVERIFY(box.okFocused);
            QVERIFY(box.okDefault);
            QCOMPARE(box.product, QString("Quarn ASCII Editor"));
            QCOMPARE(box.version, QString("Version 1.10a"));
            // qVersion reports the Qt library running now, so the expected text follows the
            // installed one and is not written out here.
            QVERIFY2(box.qt.startsWith(QString("Qt ") + qVersion()), qPrintable(box.qt));
            QVERIFY2(box.licence.contains("MIT licence"), qPrintable(box.licence));
        }
        QCOMPARE(seen.size(), 2);
        // The same pointer both times, and still a valid hidden widget: closing hides the box, and
        // the next About shows it again with no second one made.
        QCOMPARE(seen[0], seen[1]);
        QVERIFY(seen[0]->isHidden());
    }

    // A glyph is drawn within its own cell, whatever font supplies it: the cells beside it keep
    // every pixel.
    void glyphsStayInTheirCells_data() {
        QTest::addColumn<int>("character");
        // The characters range from one that should fill its cell exactly to ones that fonts
        // usually draw wider than a cell. The last lies above 0xFFFF and needs two UTF-16 units
        // when it is drawn as text.
        QTest::newRow("full block") << 0x2588;
        QTest::newRow("box-drawing cross") << 0x253C;
        QTest::newRow("CJK ideograph") << 0x6F22;
        QTest::newRow("emoji") << 0x1F600;
    }

    void glyphsStayInTheirCells() {
        QFETCH(int, character);
        Tform1 form;
        // The cursor is moved to row 10 first. Its mark then lies outside the six rows compared
        // below and cannot account for a difference there.
        form.view().renderer().placecursor(1, 10);
        // This has to be a copy: the surface goes on painting into its own image, and a reference
        // would compare the new picture with itself.
        const QImage before = form.surface()->image();
        place(form.state().Grid, 5, 3, Cell{static_cast<char32_t>(character), 1, 0, 0, 0});
        form.view().renderer().repaint(5, 3);
        const QImage& after = form.surface()->image();
        const EditorState& s = form.state();
        // Column positions come from findx and rows are multiples of the line height. The
        // rectangle is the one place where pixels may change.
        const QRect cell(s.findx(5, 3), 3 * s.lineHeight, s.charWidth, s.lineHeight);
        // The area compared runs over rows 0 to 5 and up to column 9, so the cell at column 5, row
        // 3 has neighbours on every side, diagonals included.
        for (int y = 0; y < 6 * s.lineHeight; ++y) {
            for (int x = 0; x < s.findx(9, 3); ++x) {
                if (!cell.contains(x, y)) {
                    QVERIFY2(after.pixel(x, y) == before.pixel(x, y),
                             qPrintable(QString("pixel %1,%2 outside the cell").arg(x).arg(y)));
                }
            }
        }
        // An unchanged neighbourhood would also result if nothing had been drawn. The full block
        // covers the middle of its cell, so black there proves that the glyph was painted; for the
        // other characters the centre depends on the font.
        if (character == 0x2588) {
            QCOMPARE(after.pixel(cell.center()), qRgb(0, 0, 0));
        }
    }

    void helpWithoutAHelpFileChangesNothing() {
        Tform1 form;
        // A coloured cell and a cursor away from its start give the test something to lose: a
        // reset of the drawing or of the cursor would otherwise go unnoticed.
        place(form.state().Grid, 3, 2, Cell{'h', 4, 5, 1, 1});
        form.view().renderer().placecursor(7, 3);
        form.setHelpFile("/nonexistent/vorle.hlp");
        const Grid grid = form.state().Grid;
        // The grid and the image are copies taken before Help opens, to be compared with the live
        // ones afterwards.
        const QImage image = form.surface()->image();
        child<QAction>(form, "Help1")->trigger();
        auto* viewer = child<HelpViewer>(form, "HelpViewer");
        QVERIFY(viewer->isVisible());
        // The viewer opens all the same and tells the reader which path it tried, so the failure
        // shows where the page would have been.
        QVERIFY(viewer->toPlainText().contains("/nonexistent/vorle.hlp could not be opened"));
        QVERIFY(form.state().Grid == grid);
        QCOMPARE(form.state().curCol, 7);
        QCOMPARE(form.state().curRow, 3);
        QCOMPARE(form.surface()->image(), image);
    }

    // The help file beside the program (the build tree), else where an installation puts it.
    void theHelpFileIsFoundBesideOrInstalled_data() {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("found");
        // With both files present the one beside the program wins. Found paths are given relative
        // to the temporary folder and made absolute in the comparison.
        QTest::newRow("beside the program") << true << true << "bin/vorle.hlp";
        QTest::newRow("installed under the prefix") << false << true << "share/quarnasc/vorle.hlp";
        QTest::newRow("nowhere: the place beside, for the message")
            << false << false << "bin/vorle.hlp";
    }

    void theHelpFileIsFoundBesideOrInstalled() {
        QFETCH(bool, beside);
        QFETCH(bool, installed);
        QFETCH(QString, found);
        QTemporaryDir prefix;
        QDir root(prefix.path());
        QVERIFY(root.mkpath("bin") && root.mkpath("share/quarnasc"));
        // Pairs each flag with the path it controls. The files are created empty, since finding
        // the help file depends on its being there and not on its contents.
        for (const auto& [wanted, path] :
             {std::pair{beside, QString("bin/vorle.hlp")},
              std::pair{installed, QString("share/quarnasc/vorle.hlp")}}) {
            if (wanted) {
                QFile file(root.filePath(path));
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        QCOMPARE(findHelpFile(root.filePath("bin")), root.filePath(found));
    }

    void helpOpensTopicOne() {
        Tform1 form;
        child<QAction>(form, "Help1")->trigger();
        auto* viewer = child<HelpViewer>(form, "HelpViewer");
        QVERIFY(viewer->isVisible());
        // The namespace is spelt out because this class has a slot of the same name, which would
        // hide the function.
        const auto topics = quarnasc::parseHelpFile(readHelpFile(form.helpFile()));
        QVERIFY(!topics.isEmpty());
        QCOMPARE(topics[0].number, 1);
        QVERIFY(viewer->toPlainText().startsWith(topics[0].title));

        // A link, then Back and Forward through the topics seen.
        auto* back = child<QToolButton>(*viewer, "HelpBack");
        // The first topic has nothing before it, so Back starts disabled, and it must be disabled
        // again once one step back has returned there.
        QVERIFY(!back->isEnabled());
        // openTopic takes the number written in the file, not a position in the list, so the
        // number is read from the third entry.
        viewer->openTopic(topics[2].number);
        QVERIFY(viewer->toPlainText().startsWith(topics[2].title));
        back->click();
        QVERIFY(viewer->toPlainText().startsWith(topics[0].title));
        QVERIFY(!back->isEnabled());
        child<QToolButton>(*viewer, "HelpForward")->click();
        QVERIFY(viewer->toPlainText().startsWith(topics[2].title));
        // Find selects the next match, and again from the top after the last.
        QVERIFY(viewer->findNext("right"));
        const int first = viewer->browser()->textCursor().selectionStart();
        // The search wraps at the end of the text, so the loop runs through the matches until the
        // selection is back at the first one found. If no match were found on the way, it would
        // stop as well, and the selected text is checked after it.
        while (viewer->findNext("right") &&
               viewer->browser()->textCursor().selectionStart() != first) {
        }
        QCOMPARE(viewer->browser()->textCursor().selectedText().toLower(), QString("right"));
        // A word that does not occur must return false after the wrap and not search round and
        // round.
        QVERIFY(!viewer->findNext("no such words here"));
        // Escape closes it.
        viewer->activateWindow();
        // The key below is meant for an open, active window, so the test waits until the viewer
        // has become one.
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        QTest::keyClick(viewer->browser(), Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
    }

    // Every "topic:N" link of the shipped help file leads to a topic that exists, and every topic
    // but the contents leads back to them once (regression: topic 5 ended with the link twice).
    void helpFileLinksResolve() {
        const QString text = readHelpFile(QCoreApplication::applicationDirPath() + "/vorle.hlp");
        QSet<int> numbers;
        for (const HelpTopic& topic : quarnasc::parseHelpFile(text)) {
            QVERIFY2(!numbers.contains(topic.number), "a topic number is used twice");
            numbers.insert(topic.number);
            // Topic 1 is the contents page itself and needs no link back. The others must carry
            // the exact link text one time, so a missing one fails as a doubled one does.
            if (topic.number != 1) {
                QVERIFY2(topic.text.count("Back to [Contents](topic:1)") == 1,
                         qPrintable(QString("topic %1").arg(topic.number)));
            }
        }
        // Matches the bracketed second half of a link, such as "(topic:7)", and captures the
        // digits. The whole file is searched, because the numbers were gathered beforehand and a
        // link may point forwards.
        static const QRegularExpression link(R"(\(topic:(\d+)\))");
        auto matches = link.globalMatch(text);
        int links = 0;
        while (matches.hasNext()) {
            const int number = matches.next().captured(1).toInt();
            QVERIFY2(numbers.contains(number), qPrintable(QString("topic:%1").arg(number)));
            ++links;
        }
        // Without a single link found, the loop above would have checked nothing, so that is a
        // failure too.
        QVERIFY(links > 0);
    }

    void parseHelpFile_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("topics"); // "number|title|text"
        // Splitting "body\n" gives "body" and an empty last line, and each line gets a newline
        // again: hence the two newlines at the end of the expected text.
        QTest::newRow("lines before the first topic are comments")
            << "comment\n@topic 1 Contents\nbody\n"
            << QStringList{"1|Contents|body\n\n"};
        // The spaces around "Seven" are trimmed from the title, and the last line gains the
        // newline it lacked in the input.
        QTest::newRow("two topics")
            << "@topic 1 One\na\n@topic 7  Seven \nb" << QStringList{"1|One|a\n", "7|Seven|b\n"};
        QTest::newRow("no topics") << "just text" << QStringList{};
    }

    void parseHelpFile() {
        QFETCH(QString, text);
        QFETCH(QStringList, topics);
        QStringList parsed;
        for (const HelpTopic& topic : quarnasc::parseHelpFile(text)) {
            // Number, title and text are joined into one string so that a whole topic compares at
            // once. Title and text go in by a single call, so a percent sign and digit in the
            // title could not be taken for the place of the text.
            parsed << QString("%1|%2|%3").arg(topic.number).arg(topic.title, topic.text);
        }
        QCOMPARE(parsed, topics);
    }

    // Exit closes the window: at once without unsaved work, after the question with typed work
    // (answered Discard here).
    void exitClosesTheWindow() {
        // Replaces just the question about unsaved work, so that no real dialog waits for a user,
        // and counts how often it was asked. The rest is inherited from the desktop's own
        // behaviour.
        struct Discarding : DesktopFiles {
            int asked = 0;
            Answer askToSaveChanges(QWidget*, const QString&) override {
                ++asked;
                return Answer::Discard;
            }
        };
        for (const bool typed : {false, true}) {
            Tform1 form;
            // The form's file commands take ownership in the next line. The plain pointer is kept
            // to read the counter, and stays usable because the form lives until the end of the
            // round.
            auto* desk = new Discarding;
            form.files().setEnvironment(std::unique_ptr<FileEnvironment>(desk));
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            if (typed) {
                sendKeys(&form, "u");
                QVERIFY(form.document().isModified());
            }
            child<QAction>(form, "Exit1")->trigger();
            QVERIFY(!form.isVisible());
            // Asked exactly once with typed work, and not at all without: closing must neither
            // skip the question nor repeat it.
            QCOMPARE(desk->asked, typed ? 1 : 0);
        }
    }

    // Send to IRC's dialog: a field the protocol cannot carry is refused with a message and the
    // dialog stays; the usual port follows TLS unless another was chosen; what it keeps in the
    // settings holds neither the channel key nor the password.
    void sendDialogChecksItsFields() {
        SendSettings settings;
        settings.server = "irc.example.net";
        // A space separates the parts of an IRC message, so a nick containing one cannot be sent.
        // This is the field expected to be refused first.
        settings.nick = "art ist";
        settings.channel = "#art";
        SendDialog dialog(nullptr, settings);
        dialog.show();
        QString warned;
        // The refusal opens a modal message that blocks accept, so the code that reads and closes
        // it is queued before the call. "qt_msgbox_label" is the name Qt gives the text of a
        // message box.
        QTimer::singleShot(0, this, [&] {
            if (QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; },
                                2000)) {
                QWidget* box = QApplication::activeModalWidget();
                if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
                    warned = label->text();
                }
                box->close();
            }
        });
        dialog.accept();
        QVERIFY2(warned.startsWith("A nick holds only"), qPrintable(warned));
        QVERIFY(dialog.isVisible());
        // Rejected is also the result a dialog has before it is finished, so together with the
        // dialog still being visible this shows that accept stopped at the check.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        auto* tls = dialog.findChild<QCheckBox*>("IrcTls");
        auto* port = dialog.findChild<QSpinBox*>("IrcPort");
        // Port 6697 is the usual one with TLS and 6667 the one without. Changing the switch swaps
        // them, but 7000 was chosen by hand and must survive the switch going back on.
        QCOMPARE(port->value(), 6697);
        tls->setChecked(false);
        QCOMPARE(port->value(), 6667);
        port->setValue(7000);
        tls->setChecked(true);
        QCOMPARE(port->value(), 7000);

        dialog.findChild<QLineEdit*>("IrcNick")->setText("artist");
        dialog.findChild<QLineEdit*>("IrcKey")->setText("chankey");
        dialog.findChild<QLineEdit*>("IrcPassword")->setText("secret");
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The dialog still hands over the password for the connection at hand, although the checks
        // below show that saving leaves it out.
        QCOMPARE(dialog.password(), QString("secret"));
        QTemporaryDir dir;
        {
            // The settings object lives in a block of its own because QSettings writes its changes
            // at the latest when it is destroyed. The file read after the block is then complete.
            QSettings kept(dir.filePath("kept.conf"), QSettings::IniFormat);
            dialog.settings().save(kept);
        }
        QFile file(dir.filePath("kept.conf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The file is searched as raw text, so a password or channel key stored under any name
        // would be found, provided it stands there in plain form.
        QVERIFY2(text.contains("nick=artist") && text.contains("port=7000"), text.constData());
        QVERIFY2(!text.contains("secret") && !text.contains("chankey"), text.constData());
        QSettings kept(dir.filePath("kept.conf"), QSettings::IniFormat);
        // An IRC line holds at most 512 bytes, of which 2 are the line end. The sum in brackets is
        // 94, counting the nick artist with 6 letters and the channel #art with 4. That leaves 416
        // bytes for the text.
        QCOMPARE(SendSettings::load(kept).estimatedBudget(),
                 std::optional<std::size_t>(512 - 2 - (1 + 6 + 2 + 6 + 1 + 63 + 9 + 4 + 2)));
    }

  private:
    // Private but not a slot, so QtTest does not run it as a test. It returns a value and so
    // cannot use the QVERIFY macros, which return nothing; a file that cannot be read ends the
    // whole run instead.
    static QString readHelpFile(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("cannot read %s", qPrintable(path));
        }
        return QString::fromUtf8(file.readAll());
    }
};

// Supplies a main that creates the application object and runs the slots of the class. The moc
// output is included after it because a class with Q_OBJECT declared in a source file needs its
// generated code in the same file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
