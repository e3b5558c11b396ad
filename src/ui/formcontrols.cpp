// The main window's controls and menu: every widget with its design name, place, caption and
// hint, and every menu item wired to its handler.
#include "ui/mainwindow.h"
#include "ui/toolcontrols.h"

#include "picture/drawingpicture.h"
#include "ui/clicklabel.h"
#include "ui/colors.h"
#include "ui/extendedcolours.h"
#include "ui/paintbox.h"
#include "ui/shape.h"
#include "ui/spinbutton.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>

namespace quarnasc {
namespace {

constexpr int SwatchTop = 0;
constexpr int SwatchLeft = 8;
// Sixteen palette swatches and the Default one fill the row.
constexpr int SwatchWidth = 36;
constexpr int SwatchHeight = 17;

template <typename Widget> Widget* place(Widget* widget, const char* name, const QRect& geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

void Tform1::buildControls() {
    QWidget* client = centralWidget();

    for (int k = 0; k < SwatchCount; ++k) {
        auto* swatch = new Shape(client);
        swatch->setObjectName(QString("Shape%1").arg(k + 1));
        swatch->setGeometry(SwatchLeft + k * SwatchWidth, SwatchTop, SwatchWidth, SwatchHeight);
        // Its colour's number (as IRC text writes it) and name, then what a click does.
        swatch->setToolTip(colourLabel(static_cast<std::uint8_t>(k)) +
                           ": Click for Forground, Right Click for Background");
        connect(swatch, &Shape::mousePressed, this, &Tform1::choosecolor);
        palette_[static_cast<std::size_t>(k)] = swatch;
    }
    // The client's own colours, which show as the theme does.
    ShapeDefault = new Shape(client);
    ShapeDefault->setObjectName("ShapeDefault");
    ShapeDefault->setGeometry(SwatchLeft + SwatchCount * SwatchWidth, SwatchTop, SwatchWidth,
                              SwatchHeight);
    ShapeDefault->setToolTip(
        "Default (99): the IRC client's own colours, which depend on its theme. "
        "Click for Forground, Right Click for Background");
    ShapeDefault->setFont(windowFont());
    connect(ShapeDefault, &Shape::mousePressed, this, &Tform1::choosecolor);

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
    Shape21->setBrushColor(SwitchOn);
    Label5 = place(new ClickLabel("OVR", client), "Label5", {146, 22, 24, 15});
    Label5->setToolTip("Overwrite or Insert Status");
    connect(Label5, &ClickLabel::clicked, this, &Tform1::Label5Click);

    Shape19 = place(new Shape(client), "Shape19", {184, 20, 39, 17});
    Shape19->setToolTip("Foreground Color. Click for the colours 16-98 (Ctrl+K)");
    Shape19->setBrushColor(Qt::black);
    Shape20 = place(new Shape(client), "Shape20", {223, 20, 39, 17});
    Shape20->setToolTip("Background Color. Click for the colours 16-98 (Ctrl+K)");
    extendedColours_ = new ExtendedColours(this);
    connect(extendedColours_, &ExtendedColours::chosen, this, &Tform1::chooseColourNumber);
    for (Shape* current : {Shape19, Shape20}) {
        connect(current, &Shape::mousePressed, this, &Tform1::ExtendedColours1Click);
    }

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

    // Wide enough for four digits: the width goes up to 1000.
    maxedit = place(new QLineEdit("80", client), "maxedit", {344, 20, 33, 23});
    maxedit->setReadOnly(true);
    maxedit->setToolTip("Maximum Width of Drawing");
    SpinButton1 = place(new SpinButton(client), "SpinButton1", {377, 20, 15, 21});
    Label6 = place(new QLabel("Max Width", client), "Label6", {392, 24, 64, 15});

    CheckBox1 = place(new QCheckBox("Junk Filter", client), "CheckBox1", {520, 22, 105, 17});
    CheckBox1->setLayoutDirection(Qt::RightToLeft);
    CheckBox1->setChecked(true);
    CheckBox1->setFocusPolicy(Qt::ClickFocus);
    CheckBox1->setToolTip("Show all characters in the Extended Ascii List");

    pscrollbox = place(new QScrollArea(client), "pscrollbox", {0, 44, 540, 329});
    pscrollbox->setToolTip("Click to position.  Right Click to Select Text for Copy/paste");
    pscrollbox->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setObjectName("pscrollboxContent");
    content->setAutoFillBackground(true);
    QPalette white = content->palette();
    white.setColor(QPalette::Window, Qt::white);
    content->setPalette(white);
    pbox = place(new PaintBox(content), "pbox",
                 {PboxLeft, PboxTop, DesignSurfaceWidth, DesignSurfaceHeight});
    cutbox = place(new Shape(content), "cutbox", {64, 40, 25, 17});
    cutbox->setSelectionLook(true);
    cutbox->setToolTip("Click to remove this box");
    cutbox->hide();
    pscrollbox->setWidget(content);

    // The characters in a grid, four to a row, with the ones chosen lately in a row above it.
    xasciiRecent = place(new QListWidget(client), "xasciiRecent", {548, 40, 80, 24});
    xasciiRecent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    xasciiRecent->setToolTip("Characters chosen lately");
    xascii = place(new QListWidget(client), "xascii", {548, 64, 80, 305});
    xascii->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QListWidget* list : {xascii, xasciiRecent}) {
        setUpCharacterGrid(list);
    }

    // The drawing's context menu (its right button marks the selection box).
    popup1 = new QMenu(this);
    popup1->setObjectName("popup1");
}

void Tform1::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");

