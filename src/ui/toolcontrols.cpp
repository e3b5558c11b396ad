// The tool bar and the Tools menu, made from the tools' registry; their icons are painted here
// from the steps each registration gives.
#include "ui/toolcontrols.h"

#include "tools/registry.h"
#include "ui/numberfield.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPolygonF>
#include <QSpinBox>
#include <QToolBar>

namespace quarnasc {
namespace {

// Builds the tool bar and the menu from one registry loop, then adds switches, the brush size
// field and the mirror actions. The action handlers write straight into the user state that was
// passed in and then emit changed(), so a listener can read the new tool and options at once.
// Actions shared by menu and bar keep both views in step, and the exclusive group leaves one tool
// ticked. The bar has to exist before any tool is added, because icons take their ink from its
// palette, and the size field before the size menu, which reads its range and value.
constexpr int IconSize = 20;

// A colour written RRGGBB.
QColor hexColour(const QString& text) {
    // The text is read as one base 16 number, and fromRgb makes the colour opaque: "ff8000"
    // becomes red 255, green 128, blue 0. Text that is not hexadecimal gives 0, which is black.
    return QColor::fromRgb(text.toUInt(nullptr, 16));
}

// A tool's icon, drawn in a 20 x 20 square from the steps its registration gives; its lines in
// ink, the text colour of the theme (dark on a light theme, light on a dark one).
QIcon toolIcon(const char* steps, const QColor& ink) {
    // Steps are separated by spaces and run in order, each a name, a colon and comma-separated
    // arguments: "pen:1.5 line:2,2,18,18" sets a thinner pen, then draws a diagonal. Pen, brush
    // and sharpness hold for the steps after them. A step with an unknown name or too few
    // arguments draws nothing and is passed over.
    QPixmap pixmap(IconSize, IconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(ink, 2);
    p.setPen(pen);
    for (const QString& step : QString(steps).split(' ', Qt::SkipEmptyParts)) {
        const QString what = step.section(':', 0, 0);
        const QStringList args = step.section(':', 1).split(',', Qt::SkipEmptyParts);
        std::vector<double> n;
        for (const QString& arg : args) {
            // Every argument gets a number, even a colour, where the result may be a meaningless
            // 0. This keeps n and args at the same length, so a position means the same argument
            // in both; colours are read from args instead.
            n.push_back(arg.toDouble());
        }
        const auto has = [&](std::size_t count) { return n.size() >= count; };
        if (what == "pen" && has(1)) {
            pen.setWidthF(n[0]);
            // The painter holds its own copy of the pen, so a change to the local pen shows only
            // after it is set again.
            p.setPen(pen);
        } else if (what == "dash") {
            pen.setStyle(Qt::DashLine);
            p.setPen(pen);
        } else if (what == "sharp") {
            p.setRenderHint(QPainter::Antialiasing, false);
        } else if (what == "nopen") {
            // Only the painter loses its pen; the local one keeps its ink, width and style, so a
            // later pen or dash step brings the lines back with them.
            p.setPen(Qt::NoPen);
        } else if (what == "brush" && !args.isEmpty()) {
            p.setBrush(hexColour(args[0]));
        } else if (what == "nobrush") {
            p.setBrush(Qt::NoBrush);
        } else if (what == "line" && has(4)) {
            p.drawLine(QPointF(n[0], n[1]), QPointF(n[2], n[3]));
        } else if (what == "rect" && has(4)) {
            p.drawRect(QRectF(n[0], n[1], n[2], n[3]));
        } else if (what == "fill" && has(4) && args.size() >= 5) {
            // The first four arguments are the rectangle and the fifth its colour. fillRect uses
            // neither pen nor brush, so this step looks the same whatever was set before.
            p.fillRect(QRectF(n[0], n[1], n[2], n[3]), hexColour(args[4]));
        } else if (what == "ellipse" && has(4)) {
            // The first two numbers are the centre and the last two the radii, unlike the corner
            // and size a rect step takes: "ellipse:10,10,6,4" covers x 4 to 16 and y 6 to 14.
            p.drawEllipse(QPointF(n[0], n[1]), n[2], n[3]);
        } else if (what == "poly" && has(4)) {
            QPolygonF polygon;
            // Numbers are taken in pairs, and an odd one at the end is dropped: seven numbers give
            // three points.
            for (std::size_t k = 0; k + 1 < n.size(); k += 2) {
                polygon << QPointF(n[k], n[k + 1]);
            }
            p.drawPolygon(polygon);
        }
    }
    return QIcon(pixmap);
}

} // namespace

namespace {

// Repaints the tools' icons when the tool bar's palette changes (a dark theme chosen).
class PaletteWatch : public QObject {
  public:
    // The watched widget is also the parent, so the watch is deleted with it and the caller need
    // not keep a pointer.
    PaletteWatch(QWidget* watched, std::function<void()> changed)
        : QObject(watched), changed_(std::move(changed)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) {
            changed_();
        }
        // False passes the event on, so the widget still handles its own palette change.
        return false;
    }

