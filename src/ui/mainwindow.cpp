// The main window's start-up and its handlers: each translates a Qt event and calls the core,
// then paints what the core's change record says.
#include "ui/mainwindow.h"

#include "document/document.h"
#include "model/windows1252.h"
#include "ui/aboutbox.h"
#include "ui/clicklabel.h"
#include "ui/colors.h"
#include "ui/helpviewer.h"
#include "ui/keys.h"
#include "ui/paintbox.h"
#include "ui/programicon.h"
#include "ui/shape.h"
#include "ui/spinbutton.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace quarnasc {
namespace {

QColor switchColor(std::uint8_t flag) {
    return flag != 0 ? SwitchOn : SwitchOff;
}

// The number at the end of a swatch's name: "Shape16" gives 16.
int trailingNumber(const QString& name) {
    int start = static_cast<int>(name.size());
    while (start > 0 && name.at(start - 1).isDigit()) {
        --start;
    }
    return name.mid(start).toInt();
}

} // namespace

Tform1::Tform1(QWidget* parent) : QMainWindow(parent), files_(this) {
    setObjectName("form1");
    setWindowTitle("Quarn Ascii Art Editor Version 1.10a");
    setWindowIcon(programPicture());

    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFont(windowFont());
    setCentralWidget(client);

    buildControls();
    buildMenu();
    resize(DesignClientWidth, DesignClientHeight + menuBar()->sizeHint().height());

    FormCreate();
    AboutBox = new TAboutBox(this);
    client->installEventFilter(this);
    for (QWidget* control : {static_cast<QWidget*>(xascii), static_cast<QWidget*>(CheckBox1),
                             static_cast<QWidget*>(maxedit)}) {
        control->installEventFilter(this);
    }
    xascii->viewport()->installEventFilter(this);
    connect(pbox, &PaintBox::mousePressed, this, &Tform1::placechar);
    connect(pbox, &PaintBox::mouseMoved, this, &Tform1::pboxMouseMove);
    connect(pbox, &PaintBox::mouseReleased, this, &Tform1::pboxMouseUp);
    connect(cutbox, &Shape::mousePressed, this, &Tform1::cutboxMouseDown);
    editor_->setPasteCommand([this] { return pasteFromClipboard(); });
    connect(SpinButton1, &SpinButton::downClicked, this, &Tform1::SpinButton1DownClick);
    connect(SpinButton1, &SpinButton::upClicked, this, &Tform1::SpinButton1UpClick);
    connect(CheckBox1, &QCheckBox::toggled, this, &Tform1::CheckBox1Click);
}

Tform1::~Tform1() = default;

// The editor state starts as a new drawing; only the measured metrics are set here.
void Tform1::FormCreate() {
    helpFile_ = QDir(QCoreApplication::applicationDirPath()).filePath("vorle.hlp");
    recordAnchors();

    // Measured, never assumed: bold first, which leaves the normal style in use.
    QFont font = drawingFont();
    font.setBold(true);
    state_.boldCharWidth = QFontMetrics(font).averageCharWidth();
    font.setBold(false);
    const QFontMetrics normal(font);
    state_.lineHeight = normal.height();
    state_.charWidth = normal.averageCharWidth();
    pbox->createSurface(QSize(std::max(DesignSurfaceWidth, MaxColumns * state_.boldCharWidth),
                              std::max(DesignSurfaceHeight, RowCount * state_.lineHeight)),
                        font);

    pscrollbox->verticalScrollBar()->setSingleStep(state_.lineHeight);
    pscrollbox->resize(pscrollbox->width(), DesignScrollRows * state_.lineHeight);
    pbox->resize(state_.boldCharWidth * state_.maxWidth, pbox->image().height());
    pscrollbox->widget()->resize(PboxLeft + pbox->width(), PboxTop + pbox->height());

    pbox->setFontColor(Rgb{0, 0, 0});
    pbox->setBrushColor(Rgb{255, 255, 255});
    setcolors();

    fillExtendedList();

    scrollView_ = std::make_unique<ScrollBoxView>(*pscrollbox);
    renderer_ = std::make_unique<Renderer>(state_, *pbox, *scrollView_);
    editor_ = std::make_unique<Editor>(state_, *renderer_);
    showSampleColors();
    renderer_->placecursor(state_.curCol, state_.curRow);
}

