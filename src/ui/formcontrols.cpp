// The main window's controls: every widget with its design name, place, caption and hint; the
// menu bar comes from its table (mainmenu.cpp).
#include "tools/registry.h"
#include "ui/formdesign.h"
#include "ui/mainwindow.h"
#include "ui/numberfield.h"
#include "ui/recentfiles.h"
#include "ui/toolcontrols.h"
#include "ui/windowselection.h"

#include "picture/drawingpicture.h"
#include "ui/characterlists.h"
#include "ui/colourbar.h"
#include "ui/letteringcontrols.h"
#include "ui/referenceimage.h"
#include "ui/paintbox.h"
#include "ui/shape.h"
#include "ui/spinbutton.h"
#include "ui/toolhost.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>

namespace quarnasc {

// Builds the window's widgets from the outside in and connects their signals to the window's
// methods. The order matters: the picture and its selection box go into one content widget that
// the scroll box then takes over, the menu bar is built before menus are looked up by name, and
// the tool controls exist before their actions are gathered. The tool host may not exist yet while
// this runs, so the callbacks that need it test for it each time they are called.
void Tform1::buildControls() {
    QWidget* client = centralWidget();

    colourBar_ = std::make_unique<ColourBar>(*this, client);

    // Wide enough for four digits: the width goes up to 1000.
    maxedit = place(new QLineEdit("80", client), "maxedit", {344, 20, 33, 23});
    maxedit->setToolTip(tr("Maximum Width of Drawing"));
    maxedit->setAccessibleName(tr("Maximum width of the drawing"));
    // The validator still lets the field stand empty while a number is being typed, so whoever
    // reads the text must allow for that.
    maxedit->setValidator(new QIntValidator(1, MaxWidth, maxedit));
    auto* SpinButton1 = place(new SpinButton(client), "SpinButton1", {377, 20, 15, 21});
    connect(SpinButton1, &SpinButton::downClicked, this, &Tform1::SpinButton1DownClick);
    connect(SpinButton1, &SpinButton::upClicked, this, &Tform1::SpinButton1UpClick);
    place(new QLabel(tr("Max Width"), client), "Label6", {392, 24, 64, 15});

    characters_ = new CharacterLists(*this, client);

    // Its size is the design's: FormResize keeps its distances to the client's edges.
    pscrollbox = place(new QScrollArea(client), "pscrollbox", {0, 44, 540, 329});
    pscrollbox->setToolTip(tr("Click to position.  Right Click to Select Text for Copy/paste"));
    // A scroll area with the focus would take the arrow keys for scrolling; they have to reach the
    // drawing.
    pscrollbox->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setObjectName("pscrollboxContent");
    content->setAutoFillBackground(true);
    QPalette white = content->palette();
    // The white shows where the picture does not cover the content, such as the 6 pixels to its
    // left and the 2 above it.
    white.setColor(QPalette::Window, Qt::white);
    content->setPalette(white);
    pbox = place(new PaintBox(content), "pbox",
                 {PboxLeft, PboxTop, DesignSurfaceWidth, DesignSurfaceHeight});
    pbox->setAccessibleName(tr("Drawing"));
    pbox->setAccessibleDescription(tr("The drawing's cells: type to write at the cursor, arrows "
                                      "move it; the mouse paints with the chosen tool"));
    new NumberFieldKeys(
        maxedit, pbox, [this] { maxeditDone(); }, [this] { showWidth(); });
    // A sibling made after pbox, so it lies above the picture and scrolls with it. The place given
    // here is only a start: showSelection works it out from the marked cells, the zoom and pbox's
    // position.
    auto* cutbox = place(new Shape(content), "cutbox", {64, 40, 25, 17});
    cutbox->setSelectionLook(true);
    cutbox->setToolTip(tr("Click to remove this box"));
    // Without this the box would appear together with its parent, before anything is selected.
    cutbox->hide();
    connect(cutbox, &Shape::mousePressed, this, &Tform1::cutboxMouseDown);
    selection_ = std::make_unique<WindowSelection>(*this, cutbox);
    // The scroll box owns the content from here on. The content has no layout, so setZoom and
    // fitViewToChange resize it by hand whenever the picture's size changes.
    pscrollbox->setWidget(content);

    menu_.build(*this, *menuBar());
    new RecentFiles(*this, *menu_.menu("OpenRecent1"));
    connect(menu_.menu("Edit1"), &QMenu::aboutToShow, this, &Tform1::Edit1Click);
    tools_ = new ToolControls(this, menu_.menu("Tools1"), state_, [this] {
        // Read at each call, so the tools get the cursor's cell of that moment.
        return CellPoint{state_.curCol, state_.curRow};
    });
    reference_ = new ReferenceImage(this, *pbox, state_);
    lettering_ = new LetteringControls(this, [this] {
        const std::u32string text = toolHost_ ? toolHost_->active().heldText() : U"";
        // The length is passed because fromUcs4 would otherwise read on to a terminating zero.
        return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
    });
    // showTool uses both tools_ and lettering_, so neither signal is connected to it until both
    // exist.
    connect(lettering_, &LetteringControls::changed, this, &Tform1::showTool);
    QAction* textFont = menu_.menu("Tools1")->addAction(tr("Text Font..."));
    textFont->setObjectName("TextFont1");
    textFont->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    textFont->setToolTip(tr("Choose the Text tool's font among all there are"));
    connect(textFont, &QAction::triggered, lettering_, &LetteringControls::chooseFont);
    connect(tools_, &ToolControls::changed, this, &Tform1::showTool);
    // A command chosen from a menu acts on the drawing with the Text tool's lettering written.
    for (QAction* top : menuBar()->actions()) {
        // Entries of the bar without a menu are skipped; a menu added to the bar after this loop
        // would need its own connection.
        if (top->menu() != nullptr) {
            connect(top->menu(), &QMenu::aboutToShow, this, [this] {
                if (toolHost_) {
                    toolHost_->commitTool();
                }
            });
        }
    }
    tools_->showBrushCharacter(state_.brushChar);
    tools_->returnFocusTo(pbox);
    QList<QAction*> toolActions;
    for (const ToolEntry& tool : toolRegistry()) {
        // These are the tool controls' own actions, not copies, so a tool's checked or enabled
        // state is the same in both places.
        toolActions.push_back(tools_->action(tool.id));
    }
    menu_.buildDrawingMenu(*this, toolActions);
}

} // namespace quarnasc