  private:
    std::function<void()> changed_;
};

} // namespace

// A tool's caption as the translation has it, with its mnemonic.
QString toolCaption(Tool tool) {
    return QCoreApplication::translate("Tool", toolEntry(tool).caption);
}

QString toolName(Tool tool) {
    // The mnemonic's ampersand is taken out because tool tips and other plain text would show it.
    return toolCaption(tool).remove('&');
}

ToolControls::ToolControls(QMainWindow* window, QMenu* menu, UserState& user,
                           std::function<CellPoint()> cursor)
    : QObject(window), user_(user), cursor_(std::move(cursor)) {
    bar_ = new QToolBar(tr("Tools"), window);
    bar_->setObjectName("ToolBar1");
    bar_->setMovable(false);
    bar_->setIconSize(QSize(IconSize, IconSize));
    bar_->setFocusPolicy(Qt::NoFocus);
    window->addToolBar(Qt::TopToolBarArea, bar_);
    menu->setToolTipsVisible(true);

    group_ = new QActionGroup(this);
    int number = 0;
    for (const ToolEntry& entry : toolRegistry()) {
        // The number goes up before the call, so the first registered tool gets 1 and thus Ctrl+1.
        // The registry's order therefore decides the shortcuts as well as the order of the
        // buttons.
        addTool(entry, ++number, menu);
    }
    // setChecked does not emit triggered, so this ticks the button without running setTool: the
    // user state is not written and changed() is not emitted.
    action(Tool::Run)->setChecked(true);
    // An icon is a pixmap with its ink already painted in, so it cannot follow the theme by
    // itself; each one is drawn again with the colour the palette has now.
    new PaletteWatch(bar_, [this] {
        for (const ToolEntry& entry : toolRegistry()) {
            action(entry.id)->setIcon(toolIcon(entry.icon, inkOfTheme()));
        }
    });

    bar_->addSeparator();
    menu->addSeparator();
    QMenu* masks = menu->addMenu(tr("&Masks"));
    masks->setObjectName("Masks1");
    masks->setToolTipsVisible(true);
    addSwitch(masks, tr("&Character\tChr"), "MaskCharacter1", tr("Tools write the character"),
              &options_.masks.character, true);
    addSwitch(masks, tr("&Foreground\tFg"), "MaskForeground1",
              tr("Tools write the foreground colour"), &options_.masks.foreground, true);
    addSwitch(masks, tr("&Background\tBg"), "MaskBackground1",
              tr("Tools write the background colour"), &options_.masks.background, true);
    addSwitch(masks, tr("&Attributes\tAtt"), "MaskAttributes1",
              tr("Tools write bold and underline"), &options_.masks.attributes, true);

    bar_->addSeparator();
    auto* sizeLabel = new QLabel(tr(" Size "), bar_);
    bar_->addWidget(sizeLabel);
    brushSize_ = new QSpinBox(bar_);
    brushSize_->setObjectName("BrushSize1");
    brushSize_->setRange(1, 9);
    brushSize_->setToolTip(tr("Size of the brush and the eraser, 1 to 9 cells"));
    brushSize_->setAccessibleName(tr("Brush size"));
    // The size changes once the field is left or Enter pressed, not at every digit.
    brushSize_->setKeyboardTracking(false);
    sizeLabel->setBuddy(brushSize_);
    bar_->addWidget(brushSize_);
    // Connected after the range is set, so building the field does not write the option. Later
    // changes from typing, the arrows or the size menu all arrive here, which makes this the one
    // place where the size is stored.
    connect(brushSize_, &QSpinBox::valueChanged, this, [this](int size) {
        options_.brushSize = size;
        emit changed();
    });
    addBrushSizes(menu);
    addSwitch(menu, tr("R&ound Brush\tRound"), "RoundBrush1",
              tr("A round brush (a square one when off)"), &options_.roundBrush, false);
    addSwitch(menu, tr("F&illed Shapes\tFilled"), "FilledShapes1",
              tr("Rectangles and ellipses are filled"), &options_.filledShapes, false);
    addSwitch(menu, tr("&Half Blocks\tHalf"), "HalfBlocks1",
              tr("Half blocks: draw at twice the rows with \u2580 and \u2584"),
              &options_.halfBlocks, false);
    addSwitch(menu, tr("Transparent Blan&ks\tClear"), "TransparentBlanks1",
              tr("Blank cells of a moved, pasted or stamped block leave the art under them"),
              &options_.transparentBlanks, false);
    addSwitch(menu, tr("Fill by Back&ground\tByBg"), "FillBackground1",
              tr("Fill takes the cells of the clicked background colour, whatever they show"),
              &options_.fillBackgroundOnly, false);

    bar_->addSeparator();
    menu->addSeparator();
    mirrorLeftRight_ = menu->addAction(tr("Mirror Left-Righ&t"));
    mirrorLeftRight_->setObjectName("MirrorLeftRight1");
    mirrorTopBottom_ = menu->addAction(tr("Mirror To&p-Bottom"));
    mirrorTopBottom_->setObjectName("MirrorTopBottom1");
    mirrorLeftRight_->setIconText("\u2194");
    mirrorTopBottom_->setIconText("\u2195");
    for (QAction* mirror : {mirrorLeftRight_, mirrorTopBottom_}) {
        mirror->setCheckable(true);
        mirror->setToolTip(mirror == mirrorLeftRight_ ? tr("Draw again mirrored left to right")
                                                      : tr("Draw again mirrored top to bottom"));
        bar_->addAction(mirror);
        // Both actions share one handler, which reads the two check marks together, so it does not
        // matter which of them sent the signal.
        connect(mirror, &QAction::toggled, this, &ToolControls::setMirror);
    }
    QAction* atCursor = menu->addAction(tr("Mirror Axes at C&ursor"));
    atCursor->setObjectName("MirrorAxesAtCursor1");
    atCursor->setToolTip(tr("The mirror's axes go through the cursor's cell"));
    connect(atCursor, &QAction::triggered, this, [this] {
        // The cursor's cell is read once, when the command is chosen; the axes stay there when the
        // cursor moves on.
        options_.mirrorAxis = cursor_();
        emit changed();
    });
    QAction* atCentre = menu->addAction(tr("Mirror Axes at Ce&ntre"));
    atCentre->setObjectName("MirrorAxesAtCentre1");
    atCentre->setToolTip(tr("The mirror's axes go through the drawing's centre"));
    connect(atCentre, &QAction::triggered, this, [this] {
        // No stored cell stands for the drawing's centre, so there is no position here to update
        // when the drawing changes size.
        options_.mirrorAxis.reset();
        emit changed();
    });

    bar_->addSeparator();
    brushCharacter_ = new QLabel(bar_);
    brushCharacter_->setObjectName("BrushCharacter1");
    brushCharacter_->setToolTip(
        tr("The character the tools paint with: choose one in the character "
           "list, or take one with the eyedropper"));
    brushCharacter_->setMinimumWidth(60);
    bar_->addWidget(brushCharacter_);
}

void ToolControls::returnFocusTo(QWidget* drawing) {
    // With keyboard tracking off, typed digits may not be the field's value yet. The first
    // callback makes them the value, which stores the size through valueChanged; the second
    // discards them.
    new NumberFieldKeys(
        brushSize_, drawing, [this] { brushSize_->interpretText(); },
        // Setting the value it has puts its text back.
        [this] { brushSize_->setValue(brushSize_->value()); });
}

// Tools > Brush Size: the sizes, and a step either way by Ctrl+] and Ctrl+[ (painting
// programs' keys, with Ctrl: a bracket alone is typed into the drawing).
void ToolControls::addBrushSizes(QMenu* menu) {
    QMenu* sizes = menu->addMenu(tr("Brush Si&ze"));
    sizes->setObjectName("BrushSizes1");
    auto* larger = sizes->addAction(tr("&Larger"));
    larger->setObjectName("LargerBrush1");
    larger->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketRight));
    // The step goes through the spin box, which stops at the ends of its range: Larger at 9 stays
    // at 9, and Smaller at 1 stays at 1.
    connect(larger, &QAction::triggered, this, [this] { brushSize_->stepUp(); });
    auto* smaller = sizes->addAction(tr("&Smaller"));
    smaller->setObjectName("SmallerBrush1");
    smaller->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketLeft));
    connect(smaller, &QAction::triggered, this, [this] { brushSize_->stepDown(); });
    sizes->addSeparator();
    auto* group = new QActionGroup(sizes);
    for (int size = brushSize_->minimum(); size <= brushSize_->maximum(); ++size) {
        auto* choice =
            sizes->addAction(QString("&%1 %2").arg(size).arg(size == 1 ? "cell" : "cells"));
        choice->setObjectName(QString("BrushSize%1Cells").arg(size));
        choice->setCheckable(true);
        choice->setChecked(size == brushSize_->value());
        group->addAction(choice);
        // Only the field is set here; its valueChanged signal then stores the option and moves the
        // tick.
        connect(choice, &QAction::triggered, this, [this, size] { brushSize_->setValue(size); });
    }
    connect(brushSize_, &QSpinBox::valueChanged, this, [group](int size) {
        const QList<QAction*> choices = group->actions();
        if (size >= 1 && size <= choices.size()) {
            // Sizes start at 1 and were added in rising order, so size 3 is choices[2]; a minimum
            // other than 1 would shift this index. setChecked does not emit triggered, so the tick
            // does not set the field again.
            choices[size - 1]->setChecked(true);
        }
    });
}