void Tform1::setcolors() {
    for (std::size_t k = 0; k < palette_.size(); ++k) {
        state_.colors[k] = toRgb(palette_[k]->brushColor());
    }
}

void Tform1::choosecolor(Qt::MouseButton button) {
    const auto* swatch = qobject_cast<Shape*>(sender());
    if (swatch == nullptr) {
        return;
    }
    const auto index = static_cast<std::uint8_t>(trailingNumber(swatch->objectName()) - 1);
    if (button == Qt::LeftButton) {
        state_.fgIndex = index;
        Shape19->setBrushColor(swatch->brushColor());
    } else if (button == Qt::RightButton) {
        Shape20->setBrushColor(swatch->brushColor());
        state_.bgIndex = index;
    }
    showSampleColors();
}

void Tform1::showSampleColors() {
    QPalette colours = Sample->palette();
    colours.setColor(QPalette::Window, toQColor(state_.colors[state_.bgIndex]));
    colours.setColor(QPalette::WindowText, toQColor(state_.colors[state_.fgIndex]));
    Sample->setPalette(colours);
}

void Tform1::showSampleStyle() {
    QFont font = windowFont();
    font.setBold(state_.boldOn != 0);
    font.setUnderline(state_.underlineOn != 0);
    Sample->setFont(font);
}

void Tform1::boldclick() {
    state_.boldOn ^= 1;
    showSampleStyle();
    Shape17->setBrushColor(switchColor(state_.boldOn));
}

void Tform1::undclick() {
    state_.underlineOn ^= 1;
    showSampleStyle();
    Shape18->setBrushColor(switchColor(state_.underlineOn));
}

void Tform1::Label5Click() {
    editor_->toggleOverwrite();
    showOverwrite();
}

void Tform1::showOverwrite() {
    Shape21->setBrushColor(switchColor(state_.overwriteOn));
}

void Tform1::keypressed(std::uint8_t key) {
    editor_->keypressed(key);
}

bool Tform1::keydown(int key) {
    const bool used = editor_->keydown(key).has_value();
    if (key == InsertKey) {
        showOverwrite();
    }
    return used;
}

bool Tform1::handleKey(const QKeyEvent& event) {
    if (const auto key = virtualKeyOf(event); key && keydown(*key)) {
        return true;
    }
    if (const auto byte = typedByteOf(event)) {
        keypressed(*byte);
    }
    return false;
}

void Tform1::keyPressEvent(QKeyEvent* event) {
    handleKey(*event);
    event->accept();
}

void Tform1::placechar(Qt::MouseButton button, QPoint position) {
    const MouseButton which = button == Qt::LeftButton    ? MouseButton::Left
                              : button == Qt::RightButton ? MouseButton::Right
                                                          : MouseButton::Middle;
    editor_->placechar(which, position.x(), position.y());
}

void Tform1::pboxMouseMove(QPoint position) {
    const HoverLabels labels = editor_->hoverLabelsAt(position.x(), position.y());
    Label3->setVisible(labels.bold);
    Label4->setVisible(labels.underline);
}

void Tform1::SpinButton1DownClick() {
    editor_->narrow();
    maxedit->setText(QString::number(state_.maxWidth));
}

void Tform1::SpinButton1UpClick() {
    editor_->widen();
    maxedit->setText(QString::number(state_.maxWidth));
}

void Tform1::fillExtendedList() {
    xascii->clear();
    const auto add = [this](int byte) {
        auto* item = new QListWidgetItem(QString(characterOf(static_cast<std::uint8_t>(byte))));
        item->setSizeHint(QSize(xascii->width(), 15));
        xascii->addItem(item);
    };
    if (CheckBox1->isChecked()) {
        add(0x91);
        add(0x92);
        for (int byte = 0xA0; byte <= 0xFF; ++byte) {
            add(byte);
        }
    } else {
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            add(byte);
        }
    }
}

