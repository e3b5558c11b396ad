// Zoom is a view of the picture: at every zoom a click lands on the cell it shows, the cursor
// is scrolled into view, the selection box covers its cells, and the picture stays at 1x.
#include "codetext/encoder.h"
#include "files.h"
#include "keysequence.h"
#include "picture/drawingpicture.h"
#include "randomgrid.h"
#include "ui/drawingview.h"
#include "ui/mainwindow.h"
#include "picture/zoom.h"
#include "document/canvas.h"
#include "ui/formdesign.h"
#include "render/renderer.h"
#include "ui/windowcommands.h"
#include "ui/windowselection.h"
#include "ui/paintbox.h"
#include "ui/placement.h"
#include "ui/shape.h"
#include "windowtest.h"

#include <QAction>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace quarnasc;

// Drives a Tform1 by mouse, keys, menu actions, wheel events and scroll bars, then compares the
// state, widget geometry and painted pixels with values worked out from the cell geometry.
// Positions live in two scales: picture points come from findx and lineHeight, and toScreen, or a
// plain factor, turns them into points of the surface widget. Qt Test runs a function ending in
// _data first and then its namesake once per row. Tests that measure a scroll box wait until the
// window is exposed, because its viewport gets its real size only then. EditorState is held by
// reference, so it is read afresh after an action.
class TestZoom : public QObject {
    Q_OBJECT