QColor ToolControls::inkOfTheme() const {
    return bar_->palette().color(QPalette::WindowText);
}

void ToolControls::addTool(const ToolEntry& entry, int number, QMenu* menu) {
    QAction* item = menu->addAction(toolIcon(entry.icon, inkOfTheme()), toolCaption(entry.id));
    item->setObjectName(entry.objectName);
    item->setCheckable(true);
    if (number <= 9) {
        // Qt's digit keys have consecutive codes, so Key_0 + 3 is Key_3. A tenth tool has no
        // single digit left and gets no shortcut, and its tip names none.
        item->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + number)));
    }
    const QString tip = QCoreApplication::translate("Tool", entry.tip);
    item->setToolTip(number <= 9
                         ? tr("%1 (Ctrl+%2): %3").arg(toolName(entry.id)).arg(number).arg(tip)
                         : tr("%1: %2").arg(toolName(entry.id), tip));
    group_->addAction(item);
    bar_->addAction(item);
    const Tool tool = entry.id;
    // triggered comes from a user's choice and not from setChecked, so the tick made in setTool
    // does not call setTool again.
    connect(item, &QAction::triggered, this, [this, tool] { setTool(tool); });
    const auto index = static_cast<std::size_t>(tool);
    if (actions_.size() <= index) {
        // The slot is the tool's enum value, not its place in the registry, and gaps are filled
        // with null. action() does not check the index, so it may be asked only for tools that
        // were added.
        actions_.resize(index + 1, nullptr);
    }
    actions_[index] = item;
}