void Tform1::CheckBox1Click() {
    fillExtendedList();
}

void Tform1::xasciiclick(QPoint position) {
    QListWidgetItem* item = xascii->itemAt(position);
    if (item == nullptr) {
        item = xascii->item(xascii->count() - 1);
    }
    if (item == nullptr || item->text().isEmpty()) {
        return;
    }
    if (const auto byte = byteOf(item->text().at(0).unicode())) {
        keypressed(*byte);
    }
}

void Tform1::Help1Click() {
    if (helpViewer_ == nullptr) {
        helpViewer_ = new HelpViewer(this);
    }
    helpViewer_->showTopic(helpFile_, 1);
}

void Tform1::About1Click() {
    AboutBox->exec();
}

void Tform1::pboxMouseUp(Qt::MouseButton button, QPoint position) {
    if (button != Qt::RightButton) {
        return;
    }
    selection_ = selectionFromRelease(state_, selection_, position.x(), position.y());
    showSelection();
}

void Tform1::showSelection() {
    cutbox->setGeometry(pbox->x() + selection_.left, pbox->y() + selection_.top,
                        std::max(0, selection_.width), std::max(0, selection_.height));
    cutbox->setVisible(selection_.shown);
}

void Tform1::cutboxMouseDown() {
    selection_.shown = false;
    cutbox->hide();
}

void Tform1::Edit1Click() {
    Copy1->setEnabled(selection_.shown);
}

void Tform1::Copy1Click() {
    clipboard_.setText(copyText(state_, selection_));
}

void Tform1::pastedata() {
    pasteFromClipboard();
}

Change Tform1::pasteFromClipboard() {
    if (const auto text = clipboard_.text()) {
        return quarnasc::pastedata(state_, *renderer_, *text);
    }
    return Change{{},
                  {state_.curCol, state_.curRow},
                  {state_.curCol, state_.curRow},
                  state_.maxWidth,
                  state_.maxWidth};
}

void Tform1::resetWidth() {
    selection_.shown = false;
    cutbox->hide();
    state_.maxWidth = MaxColumns;
    maxedit->setText(QString::number(state_.maxWidth));
}

void Tform1::resetState() {
    state_.resetCursorAndColours();
    showSampleColors();
    Shape19->setBrushColor(toQColor(state_.colors[state_.fgIndex]));
    Shape20->setBrushColor(toQColor(state_.colors[state_.bgIndex]));
    renderer_->placecursor(state_.curCol, state_.curRow);
}

void Tform1::newclick() {
    resetWidth();
    renderer_->paint(newDrawing(state_));
    resetState();
}

void Tform1::open1Click() {
    resetWidth();
    Change change;
    switch (files_.open(state_, change)) {
    case FileCommands::OpenResult::Cancelled:
        return;
    case FileCommands::OpenResult::NotOpened:
        // A file that cannot be opened is passed over: the drawing keeps its cells.
        resetState();
        return;
    case FileCommands::OpenResult::ReadFailed:
        // The lines read before the failure stay; the colours are not reset.
        renderer_->paint(change);
        renderer_->placecursor(state_.curCol, state_.curRow);
        return;
    case FileCommands::OpenResult::Read:
        renderer_->paint(change);
        resetState();
        return;
    }
}

void Tform1::Save1Click() {
    files_.save(state_);
}

void Tform1::Exit1Click() {
    close();
}

bool Tform1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        FormResize();
    } else if (watched == xascii->viewport() && event->type() == QEvent::MouseButtonPress) {
        xasciiclick(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (event->type() == QEvent::KeyPress &&
               (watched == xascii || watched == CheckBox1 || watched == maxedit)) {
        // Every key acts on the drawing whichever control has the focus; a key that keydown
        // uses is withheld from the control, any other goes on to it, and no further.
        if (!handleKey(*static_cast<QKeyEvent*>(event))) {
            watched->event(event);
        }
        event->accept();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace quarnasc
