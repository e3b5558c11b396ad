// The main window's controls: every widget with its design name, place, caption and hint; the
// menu bar comes from its table (mainmenu.cpp).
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
    menu_.build(*this, *menuBar());
    connect(menu_.menu("Edit1"), &QMenu::aboutToShow, this, &Tform1::Edit1Click);
    tools_ = new ToolControls(this, menu_.menu("Tools1"), state_, [this] {
        return CellPoint{state_.curCol, state_.curRow};
    });
    connect(tools_, &ToolControls::changed, this, &Tform1::showTool);
    tools_->showBrushCharacter(state_.brushChar);
}

} // namespace quarnasc
