// The colour bar's widgets, with their design names, places, captions and hints.
#include "ui/colourbar.h"

#include "model/editorstate.h"
#include "ui/clicklabel.h"
#include "ui/colors.h"
#include "ui/extendedcolours.h"
#include "ui/formdesign.h"
#include "ui/mainwindow.h"
#include "ui/shape.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <vector>

namespace quarnasc {
namespace {

// Builds the row of colour swatches, the sample, the style switches and the current-colour boxes,
// and repaints them from the editor's state. Presses go straight to the window's handlers; nothing
// here changes the state, so the window calls the show methods to make a change visible. A
// swatch's colour is read back from its object name, which ties the names to the palette's order.
// SwatchKeys adds the keyboard by sending the same signal as a mouse press. takeKeys sets that up
// after construction, and fitWidth lays the row out again for a new client width.
constexpr int SwatchTop = 0;
constexpr int SwatchLeft = 8;
// Sixteen palette swatches and the Default one fill the row.
constexpr int SwatchWidth = 36;
constexpr int SwatchHeight = 17;
// Only marks the text for translation; tr looks it up where it is used, so the context here must
// stay the class's full name.
constexpr const char* SwatchKeysHint = QT_TRANSLATE_NOOP(
    "quarnasc::ColourBar", "Space: foreground, Shift+Space: background, arrows: the next colour");

QColor switchColor(std::uint8_t flag) {
    return flag != 0 ? SwitchOn : SwitchOff;
}

// The number at the end of a swatch's name: "Shape16" gives 16.
int trailingNumber(const QString& name) {
    // For "Shape16" start moves back from 7 to 5 and the rest is "16". A name without digits at
    // its end leaves an empty string, which toInt turns into 0.
    int start = static_cast<int>(name.size());
    while (start > 0 && name.at(start - 1).isDigit()) {
        --start;
    }
    return name.mid(start).toInt();
}

// The swatch row's keys; only the swatch last used takes the focus from Tab, so that Tab passes
// the row in one step.
class SwatchKeys : public QObject {
  public:
    // Swatches are taken in order from left to right, since the arrow keys move by index. Only the
    // first one starts out reachable by Tab.
    SwatchKeys(std::vector<Shape*> swatches, QWidget* drawing, QObject* parent)
        : QObject(parent), swatches_(std::move(swatches)), drawing_(drawing) {
        for (Shape* swatch : swatches_) {
            swatch->setFocusPolicy(swatch == swatches_.front() ? Qt::TabFocus : Qt::NoFocus);
            swatch->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends ShortcutOverride ahead of the KeyPress to ask whether the widget wants the key
        // for itself. Both are QKeyEvents, which makes the cast below valid.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto at = std::find(swatches_.begin(), swatches_.end(), watched);
        if (at == swatches_.end()) {
            return false;
        }
        const auto here = static_cast<int>(at - swatches_.begin());
        const int last = static_cast<int>(swatches_.size()) - 1;
        const bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
        int to = here;
        bool choose = false;
        bool leave = false;
        switch (key->key()) {
        case Qt::Key_Left:
            // The row wraps around: with 17 swatches, Left on 0 goes to 16, and Right on 16 goes
            // to 0.
            to = here == 0 ? last : here - 1;
            break;
        case Qt::Key_Right:
            to = here == last ? 0 : here + 1;
            break;
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_End:
            to = last;
            break;
        case Qt::Key_Space:
            choose = true;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter chooses and then returns to the drawing, while Space chooses and stays in the
            // row.
            choose = true;
            leave = true;
            break;
        case Qt::Key_Escape:
            leave = true;
            break;
        default:
            // Keys the row does not use, Tab among them, go on to their usual handling.
            return false;
        }
        // Returns before anything is done: accepting makes Qt deliver the key as a KeyPress next,
        // and acting on both would choose or move twice.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // the row's own keys, not the window's shortcuts
            return true;
        }
        if (choose) {
            // Sent from the focused swatch as if the mouse had pressed it, so the window's handler
            // serves both ways; Shift stands in for the right button.
            emit swatches_[static_cast<std::size_t>(here)]->mousePressed(shift ? Qt::RightButton
                                                                               : Qt::LeftButton);
        }
        if (to != here) {
            Shape* next = swatches_[static_cast<std::size_t>(to)];
            // The Tab stop moves along with the focus: going from 3 to 4, swatch 4 gets TabFocus
            // and swatch 3 loses it, so the row keeps exactly one.
            next->setFocusPolicy(Qt::TabFocus);
            next->setFocus(Qt::OtherFocusReason);
            swatches_[static_cast<std::size_t>(here)]->setFocusPolicy(Qt::NoFocus);
        }
        if (leave) {
            drawing_->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }

  private:
    // The swatches and the drawing are only pointed to here; their parent widgets own them.
    std::vector<Shape*> swatches_;
    QWidget* drawing_;
};

} // namespace

ColourBar::ColourBar(Tform1& window, QWidget* client) {
    for (int k = 0; k < SwatchCount; ++k) {
        auto* swatch = new Shape(client);
        // Names count from 1 while colours count from 0: colour 4, red, is Shape5. colourOf relies
        // on this and subtracts the 1 again.
        swatch->setObjectName(QString("Shape%1").arg(k + 1));
        swatch->setGeometry(SwatchLeft + k * SwatchWidth, SwatchTop, SwatchWidth, SwatchHeight);
        // Its colour's number (as IRC text writes it) and name, then what a click does.
        swatch->setToolTip(colourLabel(static_cast<std::uint8_t>(k)) +
                           tr(": Click for Foreground, Right Click for Background"));
        swatch->setAccessibleName(colourLabel(static_cast<std::uint8_t>(k)));
        swatch->setAccessibleDescription(tr(SwatchKeysHint));
        QObject::connect(swatch, &Shape::mousePressed, &window, &Tform1::choosecolor);
        palette_[static_cast<std::size_t>(k)] = swatch;
    }
    // The design share of the client's width that one swatch takes; fitWidth multiplies it by the
    // real width.
    paletteRatio_ = static_cast<double>(SwatchWidth) / static_cast<double>(DesignClientWidth);
    // The client's own colours, which show as the theme does.
    ShapeDefault = new Shape(client);
    ShapeDefault->setObjectName("ShapeDefault");
    // Starts where the sixteenth swatch ends: 8 + 16 * 36 = 584.
    ShapeDefault->setGeometry(SwatchLeft + SwatchCount * SwatchWidth, SwatchTop, SwatchWidth,
                              SwatchHeight);
    ShapeDefault->setToolTip(tr("Default (99): the IRC client's own colours, which depend on its "
                                "theme. Click for Foreground, Right Click for Background"));
    ShapeDefault->setFont(windowFont());
    ShapeDefault->setAccessibleName(tr("Default (99)"));
    ShapeDefault->setAccessibleDescription(tr(SwatchKeysHint));
    QObject::connect(ShapeDefault, &Shape::mousePressed, &window, &Tform1::choosecolor);

    Sample = place(new QLabel(tr("Sample"), client), "Sample", {8, 22, 48, 15});
    Sample->setAutoFillBackground(true);

    Shape17 = place(new Shape(client), "Shape17", {64, 20, 38, 17});
    Shape17->setToolTip(tr("Set Bold On/Off"));
    // The label is created after its Shape because later siblings lie on top. It takes the click
    // and shows the word, while the Shape behind it shows the switch's colour. The UND and OVR
    // switches are built the same way.
    Label1 = place(new ClickLabel(tr("BOL"), client), "Label1", {71, 22, 24, 15});
    Label1->setToolTip(tr("Set Bold On/Off"));
    QObject::connect(Label1, &ClickLabel::clicked, &window, &Tform1::boldclick);

    Shape18 = place(new Shape(client), "Shape18", {102, 20, 38, 17});
    Label2 = place(new ClickLabel(tr("UND"), client), "Label2", {109, 22, 24, 15});
    Label2->setToolTip(tr("Set Underline On/Off"));
    QObject::connect(Label2, &ClickLabel::clicked, &window, &Tform1::undclick);

    Shape21 = place(new Shape(client), "Shape21", {140, 20, 38, 17});
    Shape21->setBrushColor(SwitchOn);
    Label5 = place(new ClickLabel(tr("OVR"), client), "Label5", {146, 22, 24, 15});
    Label5->setToolTip(tr("Overwrite or Insert Status"));
    QObject::connect(Label5, &ClickLabel::clicked, &window, &Tform1::Label5Click);

    Shape19 = place(new Shape(client), "Shape19", {184, 20, 39, 17});
    Shape19->setToolTip(tr("Foreground Color. Click for the colours 16-98 (Ctrl+K)"));
    Shape19->setBrushColor(Qt::black);
    Shape20 = place(new Shape(client), "Shape20", {223, 20, 39, 17});
    Shape20->setToolTip(tr("Background Color. Click for the colours 16-98 (Ctrl+K)"));
    extended_ = new ExtendedColours(&window);
    QObject::connect(extended_, &ExtendedColours::chosen, &window, &Tform1::chooseColourNumber);
    for (Shape* current : {Shape19, Shape20}) {
        // Both boxes lead to the same handler, whichever of them is pressed.
        QObject::connect(current, &Shape::mousePressed, &window, &Tform1::ExtendedColours1Click);
    }

    Label3 = place(new QLabel(tr("BOLD"), client), "Label3", {272, 22, 37, 15});
    QFont boldFont = windowFont();
    boldFont.setBold(true);
    Label3->setFont(boldFont);
    // Stays hidden until showPointerStyle asks for it, as does Label4.
    Label3->hide();
    Label4 = place(new QLabel(tr("UND"), client), "Label4", {312, 22, 24, 15});
    QFont underlinedFont = windowFont();
    underlinedFont.setUnderline(true);
    Label4->setFont(underlinedFont);
    Label4->hide();
    // The switches are white or red whatever the theme: their words stay black on them.
    for (QLabel* onSwitch : {static_cast<QLabel*>(Label1), static_cast<QLabel*>(Label2),
                             static_cast<QLabel*>(Label5)}) {
        QPalette black = onSwitch->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        onSwitch->setPalette(black);
    }
}

// Covers the numbered swatches and the extended colours only. The Default swatch, the two
// current-colour boxes and the sample get theirs from showCurrentColours, so a changed palette
// needs that call too.
void ColourBar::showPalette(const ColorTable& colours) {
    for (std::size_t k = 0; k < palette_.size(); ++k) {
        palette_[k]->setBrushColor(toQColor(colours[k]));
    }
    extended_->setColours(colours);
}

void ColourBar::showCurrentColours(const EditorState& state) {
    // Two steps: the index is first resolved for its role under the theme, as the client's own
    // colours depend on both, and the result then picks the entry in the state's colour table.
    const auto shown = [&state](std::uint8_t index, bool foreground) {
        return toQColor(state.colors[foreground ? shownForeground(index, state.theme)
                                                : shownBackground(index, state.theme)]);
    };
    Shape19->setBrushColor(shown(state.fgIndex, true));
    Shape20->setBrushColor(shown(state.bgIndex, false));
    // Default (and its swap, picked from reversed art) is marked on the swatches that show it,
    // in the colour that stands out there.
    const QString mark(tr("Def"));
    // An ordinary colour gets an empty caption, which also wipes a mark left from an earlier
    // Default.
    const auto caption = [](std::uint8_t index) {
        return isClientColour(index) ? colourName(index) : QString();
    };
    // The caption's colour is the same index resolved for the opposite role: Default as a
    // foreground is labelled in Default's background colour.
    Shape19->setCaption(caption(state.fgIndex), shown(state.fgIndex, false));
    Shape20->setCaption(caption(state.bgIndex), shown(state.bgIndex, true));
    ShapeDefault->setBrushColor(shown(DefaultColor, false));
    ShapeDefault->setCaption(mark, shown(DefaultColor, true));
    QPalette colours = Sample->palette();
    colours.setColor(QPalette::Window, shown(state.bgIndex, false));
    colours.setColor(QPalette::WindowText, shown(state.fgIndex, true));
    Sample->setPalette(colours);
}

void ColourBar::showSwitches(const EditorState& state) {
    // Sets only the sample's font; its colours come from showCurrentColours, so the two together
    // make it look like the text to be typed.
    QFont font = windowFont();
    font.setBold(state.boldOn != 0);
    font.setUnderline(state.underlineOn != 0);
    Sample->setFont(font);
    Shape17->setBrushColor(switchColor(state.boldOn));
    Shape18->setBrushColor(switchColor(state.underlineOn));
    Shape21->setBrushColor(switchColor(state.overwriteOn));
}

void ColourBar::showPointerStyle(bool bold, bool underline) {
    Label3->setVisible(bold);
    Label4->setVisible(underline);
}

// Shape5 gives 5 - 1 = 4. Pass only a palette swatch or the Default one: the switches and
// current-colour boxes are named Shape17 to Shape21 and would come out as 16 to 20.
std::uint8_t ColourBar::colourOf(const QObject* swatch) const {
    return swatch == ShapeDefault
               ? DefaultColor
               : static_cast<std::uint8_t>(trailingNumber(swatch->objectName()) - 1);
}

void ColourBar::popUpExtendedColours() {
    // The lower left corner of the foreground box in screen coordinates, used for the background
    // box as well.
    extended_->popUpAt(Shape19->mapToGlobal(QPoint(0, Shape19->height())));
}

// Tab runs from drawing through the row to next. The loop links each swatch to the one before it,
// and the Default swatch comes last in the row, as it does on screen.
void ColourBar::takeKeys(QWidget* drawing, QWidget* next) {
    std::vector<Shape*> row(palette_.begin(), palette_.end());
    row.push_back(ShapeDefault);
    QWidget* before = drawing;
    for (Shape* swatch : row) {
        swatch->setFocusPolicy(Qt::TabFocus); // the order takes only widgets that take focus
        QWidget::setTabOrder(before, swatch);
        before = swatch;
    }
    QWidget::setTabOrder(before, next);
    // Made last because its constructor takes the focus policy away again from all swatches but
    // the first, which would keep them out of the order set above.
    new SwatchKeys(std::move(row), drawing, ShapeDefault); // owned by the Default swatch
}

void ColourBar::fitWidth(int clientWidth) {
    // The cast drops the fraction, so 40.9 becomes 40. All swatches get the same whole width, and
    // the row can end a few pixels short of its exact share.
    const int swatchWidth = static_cast<int>(paletteRatio_ * clientWidth);
    palette_[0]->resize(swatchWidth, palette_[0]->height());
    for (std::size_t k = 1; k < palette_.size(); ++k) {
        const Shape* before = palette_[k - 1];
        // Each swatch starts where the one before it now ends, so the loop must run from left to
        // right after the first has its new width. No gaps or overlaps build up from rounding.
        palette_[k]->setGeometry(before->x() + before->width(), palette_[k]->y(), swatchWidth,
                                 palette_[k]->height());
    }
    const Shape* last = palette_.back();
    // The Default swatch is not in palette_, so it is attached to the end of the row separately.
    ShapeDefault->setGeometry(last->x() + last->width(), last->y(), swatchWidth, last->height());
}

} // namespace quarnasc
