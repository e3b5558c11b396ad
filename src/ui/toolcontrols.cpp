// The tool bar and the Tools menu; the tools' icons are painted here.
#include "ui/toolcontrols.h"

#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSpinBox>
#include <QToolBar>

namespace quarnasc {
namespace {

constexpr int IconSize = 20;

// Each tool's icon, drawn in a 20 x 20 square.
QIcon toolIcon(Tool tool) {
    QPixmap pixmap(IconSize, IconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen ink(QColor(30, 30, 30), 2);
    p.setPen(ink);
    switch (tool) {
    case Tool::Run: // a row of cells and an arrow along it
        p.setPen(QPen(QColor(30, 30, 30), 1));
        for (int i = 0; i < 3; ++i) {
            p.fillRect(2 + i * 6, 11, 5, 6, QColor(0, 0, 128));
        }
        p.setPen(ink);
        p.drawLine(2, 6, 17, 6);
        p.drawLine(17, 6, 13, 3);
        p.drawLine(17, 6, 13, 9);
        break;
    case Tool::Brush: // a handle and a round tip
        p.drawLine(17, 2, 9, 10);
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(QPointF(6.5, 13.5), 4, 4);
        break;
    case Tool::Line:
        p.drawLine(3, 17, 17, 3);
        break;
    case Tool::Rectangle:
        p.drawRect(3, 5, 14, 10);
        break;
    case Tool::Ellipse:
        p.drawEllipse(QRectF(2.5, 4.5, 15, 11));
        break;
    case Tool::Fill: { // a tipped bucket and a drop
        QPainterPath bucket;
        bucket.moveTo(4, 8);
        bucket.lineTo(10, 2);
        bucket.lineTo(16, 8);
        bucket.lineTo(10, 14);
        bucket.closeSubpath();
        p.setBrush(QColor(255, 255, 0));
        p.drawPath(bucket);
        p.setBrush(QColor(0, 0, 255));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(16, 15), 2.5, 3);
        break;
    }
    case Tool::Eyedropper: // a pipette with a drop of colour
        p.setPen(QPen(QColor(30, 30, 30), 3));
        p.drawLine(16, 4, 7, 13);
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.drawLine(7, 13, 3, 17);
        p.setBrush(QColor(0, 128, 0));
        p.drawEllipse(QPointF(16, 4), 2.5, 2.5);
        break;
    case Tool::Select: { // a dashed box
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(30, 30, 30), 1, Qt::DashLine));
        p.drawRect(3, 4, 14, 12);
        break;
    }
    case Tool::Erase: { // a tilted eraser, half pink
        p.translate(10, 10);
        p.rotate(-35);
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-8, -4, 16, 8));
        p.setBrush(QColor(255, 150, 170));
        p.drawRect(QRectF(-8, -4, 7, 8));
        break;
    }
    }
    return QIcon(pixmap);
}

struct ToolText {
    Tool tool;
    const char* name;    // object name of its action
    const char* caption; // in the menu
    const char* tip;     // what a press does
};

constexpr std::array<ToolText, ToolCount> Tools = {{
    {Tool::Run, "RunTool1", "&Run", "a click recolours a run of a row"},
    {Tool::Brush, "BrushTool1", "&Brush", "drag to paint; the right button paints the background"},
    {Tool::Line, "LineTool1", "&Line", "drag a line; Shift holds it to 45 degrees"},
    {Tool::Rectangle, "RectangleTool1", "Re&ctangle", "drag a rectangle; Shift makes a square"},
    {Tool::Ellipse, "EllipseTool1", "&Ellipse", "drag an ellipse; Shift makes a circle"},
    {Tool::Fill, "FillTool1", "&Fill", "a click fills the area of cells that look alike"},
    {Tool::Eyedropper, "EyedropperTool1", "Eye&dropper",
     "a click takes the cell's character and colours"},
    {Tool::Erase, "EraseTool1", "Er&aser", "drag to blank cells"},
    {Tool::Select, "SelectTool1", "&Select",
     "drag to select; drag the selection to move it, Ctrl+drag to duplicate it"},
}};

} // namespace

QString toolName(Tool tool) {
    QString caption = Tools[static_cast<std::size_t>(tool)].caption;
    return caption.remove('&');
}