  private slots:
    // Six zooms by three cells give 18 runs. Columns count from 1 and rows from 0, so the first
    // cell is (1, 0) and the last one here is (80, 50).
    void aClickLandsOnTheCellItShows_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        for (int percent : {25, 50, 100, 200, 300, 600}) {
            QTest::addRow("%d%%, first cell", percent) << percent << 1 << 0;
            QTest::addRow("%d%%, column 7 of row 4", percent) << percent << 7 << 4;
            QTest::addRow("%d%%, last cell", percent) << percent << 80 << 50;
        }
    }

    void aClickLandsOnTheCellItShows() {
        QFETCH(int, percent);
        QFETCH(int, col);
        QFETCH(int, row);
        Tform1 form;
        const Zoom zoom = Zoom::fromPercent(percent);
        form.view().setZoom(zoom);
        QCOMPARE(form.view().zoom().percent(), percent);
        // The last screen pixel that shows only the cell, right and below: the next one shows
        // the next cell.
        const EditorState& s = form.state();
        // The corner comes from the start of the next column and the next row, so findx has to
        // accept a column one past the end: for the last cell it is asked for column 81. The pixel
        // is taken off after scaling, which makes it one screen pixel at any zoom.
        const QPoint last =
            zoom.toScreen(QPoint(s.findx(col + 1, row), (row + 1) * s.lineHeight)) - QPoint(1, 1);
        QTest::mouseClick(form.surface(), Qt::LeftButton, {}, last);
        QCOMPARE(s.curCol, col);
        QCOMPARE(s.curRow, row);
        // The second click goes to the middle of the same cell, so the last pixel and the centre
        // must both resolve to one cell.
        QTest::mouseClick(form.surface(), Qt::LeftButton, {},
                          zoom.toScreen(cellPoint(form, col, row)));
        QCOMPARE(s.curCol, col);
        QCOMPARE(s.curRow, row);
    }

    void theViewMenuStepsAndHoldsTheZoom() {
        Tform1 form;
        auto* label = child<QLabel>(form, "ZoomLabel");
        QCOMPARE(label->text(), QString("Zoom 1x"));
        // Taken before the first step, as the 1x size that the later sizes are worked out from.
        const QSize logical = form.surface()->logicalSize();
        // Zoomed out, a screen pixel that shows part of the picture is part of the control.
        const auto shrunk = [&](int d) {
            // Division rounding up: a width of 641 gives 321 at half size and 161 at a quarter,
            // where plain integer division would lose the last, partly covered pixel.
            return QSize((logical.width() + d - 1) / d, (logical.height() + d - 1) / d);
        };
        child<QAction>(form, "ZoomOut1")->trigger();
        QCOMPARE(form.view().zoom().percent(), 50);
        QCOMPARE(label->text(), QString("Zoom 50%"));
        QCOMPARE(form.surface()->size(), shrunk(2));
        // Three more steps out from 50% must stop at 25% and not go below it.
        for (int i = 0; i < 3; ++i) {
            child<QAction>(form, "ZoomOut1")->trigger();
        }
        QCOMPARE(form.view().zoom().percent(), 25);
        QCOMPARE(form.surface()->size(), shrunk(4));
        // Nine steps in must be enough to get from 25% to 600%, and any left over must leave the
        // zoom there.
        for (int i = 0; i < 9; ++i) {
            child<QAction>(form, "ZoomIn1")->trigger();
        }
        QCOMPARE(form.view().zoom().percent(), 600);
        QCOMPARE(label->text(), QString("Zoom 6x"));
        QCOMPARE(form.surface()->size(), logical * 6);
        // The picture is painted at the zoom: six times what it holds of the drawing.
        const ImageSurface& picture = form.surface()->picture();
        // The two sizes use different units: picture.size() counts picture points, image().size()
        // the pixels really painted.
        QCOMPARE(form.surface()->image().size(), picture.size() * 6);
        child<QAction>(form, "ZoomOut1")->trigger();
        QCOMPARE(form.view().zoom().percent(), 500);
        child<QAction>(form, "ActualSize1")->trigger();
        QCOMPARE(form.view().zoom(), Zoom::actualSize());
        QCOMPARE(form.surface()->size(), logical);
    }

    // Fit to Window picks the largest zoom that shows the drawing's columns and rows without
    // scroll bars, and 25% for a drawing too large for any; it shows the top-left corner.
    void fitToWindowShowsTheWholeDrawing_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("leastPercent");
        QTest::addColumn<int>("mostPercent");
        QTest::addRow("a small drawing grows") << 20 << 10 << 200 << 600;
        QTest::addRow("a tall drawing shrinks") << 80 << 150 << 25 << 50;
        QTest::addRow("past every zoom") << 1000 << 2000 << 25 << 25;
    }

    void fitToWindowShowsTheWholeDrawing() {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, leastPercent);
        QFETCH(int, mostPercent);
        Tform1 form;
        // A fixed window size keeps the room for the drawing steady enough for the percent ranges
        // of the data rows.
        form.resize(900, 800);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.commands().canvas.resizeCanvasTo(columns, rows, Anchor::TopLeft);
        auto* box = child<QScrollArea>(form, "pscrollbox");
        // Scrolled away from the top first, so that the zero checked at the end is the work of the
        // fit. A drawing too short to scroll simply keeps the bar at its limit.
        box->verticalScrollBar()->setValue(200);
        child<QAction>(form, "FitToWindow1")->trigger();
        const Zoom zoom = form.view().zoom();
        QVERIFY2(zoom.percent() >= leastPercent && zoom.percent() <= mostPercent,
                 qPrintable(zoom.text()));
        const EditorState& s = form.state();
        // maximumViewportSize is the viewport's size as if no scroll bars were shown, so the room
        // does not depend on bars that the drawing needed before the fit. The offset of the image
        // inside the scroll box is taken off, as it uses up room too.
        const QSize room = box->maximumViewportSize() - QSize(PboxLeft, PboxTop);
        const auto fits = [&](Zoom z) {
            const QSize shown = z.toScreen(QSize(s.boldCharWidth * columns, s.lineHeight * rows));
            return shown.width() <= room.width() && shown.height() <= room.height();
        };
        // These two checks together say "largest that fits": the chosen zoom fits and the next
        // step up does not. Each has its way out at an end of the scale, where nothing smaller or
        // larger is left to choose.
        QVERIFY(fits(zoom) || zoom == Zoom::smallest());
        QVERIFY(zoom == Zoom::largest() || !fits(zoom.stepped(1)));
        QCOMPARE(box->verticalScrollBar()->value(), 0);
    }

    // Ctrl+wheel zooms about the pointer: the picture point under it stays under it.
    void ctrlWheelZoomsAboutThePointer() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Starting at 200% with both bars away from zero leaves the view room to shift in either
        // direction.
        form.view().setZoom(Zoom::fromPercent(200));
        auto* box = child<QScrollArea>(form, "pscrollbox");
        box->horizontalScrollBar()->setValue(200);
        box->verticalScrollBar()->setValue(300);
        const QPoint pointer(150, 100);
        // mapFrom takes the scroll position into account, and the division by the zoom factor
        // gives the picture point. Leaving the image's margin aside, x is 200 + 150 = 350 on the
        // surface, so 175 in the picture; at 300% that point lies at 525 and the bar has to go to
        // 375.
        const QPoint under = form.surface()->mapFrom(box->viewport(), pointer) / 2;
        // An angle delta of 120 is one notch of a common wheel, and must give one zoom step. The
        // event goes to the viewport, where the scroll area gets its wheel events.
        QWheelEvent wheel(pointer, box->viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box->viewport(), &wheel);
        QCOMPARE(form.view().zoom().percent(), 300);
        const QPoint now = form.surface()->mapFrom(box->viewport(), pointer) / 3;
        // One pixel of slack covers the rounding of the two divisions.
        QVERIFY2((now - under).manhattanLength() <= 1,
                 qPrintable(QString("(%1,%2) moved to (%3,%4)")
                                .arg(under.x())
                                .arg(under.y())
                                .arg(now.x())
                                .arg(now.y())));
    }

    // A drawing too large to hold whole is painted as the view moves, by small steps (the
    // pixels kept move and what comes in is painted) and by leaps: what the picture holds is
    // always what the drawing shows there, with the cursor's mark.
    void aLargeDrawingShowsWhatItHoldsWhereverTheViewGoes() {
        // A fixed seed gives the same drawing in every run, so a failure can be repeated.
        std::mt19937 rng(5);
        const Grid drawn = randomReadableGrid(rng, 400, 600);
        QTemporaryDir folder;
        const QString path = folder.filePath("large.txt");
        // The grid goes through a file and openFile, so the window holds it as a loaded drawing.
        // The temporary folder is removed when it goes out of scope, and must outlive the opening.
        writeAll(path, QByteArray::fromStdString(
                           writeDrawing(drawn, drawn.columns(), savedAs(drawn, drawn.columns()))));
        Tform1 form;
        form.openFile(path);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        sendKeys(&form, "<Down*3><Right*5>");
        // One render of the whole drawing, without the cursor's mark, serves as the reference for
        // all the checks. That holds because the keys sent later only move the cursor and change
        // no cell.
        const QImage whole = renderDrawing(form.state(), 1);
        auto* box = child<QScrollArea>(form, "pscrollbox");
        // The order matters, as each move starts from the position before it. From (1000, 1000)
        // come 40 down, 50 right, then a diagonal step back; (2000, 3000) is a leap, followed by a
        // small step up and left.
        const QList<QPoint> positions = {{0, 0},      {1000, 1000}, {1000, 1040}, {1050, 1040},
                                         {1010, 990}, {1000, 1300}, {2000, 3000}, {1990, 2980},
                                         {0, 0},      {0, 15},      {2950, 8100}, {3000, 8000}};
        // After a move the cursor goes on a cell, which brings it back into view: its old mark
        // must leave no trace wherever the picture's pixels went meanwhile.
        const auto check = [&](const QString& where) {
            const ImageSurface& picture = form.surface()->picture();
            QImage expected = whole.copy(QRect(picture.origin(), picture.size()));
            const EditorState& s = form.state();
            // The mark's place relative to the picture's own origin. It can be negative or past
            // the edge when the view has left the cursor behind.
            const QPoint mark =
                QPoint(s.findx(s.curCol, s.curRow), s.curRow * s.lineHeight) - picture.origin();
            for (int dx = 0; dx < 2; ++dx) {
                for (int dy = 0; dy < s.lineHeight - 1; ++dy) {
                    const QPoint p = mark + QPoint(dx, dy);
                    // The mark can lie partly or wholly outside what the picture holds, and pixels
                    // may be read and set only inside the image.
                    if (expected.rect().contains(p)) {
                        // The mark inverts what is under it. The complement also flips the alpha
                        // byte, so it is set back to opaque: white 0xFFFFFFFF becomes 0x00000000,
                        // then 0xFF000000, which is black.
                        expected.setPixel(p, ~expected.pixel(p) | 0xFF000000u);
                    }
                }
            }
            QVERIFY2(form.surface()->image() == expected, qPrintable(where));
        };
        for (const QPoint& at : positions) {
            // Two separate moves, across and then down, so a diagonal position reaches the picture
            // as two scrolls.
            box->horizontalScrollBar()->setValue(at.x());
            box->verticalScrollBar()->setValue(at.y());
            // Checked once with the cursor possibly out of view, and again after a key has brought
            // it back, which may scroll the picture once more.
            check(QString("at %1,%2").arg(at.x()).arg(at.y()));
            // Of the positions listed only (0, 15) has an odd y, so the cursor goes down there and
            // right at the others.
            sendKeys(&form, at.y() % 2 == 0 ? "<Right>" : "<Down>");
            check(QString("the cursor moved after %1,%2").arg(at.x()).arg(at.y()));
        }
        // Zoomed out, the view shows four times as much across and down: the picture holds it.
        form.view().setZoom(Zoom::smallest());
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum() / 2);
        const ImageSurface& picture = form.surface()->picture();
        // The viewport's rectangle in picture points: its corner is mapped to the surface and then
        // scaled, its size is only scaled.
        const QRect shown(
            Zoom::smallest().toPicture(form.surface()->mapFrom(box->viewport(), QPoint(0, 0))),
            Zoom::smallest().toPicture(box->viewport()->size()));
        QVERIFY(!shown.isEmpty());
        // The viewport can reach past the drawing's edge, where there is nothing to hold, so only
        // the part inside the drawing is required.
        QVERIFY(
            QRect(picture.origin(), picture.size())
                .contains(shown.intersected(QRect(QPoint(0, 0), form.surface()->logicalSize()))));
        // The same comparison with the 1x render works at 25%, because a zoomed-out picture still
        // keeps its pixels at 1x and is reduced only when shown.
        check("zoomed out");
    }

    // Shift+wheel scrolls sideways, a wheel step down moving right; the zoom stays.
    void shiftWheelScrollsAcross() {
        Tform1 form;
        // Widened to 300 columns so that the horizontal bar has a range to move in at 1x.
        form.commands().canvas.resizeCanvasTo(300, 51, Anchor::TopLeft);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* box = child<QScrollArea>(form, "pscrollbox");
        QScrollBar* across = box->horizontalScrollBar();
        across->setValue(100);
        const QPoint pointer(150, 100);
        QWheelEvent wheel(pointer, box->viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box->viewport(), &wheel);
        // One notch moves as many characters as the system scrolls lines: with 3 lines and a
        // charWidth of 8, from 100 to 124.
        QCOMPARE(across->value(), 100 + QApplication::wheelScrollLines() * form.state().charWidth);
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        QCOMPARE(form.view().zoom(), Zoom::actualSize());
    }

    // The keys and the menu zoom about the cursor while it is in view.
    void theMenuZoomsAboutTheCursor() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Away from the corner, the cursor's place on the surface changes with the zoom, so the
        // view must scroll to hold it. With a charWidth of 8, column 10 starts at 72 and at 300%
        // at 216, which takes 144 pixels of scrolling.
        sendKeys(&form, "<Down*4><Right*9>");
        auto* view = child<QScrollArea>(form, "pscrollbox")->viewport();
        const EditorState& s = form.state();
        // Reads the zoom, the cursor and the scroll position at each call, so the same lambda
        // serves before and after the steps.
        const auto cursorOnScreen = [&] {
            return form.surface()->mapTo(
                view,
                form.view().zoom().toScreen(QPoint(s.findx(s.curCol, s.curRow), s.curRow * s.lineHeight)));
        };
        const QPoint before = cursorOnScreen();
        child<QAction>(form, "ZoomIn1")->trigger();
        child<QAction>(form, "ZoomIn1")->trigger();
        QCOMPARE(form.view().zoom().percent(), 300);
        // Two steps are taken, and each may round the scroll position, so the slack is two pixels.
        QVERIFY2((cursorOnScreen() - before).manhattanLength() <= 2,
                 qPrintable(QString("%1,%2").arg(cursorOnScreen().x()).arg(cursorOnScreen().y())));
    }

    void theCursorIsScrolledIntoViewAtEveryZoom() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* box = child<QScrollArea>(form, "pscrollbox");
        for (int percent : {25, 100, 300, 600}) {
            const Zoom zoom = Zoom::fromPercent(percent);
            form.view().setZoom(zoom);
            // The cells lie towards different edges, so when the drawing is larger than the view,
            // it has to scroll both ways and not just further down.
            for (const QPoint cell : {QPoint(70, 40), QPoint(1, 50), QPoint(80, 0)}) {
                // Sends the cursor back towards the top left, so that a view left at the previous
                // cell cannot pass for the new one. The cursor is then placed by the renderer
                // directly, which must do the scrolling without a key.
                sendKeys(&form, "<Home><PgUp*3>");
                form.view().renderer().placecursor(cell.x(), cell.y());
                const EditorState& s = form.state();
                const QRect onScreen = zoom.toScreen(
                    QRect(QPoint(s.findx(cell.x(), cell.y()), cell.y() * s.lineHeight),
                          QSize(2, s.lineHeight)));
                // Both rectangles are in surface pixels: the visible part is found by mapping the
                // viewport's corner back to the surface.
                const QRect shown(form.surface()->mapFrom(box->viewport(), QPoint(0, 0)),
                                  box->viewport()->size());
                QVERIFY2(shown.intersects(onScreen), qPrintable(QString("%1%: cell %2,%3 not shown")
                                                                    .arg(percent)
                                                                    .arg(cell.x())
                                                                    .arg(cell.y())));
            }
        }
    }

    void theSelectionBoxCoversItsCellsWhenZoomed() {
        Tform1 form;
        // Puts the cursor on (2, 1), one corner of the selection. The right button's release at
        // (5, 3) sets the opposite corner, so the box spans rows 1 to 3, three lines high.
        sendKeys(&form, "<Down><Right>");
        form.view().setZoom(Zoom::fromPercent(400));
        QTest::mouseRelease(form.surface(), Qt::RightButton, {}, cellPoint(form, 5, 3) * 4);
        QVERIFY(form.selection().box().shown);
        const EditorState& s = form.state();
        const QWidget* box = child(form, "cutbox");
        // The box is placed in the coordinates the surface's own position uses. Only the offset
        // inside the drawing is scaled; the surface's position is added unscaled.
        QCOMPARE(box->geometry().topLeft(),
                 form.surface()->pos() + QPoint(s.findx(2, 1), s.lineHeight) * 4);
        QCOMPARE(box->height(), 3 * s.lineHeight * 4);
        // No mouse event follows the zoom change, so the box has to be moved by setZoom itself.
        form.view().setZoom(Zoom::actualSize());
        QCOMPARE(box->geometry().topLeft(),
                 form.surface()->pos() + QPoint(s.findx(2, 1), s.lineHeight));
        form.view().setZoom(Zoom::fromPercent(50));
        QCOMPARE(box->geometry().topLeft(),
                 form.surface()->pos() + QPoint(s.findx(2, 1) / 2, s.lineHeight / 2));
    }

    // Zoomed in, glyphs are drawn at the zoom (not the 1x pixels enlarged), and each cell's
    // background covers exactly the pixels the 1x cell covers, enlarged.
    void zoomedGlyphsAreCrispInTheirCells() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        sendKeys(&form, "A");
        // A right click on a swatch sets the background, here red. The spaces typed next have no
        // strokes, so their cells show the bare background up to their edges.
        QTest::mouseClick(child(form, "Shape5"), Qt::RightButton, {}, QPoint(5, 5));
        sendKeys(&form, "  ");
        const EditorState& s = form.state();
        const QRect letter(0, 0, s.charWidth, s.lineHeight);
        // Must be taken before the zoom changes, while the image is still at 1x. The fast
        // transformation repeats pixels without blending, so each one becomes a 3 x 3 square of
        // one colour.
        const QImage enlarged = form.surface()
                                    ->image()
                                    .copy(letter)
                                    .scaled(letter.size() * 3, Qt::IgnoreAspectRatio,
                                            Qt::FastTransformation);
        form.view().setZoom(Zoom::fromPercent(300), QPoint(0, 0)); // the top-left corner stays in view
        const QImage& zoomed = form.surface()->image();
        QCOMPARE(form.surface()->picture().scale(), 3);
        // With the origin at (0, 0), a pixel of the image is three times its picture point, and
        // the coordinates below need no offset.
        QCOMPARE(form.surface()->picture().origin(), QPoint(0, 0));
        const QImage cell = zoomed.copy(QRect(letter.topLeft() * 3, letter.size() * 3));
        QVERIFY(cell != enlarged);
        // A stroke at the zoom is not made of 3 x 3 squares: some square is not one colour.
        bool finer = false;
        for (int y = 0; y + 2 < cell.height() && !finer; y += 3) {
            for (int x = 0; x + 2 < cell.width() && !finer; x += 3) {
                // d walks the other eight pixels of a square, d % 3 across and d / 3 down: 5 is
                // the pixel 2 right and 1 down. The first pixel is what they are compared with.
                for (int d = 1; d < 9; ++d) {
                    finer = finer || cell.pixel(x + d % 3, y + d / 3) != cell.pixel(x, y);
                }
            }
        }
        QVERIFY(finer);
        // The red spaces: columns 2 and 3, from x 3 * charWidth to 9 * charWidth - 1.
        const int y = s.lineHeight * 3 / 2;
        // The pixels on both sides of each edge are read. With a charWidth of 8 the red runs from
        // 24 to 71, so 23 and 72 must not be red.
        QCOMPARE(zoomed.pixel(3 * s.charWidth - 1, y) == qRgb(255, 0, 0), false);
        QCOMPARE(zoomed.pixel(3 * s.charWidth, y), qRgb(255, 0, 0));
        QCOMPARE(zoomed.pixel(9 * s.charWidth - 1, y), qRgb(255, 0, 0));
        QCOMPARE(zoomed.pixel(9 * s.charWidth, y) == qRgb(255, 0, 0), false);
    }

    // View > Palette > IRC Clients recolours the swatches and the drawing (colour 5 maroon, not
    // brown), and Classic brings them back.
    void thePaletteSwitchRecolours() {
        Tform1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(child(form, "Shape6"), Qt::RightButton, {}, QPoint(5, 5));
        sendKeys(&form, "a");
        // The bottom-right pixel of the first cell, which shows the background: the letter's
        // strokes do not reach it, and the cursor has moved on to the next cell.
        const QPoint corner(form.state().charWidth - 1, form.state().lineHeight - 1);
        QCOMPARE(form.surface()->image().pixel(corner), qRgb(128, 64, 64));
        child<QAction>(form, "PaletteIrc1")->trigger();
        QCOMPARE(child<Shape>(form, "Shape6")->brushColor(), QColor(127, 0, 0));
        QCOMPARE(child<Shape>(form, "Shape20")->brushColor(), QColor(127, 0, 0));
        // The cell typed earlier changes colour without being typed again, so a cell must follow
        // the palette and not keep fixed colours.
        QCOMPARE(form.surface()->image().pixel(corner), qRgb(127, 0, 0));
        QVERIFY(child<QAction>(form, "PaletteIrc1")->isChecked());
        child<QAction>(form, "PaletteClassic1")->trigger();
        QCOMPARE(form.surface()->image().pixel(corner), qRgb(128, 64, 64));
        QCOMPARE(child<Shape>(form, "Shape10")->brushColor(), QColor(128, 255, 0));
    }

    void secondaryWindowsOpenOverTheMainOneOnTheScreen_data() {
        QTest::addColumn<QRect>("over");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        // Plain centring: 100 + (600 - 200) / 2 = 300 across and 100 + (400 - 100) / 2 = 250 down.
        QTest::newRow("centred") << QRect(100, 100, 600, 400) << QSize(200, 100)
                                 << QPoint(300, 250);
        // Centring alone would give (1020, 860). The furthest corner that keeps the window on the
        // screen is 1280 - 560 = 720 and 1024 - 480 = 544.
        QTest::newRow("held inside the right and bottom edges")
            << QRect(1000, 900, 600, 400) << QSize(560, 480) << QPoint(720, 544);
        // Centring gives (-580, -390), which is raised to zero on both axes.
        QTest::newRow("held inside the left and top edges")
            << QRect(-500, -300, 400, 300) << QSize(560, 480) << QPoint(0, 0);
        // The right and bottom limits are themselves negative here, 1280 - 1500 = -220 and 1024 -
        // 1100 = -76, so the left and top limits must win over them.
        QTest::newRow("larger than the screen: its corner on it")
            << QRect(0, 0, 400, 300) << QSize(1500, 1100) << QPoint(0, 0);
    }

    void secondaryWindowsOpenOverTheMainOneOnTheScreen() {
        QFETCH(QRect, over);
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        // The function works on plain rectangles, so a fixed 1280 x 1024 screen makes the results
        // independent of the display the test runs on.
        QCOMPARE(centredPosition(over, size, QRect(0, 0, 1280, 1024)), at);
    }
};

// Creates the QApplication that the widgets need. The moc output is included after it because the
// Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
