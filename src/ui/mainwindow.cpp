// The main window's start-up and its handlers: each translates a Qt event and calls the core,
// then paints what the core's change record says.
#include "ui/mainwindow.h"
#include "edit/editor.h"
#include "render/renderer.h"
#include "ui/drawingfacts.h"
#include "ui/drawingview.h"
#include "ui/formdesign.h"
#include "ui/toolcontrols.h"
#include "ui/windowcommands.h"
#include "ui/windowselection.h"

#include "model/gridwriter.h"
#include "model/unicode.h"
#include "model/windows1252.h"
#include "picture/drawingpicture.h"
#include "ui/aboutbox.h"
#include "ui/characterlists.h"
#include "ui/colors.h"
#include "ui/colourbar.h"
#include "ui/helpviewer.h"
#include "ui/keys.h"
#include "ui/paintbox.h"
#include "ui/placement.h"
#include "ui/programicon.h"
#include "ui/shape.h"
#include "ui/spinbutton.h"
#include "ui/statusline.h"
#include "ui/toolhost.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include <algorithm>

namespace quarnasc {
namespace {} // namespace

Tform1::Tform1(QWidget* parent)
    : QMainWindow(parent), files_(this), commands_(std::make_unique<WindowCommands>(*this)) {
    setObjectName("form1");
    setWindowIcon(programPicture());
    setAcceptDrops(true);

    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFont(windowFont());
    setCentralWidget(client);

    buildControls();
    statusLine_ = new StatusLine(*this, *statusBar(), state_);
    showTool();
    // Below this the toolbar's controls would overlap: "Junk Filter" runs into the width.
    client->setMinimumSize(MinClientWidth, MinClientHeight);
    // The design size, wide enough that the tool bar's switches and the status bar's readouts
    // all show at first (the design size stays the least).
    const int shownWidth = std::max({DesignClientWidth, tools_->toolBar()->sizeHint().width(),
                                     statusBar()->sizeHint().width()});
    resize(shownWidth, DesignClientHeight + menuBar()->sizeHint().height() +
                           tools_->toolBar()->sizeHint().height() +
                           statusBar()->sizeHint().height());

    FormCreate();
    client->installEventFilter(this);
    // The controls that take the keyboard hand the drawing's keys to it.
    for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (characters_->isControl(control)) {
            control->installEventFilter(this);
        }
    }
    pbox->installEventFilter(this);
    // The drawing takes the keyboard first, so that shortcuts act on it.
    pbox->setFocusPolicy(Qt::StrongFocus);
    // Tab: the drawing, the colour swatches (one step, arrows along them), the width field.
    colourBar_->takeKeys(pbox, maxedit);
    updateTitle();
    facts_ = std::make_unique<DrawingFacts>(state_, files_, *statusLine_, menu_, *pbox);
    view_->setZoom(Zoom::actualSize());
    facts_->followWhole();
    connect(pbox, &PaintBox::mousePressed, this, &Tform1::placechar);
    connect(pbox, &PaintBox::mouseMoved, this, &Tform1::pboxMouseMove);
    connect(pbox, &PaintBox::mouseReleased, this, &Tform1::pboxMouseUp);
}

Tform1::~Tform1() {
    // The document outlives nothing it tells: its followers are the window's.
    document_.followHistory({});
    document_.onRefusal({});
}

// The editor state starts as a new drawing; only the measured metrics are set here.
void Tform1::FormCreate() {
    helpFile_ = findHelpFile(QCoreApplication::applicationDirPath());

    view_ = std::make_unique<DrawingView>(*pscrollbox, *pbox, state_);
    connect(view_.get(), &DrawingView::zoomed, this, [this](Zoom zoom) {
        selection_->show();
        statusLine_->showZoom(zoom.text());
        if (facts_) {
            facts_->showRowLengths();
        }
    });

    setcolors();

    characters_->fill();

    editor_ = std::make_unique<Editor>(state_);
    toolHost_ = std::make_unique<WindowToolHost>(*this);
    followDocument();
    colourBar_->showCurrentColours(state_);
    view_->refresh(true);
    view_->renderer().placecursor(state_.curCol, state_.curRow);
}