QAction* ToolControls::addSwitch(QMenu* menu, const QString& caption, const char* name,
                                 const QString& tip, bool* option, bool checked) {
    // The caption is the menu's text, a tab, and the tool bar's short text.
    QAction* item = menu->addAction(caption.section('\t', 0, 0));
    item->setIconText(caption.section('\t', 1));
    item->setObjectName(name);
    item->setCheckable(true);
    // Checked before toggled is connected, so the starting state is not written to the option; the
    // option's own initial value has to agree with it. The pointer is kept by the handler and must
    // stay valid as long as the action.
    item->setChecked(checked);
    item->setToolTip(tip);
    bar_->addAction(item);
    connect(item, &QAction::toggled, this, [this, option](bool on) {
        *option = on;
        emit changed();
    });
    return item;
}

void ToolControls::setTool(Tool tool) {
    // Stored before the signal, so listeners already see the new tool. The signal is sent even
    // when the same tool is chosen again.
    user_.tool = tool;
    action(tool)->setChecked(true);
    emit changed();
}

void ToolControls::setMirror() {
    const bool across = mirrorLeftRight_->isChecked();
    const bool down = mirrorTopBottom_->isChecked();
    // Both is tested first, since either single test would also hold then: with only top-bottom
    // ticked, the first two tests fail and the third gives TopBottom.
    options_.mirror = across && down ? Mirror::Both
                      : across       ? Mirror::LeftRight
                      : down         ? Mirror::TopBottom
                                     : Mirror::Off;
    emit changed();
}

void ToolControls::showBrushCharacter(char32_t character) {
    // Converted from one UCS-4 code point because a character above U+FFFF needs two QChars:
    // U+1F600 becomes D83D DE00.
    brushCharacter_->setText(tr(" Char ") + QString::fromUcs4(&character, 1));
}

} // namespace quarnasc