ToolControls::ToolControls(QMainWindow* window, QMenu* menu, std::function<CellPoint()> cursor)
    : QObject(window), cursor_(std::move(cursor)) {
    bar_ = new QToolBar("Tools", window);
    bar_->setObjectName("ToolBar1");
    bar_->setMovable(false);
    bar_->setIconSize(QSize(IconSize, IconSize));
    bar_->setFocusPolicy(Qt::NoFocus);
    window->addToolBar(Qt::TopToolBarArea, bar_);
    menu->setToolTipsVisible(true);

    group_ = new QActionGroup(this);
    for (const ToolText& text : Tools) {
        addTool(text.tool, menu, text.caption, text.tip);
    }
    action(Tool::Run)->setChecked(true);

    bar_->addSeparator();
    menu->addSeparator();
    QMenu* masks = menu->addMenu("&Masks");
    masks->setObjectName("Masks1");
    masks->setToolTipsVisible(true);
    addSwitch(masks, "&Character\tChr", "MaskCharacter1", "Tools write the character",
              &options_.masks.character, true);
    addSwitch(masks, "&Foreground\tFg", "MaskForeground1", "Tools write the foreground colour",
              &options_.masks.foreground, true);
    addSwitch(masks, "&Background\tBg", "MaskBackground1", "Tools write the background colour",
              &options_.masks.background, true);
    addSwitch(masks, "&Attributes\tAtt", "MaskAttributes1", "Tools write bold and underline",
              &options_.masks.attributes, true);

    bar_->addSeparator();
    auto* sizeLabel = new QLabel(" Size ", bar_);
    bar_->addWidget(sizeLabel);
    brushSize_ = new QSpinBox(bar_);
    brushSize_->setObjectName("BrushSize1");
    brushSize_->setRange(1, 9);
    brushSize_->setToolTip("Size of the brush and the eraser, 1 to 9 cells");
    // The drawing keeps the keyboard: typing goes into the art, never into this field.
    brushSize_->setFocusPolicy(Qt::NoFocus);
    bar_->addWidget(brushSize_);
    connect(brushSize_, &QSpinBox::valueChanged, this, [this](int size) {
        options_.brushSize = size;
        emit changed();
    });
    addSwitch(menu, "R&ound Brush\tRound", "RoundBrush1", "A round brush (a square one when off)",
              &options_.roundBrush, false);
    addSwitch(menu, "F&illed Shapes\tFilled", "FilledShapes1", "Rectangles and ellipses are filled",
              &options_.filledShapes, false);
    addSwitch(menu, "&Half Blocks\tHalf", "HalfBlocks1",
              "Half blocks: draw at twice the rows with \u2580 and \u2584", &options_.halfBlocks,
              false);
    addSwitch(menu, "Fill by Back&ground\tByBg", "FillBackground1",
              "Fill takes the cells of the clicked background colour, whatever they show",
              &options_.fillBackgroundOnly, false);

    bar_->addSeparator();
    menu->addSeparator();
    mirrorLeftRight_ = menu->addAction("Mirror Left-Righ&t");
    mirrorLeftRight_->setObjectName("MirrorLeftRight1");
    mirrorTopBottom_ = menu->addAction("Mirror To&p-Bottom");
    mirrorTopBottom_->setObjectName("MirrorTopBottom1");
    mirrorLeftRight_->setIconText("\u2194");
    mirrorTopBottom_->setIconText("\u2195");
    for (QAction* mirror : {mirrorLeftRight_, mirrorTopBottom_}) {
        mirror->setCheckable(true);
        mirror->setToolTip(mirror == mirrorLeftRight_ ? "Draw again mirrored left to right"
                                                      : "Draw again mirrored top to bottom");
        bar_->addAction(mirror);
        connect(mirror, &QAction::toggled, this, &ToolControls::setMirror);
    }
    QAction* atCursor = menu->addAction("Mirror Axes at C&ursor");
    atCursor->setObjectName("MirrorAxesAtCursor1");
    atCursor->setToolTip("The mirror's axes go through the cursor's cell");
    connect(atCursor, &QAction::triggered, this, [this] {
        options_.mirrorAxis = cursor_();
        emit changed();
    });
    QAction* atCentre = menu->addAction("Mirror Axes at Ce&ntre");
    atCentre->setObjectName("MirrorAxesAtCentre1");
    atCentre->setToolTip("The mirror's axes go through the drawing's centre");
    connect(atCentre, &QAction::triggered, this, [this] {
        options_.mirrorAxis.reset();
        emit changed();
    });

    bar_->addSeparator();
    brushCharacter_ = new QLabel(bar_);
    brushCharacter_->setObjectName("BrushCharacter1");
    brushCharacter_->setToolTip("The character the tools paint with: choose one in the character "
                                "list, or take one with the eyedropper");
    brushCharacter_->setMinimumWidth(60);
    bar_->addWidget(brushCharacter_);
}

void ToolControls::addTool(Tool tool, QMenu* menu, const QString& caption, const QString& tip) {
    const int number = static_cast<int>(tool) + 1;
    QAction* item = menu->addAction(toolIcon(tool), caption);
    item->setObjectName(Tools[static_cast<std::size_t>(tool)].name);
    item->setCheckable(true);
    item->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + number)));
    item->setToolTip(QString("%1 (Ctrl+%2): %3").arg(toolName(tool)).arg(number).arg(tip));
    group_->addAction(item);
    bar_->addAction(item);
    connect(item, &QAction::triggered, this, [this, tool] { setTool(tool); });
    actions_[static_cast<std::size_t>(tool)] = item;
}

QAction* ToolControls::addSwitch(QMenu* menu, const QString& caption, const char* name,
                                 const QString& tip, bool* option, bool checked) {
    // The caption is the menu's text, a tab, and the tool bar's short text.
    QAction* item = menu->addAction(caption.section('\t', 0, 0));
    item->setIconText(caption.section('\t', 1));
    item->setObjectName(name);
    item->setCheckable(true);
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
    tool_ = tool;
    action(tool)->setChecked(true);
    emit changed();
}

void ToolControls::setMirror() {
    const bool across = mirrorLeftRight_->isChecked();
    const bool down = mirrorTopBottom_->isChecked();
    options_.mirror = across && down ? Mirror::Both
                      : across       ? Mirror::LeftRight
                      : down         ? Mirror::TopBottom
                                     : Mirror::Off;
    emit changed();
}

void ToolControls::showBrushCharacter(char32_t character) {
    brushCharacter_->setText(QString(" Char ") + QString::fromUcs4(&character, 1));
}

} // namespace quarnasc