void Tform1::setcolors() {
    // The swatches show the palette, which is data the drawing and pictures read.
    colourBar_->showPalette(state_.colors);
}

void Tform1::choosecolor(Qt::MouseButton button) {
    if (const auto* swatch = qobject_cast<Shape*>(sender())) {
        chooseColourNumber(colourBar_->colourOf(swatch), button);
    }
}

void Tform1::ExtendedColours1Click() {
    colourBar_->popUpExtendedColours();
}

void Tform1::stepColour(Qt::MouseButton which, int step) {
    const std::uint8_t now = which == Qt::LeftButton ? state_.fgIndex : state_.bgIndex;
    chooseColourNumber(steppedColour(now, step), which);
}

void Tform1::chooseColourNumber(std::uint8_t index, Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        state_.fgIndex = index;
    } else if (button == Qt::RightButton) {
        state_.bgIndex = index;
    }
    colourBar_->showCurrentColours(state_);
    document_.breakTyping();
    showTool(); // the tool's hint names the colours
}

void Tform1::boldclick() {
    document_.breakTyping();
    state_.boldOn ^= 1;
    colourBar_->showSwitches(state_);
}

void Tform1::undclick() {
    document_.breakTyping();
    state_.underlineOn ^= 1;
    colourBar_->showSwitches(state_);
}

void Tform1::Label5Click() {
    document_.breakTyping();
    editor_->toggleOverwrite();
    colourBar_->showSwitches(state_);
}

void Tform1::keypressed(char32_t key) {
    if (key == PasteKey) {
        // Ctrl+V is the Paste command however it comes.
        pastedata();
        return;
    }
    apply(
        tr("Typing"), [&] { return editor_->keypressed(key); },
        key != BackspaceKey && key != EnterKey);
}

bool Tform1::keydown(int key) {
    if (key == InsertKey) {
        const bool used = editor_->keydown(key).has_value();
        colourBar_->showSwitches(state_);
        return used;
    }
    bool used = false;
    apply(
        tr("Delete"),
        [&] {
            std::optional<Change> change = editor_->keydown(key);
            used = change.has_value();
            return used ? std::move(*change) : ChangeRecorder(state_).finish();
        },
        false, false);
    if (used) {
        view_->renderer().placecursor(state_.curCol, state_.curRow);
    }
    return used;
}

bool Tform1::handleKey(const QKeyEvent& event) {
    if (DrawingTool& tool = toolHost_->active(); tool.typing()) {
        // The Text tool takes typing and its editing keys; Escape takes its lettering back.
        if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier) {
            tool.cancel(*toolHost_);
            return true;
        }
        if (const auto key = toolKeyOf(event)) {
            tool.key(*toolHost_, *key);
            return true;
        }
    }
    if (toolHost_->active().busy()) {
        // While a gesture is under way Escape cancels it and other keys wait for its end.
        if (event.key() == Qt::Key_Escape) {
            toolHost_->active().cancel(*toolHost_);
        }
        return true;
    }
    if (selection_->key(event) || drawingMenuKey(event) || favouriteKey(event)) {
        return true;
    }
    if (event.modifiers() == Qt::ControlModifier &&
        (event.key() == Qt::Key_Home || event.key() == Qt::Key_End)) {
        document_.breakTyping();
        apply(tr("Move"), [&] {
            return event.key() == Qt::Key_Home ? editor_->cursorToDrawingStart()
                                               : editor_->cursorToDrawingEnd();
        });
        return true;
    }
    if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier) {
        if (!selection_->box().shown && state_.toolOptions.stamp) {
            // The stamp goes: the Brush paints with its plain tip again.
            state_.toolOptions.stamp.reset();
            showTool();
            return true;
        }
        cutboxMouseDown();
        return true;
    }
    if (const auto key = virtualKeyOf(event); key && keydown(*key)) {
        return true;
    }
    if (const auto character = typedCharacterOf(event)) {
        keypressed(*character);
    }
    return false;
}

