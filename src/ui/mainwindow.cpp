// Main window construction, start-up, layout on resize, the toolbar, Help and About.
#include "ui/mainwindow.h"

#include "charset/charset.h"
#include "codetext/drawingreader.h"
#include "codetext/encoder.h"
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
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace quarnasc {
namespace {

const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);

constexpr int SwatchTop = 0;
constexpr int SwatchLeft = 8;
constexpr int SwatchWidth = 38;
constexpr int SwatchHeight = 17;
// The picture is at least this big, and always big enough for 51 rows of 80 bold cells.
constexpr int DesignSurfaceWidth = 1000;
constexpr int DesignSurfaceHeight = 765;
constexpr int DesignScrollRows = 22;
constexpr int PboxLeft = 6;
constexpr int PboxTop = 2;

QColor switchColor(std::uint8_t flag) {
    return flag != 0 ? Red : White;
}

// The number at the end of a swatch's name: "Shape16" gives 16.
int trailingNumber(const QString& name) {
    int start = static_cast<int>(name.size());
    while (start > 0 && name.at(start - 1).isDigit()) {
        --start;
    }
    return name.mid(start).toInt();
}

QFont windowFont() {
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(12);
    return font;
}

QFont drawingFont() {
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(13);
    return font;
}

template <typename Widget> Widget* place(Widget* widget, const char* name, const QRect& geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

Tform1::Tform1(QWidget* parent) : QMainWindow(parent) {
    chooseOpenFile_ = [this](const QString& remembered) {
        return dialogFileName(OpenDialog1, "OpenDialog1", remembered, false);
    };
    chooseSaveFile_ = [this](const QString& remembered) {
        return dialogFileName(SaveDialog1, "SaveDialog1", remembered, true);
    };
    reportError_ = [this](const QString& message) {
        QMessageBox::critical(this, "QuarnAsc", message);
    };
    openFile_ = [](const QString& name) { return std::make_unique<QFile>(name); };
    writeLine_ = [](QSaveFile& file, const QByteArray& line, QString& error) {
        if (file.write(line) == line.size()) {
            return true;
        }
        error = file.errorString();
        return false;
    };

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
    editor_->setPasteCommand([this] { pastedata(); });
    connect(SpinButton1, &SpinButton::downClicked, this, &Tform1::SpinButton1DownClick);
    connect(SpinButton1, &SpinButton::upClicked, this, &Tform1::SpinButton1UpClick);
    connect(CheckBox1, &QCheckBox::toggled, this, &Tform1::CheckBox1Click);
}

Tform1::~Tform1() = default;

void Tform1::buildControls() {
    QWidget* client = centralWidget();

    for (int k = 0; k < SwatchCount; ++k) {
        auto* swatch = new Shape(client);
        swatch->setObjectName(QString("Shape%1").arg(k + 1));
        swatch->setGeometry(SwatchLeft + k * SwatchWidth, SwatchTop, SwatchWidth, SwatchHeight);
        swatch->setToolTip("Click for Forground, Right Click for Background");
        // The first swatch keeps the default fill, white.
        if (k > 0) {
            swatch->setBrushColor(toQColor(PaletteColors[static_cast<std::size_t>(k)]));
        }
        connect(swatch, &Shape::mousePressed, this, &Tform1::choosecolor);
        palette_[static_cast<std::size_t>(k)] = swatch;
    }

    Sample = place(new QLabel("Sample", client), "Sample", {8, 22, 48, 15});
    Sample->setAutoFillBackground(true);

    Shape17 = place(new Shape(client), "Shape17", {64, 20, 38, 17});
    Shape17->setToolTip("Set Bold On/Off");
    Label1 = place(new ClickLabel("BOL", client), "Label1", {71, 22, 24, 15});
    Label1->setToolTip("Set Bold On/Off");
    connect(Label1, &ClickLabel::clicked, this, &Tform1::boldclick);

    Shape18 = place(new Shape(client), "Shape18", {102, 20, 38, 17});
    Label2 = place(new ClickLabel("UND", client), "Label2", {109, 22, 24, 15});
    Label2->setToolTip("Set Underline On/Off");
    connect(Label2, &ClickLabel::clicked, this, &Tform1::undclick);

    Shape21 = place(new Shape(client), "Shape21", {140, 20, 38, 17});
    Shape21->setBrushColor(Red);
    Label5 = place(new ClickLabel("OVR", client), "Label5", {146, 22, 24, 15});
    Label5->setToolTip("Overwrite or Insert Status");
    connect(Label5, &ClickLabel::clicked, this, &Tform1::Label5Click);

    Shape19 = place(new Shape(client), "Shape19", {184, 20, 39, 17});
    Shape19->setToolTip("Foreground Color");
    Shape19->setBrushColor(Qt::black);
    Shape20 = place(new Shape(client), "Shape20", {223, 20, 39, 17});
    Shape20->setToolTip("Background Color");

    Label3 = place(new QLabel("BOLD", client), "Label3", {272, 22, 37, 15});
    QFont boldFont = windowFont();
    boldFont.setBold(true);
    Label3->setFont(boldFont);
    Label3->hide();
    Label4 = place(new QLabel("UND", client), "Label4", {312, 22, 24, 15});
    QFont underlinedFont = windowFont();
    underlinedFont.setUnderline(true);
    Label4->setFont(underlinedFont);
    Label4->hide();

    maxedit = place(new QLineEdit("80", client), "maxedit", {344, 20, 25, 23});
    maxedit->setReadOnly(true);
    maxedit->setToolTip("Maximum Width of Drawing");
    SpinButton1 = place(new SpinButton(client), "SpinButton1", {368, 20, 15, 21});
    Label6 = place(new QLabel("Max Width", client), "Label6", {384, 24, 72, 15});

    CheckBox1 = place(new QCheckBox("Junk Filter", client), "CheckBox1", {520, 22, 105, 17});
    CheckBox1->setLayoutDirection(Qt::RightToLeft);
    CheckBox1->setChecked(true);
    CheckBox1->setFocusPolicy(Qt::ClickFocus);
    CheckBox1->setToolTip("Show all characters in the Extended Ascii List");

    pscrollbox = place(new QScrollArea(client), "pscrollbox", {0, 44, 587, 329});
    pscrollbox->setToolTip("Click to position.  Right Click to Select Text for Copy/paste");
    pscrollbox->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setObjectName("pscrollboxContent");
    content->setAutoFillBackground(true);
    QPalette white = content->palette();
    white.setColor(QPalette::Window, White);
    content->setPalette(white);
    pbox = place(new PaintBox(content), "pbox",
                 {PboxLeft, PboxTop, DesignSurfaceWidth, DesignSurfaceHeight});
    cutbox = place(new Shape(content), "cutbox", {64, 40, 25, 17});
    cutbox->setBrushColor(Qt::black);
    cutbox->setBrushStyle(Qt::DiagCrossPattern);
    cutbox->setToolTip("Click to remove this box");
    cutbox->hide();
    pscrollbox->setWidget(content);

    xascii = place(new QListWidget(client), "xascii", {595, 40, 33, 329});
    xascii->setFocusPolicy(Qt::ClickFocus);
    xascii->setUniformItemSizes(true);

    // The drawing image has no menu of its own: its right button marks the selection.
    popup1 = new QMenu(this);
    popup1->setObjectName("popup1");
}

void Tform1::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");

    QMenu* file = bar->addMenu("File");
    file->setObjectName("File1");
    file->menuAction()->setObjectName("File1Action");
    const auto item = [this](QWidget* menu, const QString& caption, const char* name,
                             void (Tform1::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    item(file, "&New", "New1", &Tform1::newclick);
    item(file, "&Open", "open1", &Tform1::open1Click);
    item(file, "&Save", "Save1", &Tform1::Save1Click);
    item(file, "E&xit", "Exit1", &Tform1::Exit1Click);

    QMenu* edit = bar->addMenu("&Edit");
    edit->setObjectName("Edit1");
    edit->menuAction()->setObjectName("Edit1Action");
    connect(edit, &QMenu::aboutToShow, this, &Tform1::Edit1Click);
    item(edit, "&Paste", "Paste1", &Tform1::pastedata);
    Copy1 = item(edit, "Copy", "Copy1", &Tform1::Copy1Click);

    // Help and About are commands of the menu bar itself, with no menu below them.
    item(bar, "&Help", "Help1", &Tform1::Help1Click);
    item(bar, "&About", "About1", &Tform1::About1Click);
}

void Tform1::FormCreate() {
    state_.maxWidth = MaxColumns;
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
    state_.cleargrid();

    fillExtendedList();

    state_.curCol = 1;
    state_.curRow = 0;
    state_.fgIndex = 1;
    state_.bgIndex = 0;
    state_.boldOn = 0;
    state_.underlineOn = 0;
    state_.overwriteOn = 1;

    scrollView_ = std::make_unique<ScrollBoxView>(*pscrollbox);
    renderer_ = std::make_unique<Renderer>(state_, *pbox, *scrollView_);
    editor_ = std::make_unique<Editor>(state_, *renderer_, *pbox);
    showSampleColors();
    renderer_->placecursor(1, 0);
}

// Outer width is taken as the client width: the frame is outside the program's reach here.
void Tform1::recordAnchors() {
    scrollBoxHeightMargin = DesignClientHeight - pscrollbox->height();
    scrollBoxWidthMargin = DesignClientWidth - (pscrollbox->x() + pscrollbox->width());
    listHeightMargin = DesignClientHeight - xascii->height();
    listLeftMargin = DesignClientWidth - xascii->x();
    checkBoxLeftMargin = DesignClientWidth - CheckBox1->x();
    paletteRatio =
        static_cast<double>(palette_[0]->width()) / static_cast<double>(DesignClientWidth);
}

void Tform1::FormResize() {
    const int outerWidth = centralWidget()->width();
    const int clientHeight = centralWidget()->height();

    pscrollbox->resize(std::max(0, outerWidth - scrollBoxWidthMargin),
                       std::max(0, clientHeight - scrollBoxHeightMargin));
    xascii->setGeometry(outerWidth - listLeftMargin, xascii->y(), xascii->width(),
                        std::max(0, clientHeight - listHeightMargin));
    CheckBox1->move(outerWidth - checkBoxLeftMargin, CheckBox1->y());

    const int swatchWidth = static_cast<int>(paletteRatio * outerWidth);
    palette_[0]->resize(swatchWidth, palette_[0]->height());
    for (std::size_t k = 1; k < palette_.size(); ++k) {
        const Shape* before = palette_[k - 1];
        palette_[k]->setGeometry(before->x() + before->width(), palette_[k]->y(), swatchWidth,
                                 palette_[k]->height());
    }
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
    const bool used = editor_->keydown(key);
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
    const HoverLabels labels = editor_->pboxMouseMove(position.x(), position.y());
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
    if (const auto byte = byteOf(item->text().at(0))) {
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
    if (const auto text = clipboard_.text()) {
        quarnasc::pastedata(state_, *renderer_, *text);
    }
}

QString Tform1::dialogFileName(QFileDialog*& dialog, const char* name, const QString& remembered,
                               bool save) {
    if (dialog == nullptr) {
        dialog = new QFileDialog(this);
        dialog->setObjectName(name);
        dialog->setFileMode(QFileDialog::AnyFile);
        // Qt reads a filter's patterns from its last parentheses; "*" is every file.
        if (save) {
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            dialog->setDefaultSuffix("txt");
            dialog->setNameFilters({"Text files (*.txt)", "All Files (*.*) (*)"});
        } else {
            dialog->setNameFilters({"Text Files (.txt) (*.txt)", "All files (*.*) (*)"});
        }
    }
    dialog->selectFile(remembered);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return {};
    }
    return dialog->selectedFiles().constFirst();
}

void Tform1::resetWidth() {
    selection_.shown = false;
    cutbox->hide();
    state_.maxWidth = MaxColumns;
    maxedit->setText(QString::number(state_.maxWidth));
}

void Tform1::resetState() {
    state_.curCol = 1;
    state_.curRow = 0;
    state_.fgIndex = 1;
    state_.bgIndex = 0;
    showSampleColors();
    Shape19->setBrushColor(toQColor(state_.colors[state_.fgIndex]));
    Shape20->setBrushColor(toQColor(state_.colors[state_.bgIndex]));
    renderer_->placecursor(1, 0);
}

void Tform1::newclick() {
    resetWidth();
    state_.cleargrid();
    pbox->clear();
    resetState();
}

void Tform1::open1Click() {
    resetWidth();
    rememberedFileName_.clear();
    rememberedFileName_ = chooseOpenFile_(rememberedFileName_);
    if (rememberedFileName_.isEmpty()) {
        return;
    }
    const std::unique_ptr<QIODevice> file = openFile_(rememberedFileName_);
    // A file that cannot be opened is passed over: the drawing keeps its cells.
    if (file->open(QIODevice::ReadOnly)) {
        pbox->clear();
        state_.cleargrid();
        renderer_->placecursor(1, 0);
        const CellLaid paint = [this](int col, int row) { renderer_->repaint(col, row); };
        DrawingReader reader(state_.Grid, state_.maxWidth, 0, 1, &paint);
        QByteArray chunk(64 * 1024, '\0');
        for (;;) {
            const qint64 got = file->read(chunk.data(), chunk.size());
            if (got < 0) {
                reportError_(QString("%1: %2").arg(rememberedFileName_, file->errorString()));
                return;
            }
            if (got == 0 || !reader.feed(std::string_view(chunk.constData(), got))) {
                break;
            }
        }
        reader.finish();
    }
    resetState();
}

void Tform1::Save1Click() {
    const QString name = chooseSaveFile_(rememberedFileName_);
    if (name.isEmpty()) {
        return;
    }
    rememberedFileName_ = name;
    // The file that was there stays untouched until the new one is complete.
    QSaveFile file(name);
    QString error;
    bool written = file.open(QIODevice::WriteOnly);
    if (!written) {
        error = file.errorString();
    }
    if (written) {
        written = writeDrawingLines(state_.Grid, state_.maxWidth, [&](std::string_view line) {
            return writeLine_(file, QByteArray(line.data(), static_cast<qsizetype>(line.size())),
                              error);
        });
    }
    if (written && !file.commit()) {
        written = false;
        error = file.errorString();
    }
    if (!written) {
        file.cancelWriting();
        reportError_(QString("%1: %2").arg(name, error));
    }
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