    // "&File": Alt+F opens it instead of typing an F into the drawing.
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("File1");
    file->menuAction()->setObjectName("File1Action");
    // Each standard key gives its first binding only: the others (Shift+Insert, Ctrl+Insert)
    // are keys of the drawing.
    const auto item = [this](QWidget* menu, const QString& caption, const char* name,
                             void (Tform1::*handler)(), const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    item(file, "&New", "New1", &Tform1::newclick, QKeySequence(QKeySequence::New));
    item(file, "&Open", "open1", &Tform1::open1Click, QKeySequence(QKeySequence::Open));
    item(file, "&Save", "Save1", &Tform1::Save1Click, QKeySequence(QKeySequence::Save));
    item(file, "Save &As...", "SaveAs1", &Tform1::SaveAs1Click,
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QMenu* encoding = file->addMenu("&Encoding");
    encoding->setObjectName("Encoding1");
    auto* encodings = new QActionGroup(this);
    const auto encodingItem = [&](const QString& caption, const char* name, EncodingChoice choice) {
        QAction* action = encoding->addAction(caption);
        action->setObjectName(name);
        action->setCheckable(true);
        encodings->addAction(action);
        connect(action, &QAction::triggered, this, [this, choice] { setEncodingChoice(choice); });
        encodingActions_[static_cast<std::size_t>(choice)] = action;
    };
    encodingItem("&Automatic", "EncodingAutomatic1", EncodingChoice::Automatic);
    encodingItem("&UTF-8", "EncodingUtf81", EncodingChoice::Utf8);
    encodingItem("&Windows-1252", "EncodingWindows12521", EncodingChoice::Windows1252);
    encoding->setToolTipsVisible(true);
    encoding->menuAction()->setToolTip("Automatic saves Windows-1252 while every character "
                                       "fits it, else UTF-8");
    file->addSeparator();
    item(file, "Save for &IRC...", "SaveForIrc1", &Tform1::SaveForIrc1Click);
    item(file, "Send &to IRC...", "SendToIrc1", &Tform1::SendToIrc1Click);
    item(file, "Export &PNG...", "ExportPng1", &Tform1::ExportPng1Click);
    item(file, "I&mport ANSI...", "ImportAnsi1", &Tform1::ImportAnsi1Click);
    IrcExplicit1 = file->addAction("IRC: Paint &Default Colours");
    IrcExplicit1->setObjectName("IrcExplicit1");
    IrcExplicit1->setCheckable(true);
    IrcExplicit1->setChecked(true);
    IrcExplicit1->setToolTip("Write the client's default colours as the current theme shows them "
                             "and start every line with both colours, so that the art looks the "
                             "same on dark and light client themes");
    IrcBasicColours1 = file->addAction("IRC: &Limit to 16 Colours");
    IrcBasicColours1->setObjectName("IrcBasicColours1");
    IrcBasicColours1->setCheckable(true);
    IrcBasicColours1->setToolTip("Write the colours 16-98 as the nearest of the 16 that every "
                                 "client shows (for HexChat and older clients); the drawing "
                                 "and its own file keep them");
    file->addSeparator();
    item(file, "E&xit", "Exit1", &Tform1::Exit1Click, QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = bar->addMenu("&Edit");
    edit->setObjectName("Edit1");
    edit->menuAction()->setObjectName("Edit1Action");
    connect(edit, &QMenu::aboutToShow, this, &Tform1::Edit1Click);
    Undo1 = item(edit, "&Undo", "Undo1", &Tform1::Undo1Click, QKeySequence(QKeySequence::Undo));
    Undo1->setEnabled(false);
    Redo1 = item(edit, "&Redo", "Redo1", &Tform1::Redo1Click);
    Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    Redo1->setEnabled(false);
    item(edit, "History &Memory...", "HistoryMemory1", &Tform1::HistoryMemory1Click);
    edit->addSeparator();
    item(edit, "&Paste", "Paste1", &Tform1::pastedata, QKeySequence(Qt::CTRL | Qt::Key_V));
    QAction* cut =
        item(edit, "Cu&t", "Cut1", &Tform1::Cut1Click, QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy1 = item(edit, "Copy", "Copy1", &Tform1::Copy1Click, QKeySequence(Qt::CTRL | Qt::Key_C));
    item(edit, "Paste &Block", "PasteBlock1", &Tform1::PasteBlock1Click,
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    item(edit, "Paste as &New Drawing", "PasteNew1", &Tform1::PasteNew1Click,
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    item(edit, "Select &All", "SelectAll1", &Tform1::SelectAll1Click,
         QKeySequence(Qt::CTRL | Qt::Key_A));
    edit->addSeparator();
    item(edit, "Fa&vourite Characters...", "Favourites1", &Tform1::Favourites1Click);
    edit->addSeparator();
    QAction* copyPng = item(edit, "Copy as PN&G", "CopyAsPng1", &Tform1::CopyAsPng1Click);
    QAction* flipAcross =
        item(edit, "Flip &Horizontal", "FlipHorizontal1", &Tform1::FlipHorizontal1Click);
    QAction* flipDown = item(edit, "Flip &Vertical", "FlipVertical1", &Tform1::FlipVertical1Click);
    QAction* rotate = item(edit, "R&otate 180\u00B0", "Rotate1801", &Tform1::Rotate1801Click);
    QAction* recolour = item(edit, "Re&colour...", "Recolour1", &Tform1::Recolour1Click);
    QAction* fill = item(edit, "F&ill Selection", "FillSelection1", &Tform1::FillSelection1Click);
    selectionActions_ = {cut, Copy1, copyPng, flipAcross, flipDown, rotate, recolour, fill};

    QMenu* canvas = bar->addMenu("&Canvas");
    canvas->setObjectName("Canvas1");
    canvas->menuAction()->setObjectName("Canvas1Action");
    item(canvas, "&Size...", "CanvasSize1", &Tform1::CanvasSize1Click);
    canvas->addSeparator();
    item(canvas, "Insert &Row", "InsertRow1", &Tform1::InsertRow1Click);
    item(canvas, "&Delete Row", "DeleteRow1", &Tform1::DeleteRow1Click);
    item(canvas, "Insert &Column", "InsertColumn1", &Tform1::InsertColumn1Click);
    item(canvas, "D&elete Column", "DeleteColumn1", &Tform1::DeleteColumn1Click);
    canvas->addSeparator();
    CropToSelection1 =
        item(canvas, "Crop to Se&lection", "CropToSelection1", &Tform1::CropToSelection1Click);
    selectionActions_.push_back(CropToSelection1);
    for (QAction* action : selectionActions_) {
        action->setEnabled(false); // until something is selected
    }
    item(canvas, "&Trim Blank Margins", "TrimMargins1", &Tform1::TrimMargins1Click);

    QMenu* toolsMenu = bar->addMenu("&Tools");
    toolsMenu->setObjectName("Tools1");
    toolsMenu->menuAction()->setObjectName("Tools1Action");
    tools_ = new ToolControls(this, toolsMenu, state_, [this] {
        return CellPoint{state_.curCol, state_.curRow};
    });
    connect(tools_, &ToolControls::changed, this, &Tform1::showTool);
    tools_->showBrushCharacter(state_.brushChar);

    QMenu* view = bar->addMenu("&View");
    view->setObjectName("View1");
    view->menuAction()->setObjectName("View1Action");
    QAction* zoomIn = item(view, "Zoom &In", "ZoomIn1", &Tform1::zoomIn);
    zoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    item(view, "Zoom &Out", "ZoomOut1", &Tform1::zoomOut, QKeySequence(Qt::CTRL | Qt::Key_Minus));
    item(view, "&Actual Size", "ActualSize1", &Tform1::actualSize,
         QKeySequence(Qt::CTRL | Qt::Key_0));
    item(view, "&Fit to Window", "FitToWindow1", &Tform1::fitToWindow,
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J));
    view->addSeparator();
    item(view, "&Extended Colours...", "ExtendedColours1", &Tform1::ExtendedColours1Click,
         QKeySequence(Qt::CTRL | Qt::Key_K));
    QMenu* theme = view->addMenu("Client &Theme");
    theme->setObjectName("ClientTheme1");
    auto* themes = new QActionGroup(theme);
    const auto themeItem = [&](const char* text, const char* name, ClientTheme value) {
        QAction* action = theme->addAction(text);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setChecked(value == state_.theme);
        action->setToolTip("How the client's default colours show");
        themes->addAction(action);
        connect(action, &QAction::triggered, this, [this, value] { setTheme(value); });
        return action;
    };
    ThemeLight1 = themeItem("&Light", "ThemeLight1", ClientTheme::Light);
    ThemeDark1 = themeItem("&Dark", "ThemeDark1", ClientTheme::Dark);
    QMenu* palette = view->addMenu("&Palette");
    palette->setObjectName("Palette1");
    auto* palettes = new QActionGroup(palette);
    const auto paletteItem = [&](const char* text, const char* name, PaletteChoice value,
                                 const char* tip) {
        QAction* action = palette->addAction(text);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setChecked(value == palette_choice_);
        action->setToolTip(tip);
        palettes->addAction(action);
        connect(action, &QAction::triggered, this, [this, value] { setPalette(value); });
        return action;
    };
    palette->setToolTipsVisible(true);
    PaletteClassic1 = paletteItem("&Classic", "PaletteClassic1", PaletteChoice::Classic,
                                  "The editor's own sixteen colours");
    PaletteIrc1 = paletteItem("&IRC Clients", "PaletteIrc1", PaletteChoice::IrcClients,
                              "The sixteen colours as IRC clients show them");

    // Help and About are commands of the menu bar itself, with no menu below them.
    item(bar, "&Help", "Help1", &Tform1::Help1Click);
    item(bar, "&About", "About1", &Tform1::About1Click);
}

} // namespace quarnasc