void Tform1::keyPressEvent(QKeyEvent* event) {
    handleKey(*event);
    event->accept();
}

void Tform1::SpinButton1DownClick() {
    apply(
        tr("Width"), [this] { return editor_->narrow(); }, false, false);
    showWidth();
}

void Tform1::SpinButton1UpClick() {
    apply(
        tr("Width"), [this] { return editor_->widen(); }, false, false);
    showWidth();
}

void Tform1::maxeditDone() {
    bool number = false;
    const int width = maxedit->text().toInt(&number);
    if (number && width != state_.maxWidth) {
        apply(
            tr("Width"), [this, width] { return editor_->setWidth(width); }, false, false);
    }
    showWidth();
}

void Tform1::showWidth() {
    // Set only when it changed: setting the text moves the field's own cursor.
    const QString width = QString::number(state_.maxWidth);
    if (maxedit->text() != width) {
        maxedit->setText(width);
    }
    statusLine_->showRows(state_.rows());
}

void Tform1::Help1Click() {
    if (helpViewer_ == nullptr) {
        helpViewer_ = new HelpViewer(this);
    }
    centreOver(helpViewer_, this);
    helpViewer_->showTopic(helpFile_, 1);
}

void Tform1::About1Click() {
    // Made on first use: its icon and layout cost start-up time that most runs never need.
    if (AboutBox == nullptr) {
        AboutBox = new TAboutBox(this);
    }
    AboutBox->exec();
    focusDrawing();
}

// The width takes in every column of the grid again (80 for a drawing that was never wider), as
// a step of its own: hidden columns show again.
void Tform1::resetWidth() {
    selection_->hide();
    apply(
        tr("Width"),
        [this] { return editor_->setWidth(std::max(DefaultColumns, state_.Grid.columns())); },
        false, false);
    showWidth();
}

void Tform1::resetState() {
    state_.resetCursorAndColours();
    colourBar_->showCurrentColours(state_);
    view_->renderer().placecursor(state_.curCol, state_.curRow);
}

void Tform1::cutboxMouseDown() {
    selection_->hide();
}

void Tform1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    focusDrawing();
}

void Tform1::focusDrawing() {
    pbox->setFocus(Qt::OtherFocusReason);
}

bool Tform1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        FormResize();
    } else if (watched == pbox || characters_->isControl(watched)) {
        if (event->type() == QEvent::ShortcutOverride) {
            // The window's shortcuts win over the control's own editing keys, but not while a
            // tool's gesture is under way: the drawing then takes the key (Escape cancels).
            // While the Text tool takes typing it takes its keys too, and any other shortcut
            // acts with the lettering written first.
            DrawingTool& tool = toolHost_->active();
            const auto* key = static_cast<QKeyEvent*>(event);
            if (tool.busy()) {
                event->accept();
            } else if (tool.typing() && !isModifierKey(*key)) {
                if (toolKeyOf(*key) || key->key() == Qt::Key_Escape) {
                    event->accept();
                } else {
                    tool.commit(*toolHost_);
                }
            }
            return true;
        }
        if (watched == pbox && event->type() == QEvent::FocusOut) {
            // The keyboard went elsewhere (not to a menu's popup, not to another window): the
            // lettering being typed is written.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                toolHost_->commitTool();
            }
        }
        if (event->type() == QEvent::KeyPress) {
            // Every key acts on the drawing whichever control has the focus; a key that
            // keydown uses is withheld from the control, any other goes on to it, and no
            // further. Ctrl combinations belong to shortcuts and reach no control.
            auto* key = static_cast<QKeyEvent*>(event);
            if (!handleKey(*key) && !key->modifiers().testFlag(Qt::ControlModifier)) {
                watched->event(event);
            }
            event->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace quarnasc
