// The extended colours' popup: a grid of swatches named Colour16 .. Colour98.
#include "ui/extendedcolours.h"

#include "ui/colors.h"
#include "ui/shape.h"

#include <QGuiApplication>
#include <QScreen>

namespace quarnasc {
namespace {

// The grid's measures in pixels; the constructor places the swatches and sizes the popup from
// them, so the two agree when one changes.
constexpr int Columns = 12;
constexpr int SwatchWidth = 26;
constexpr int SwatchHeight = 19;
constexpr int Margin = 4;

} // namespace

ExtendedColours::ExtendedColours(QWidget* parent) : QFrame(parent, Qt::Popup) {
    setObjectName("ExtendedColours");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        const auto colour = static_cast<std::uint8_t>(BasicColorCount + i);
        // The greys start a row of their own, as in the clients' table.
        const bool grey = colour >= 88;
        // Hues count from the first swatch and greys from 88, so the column is index % Columns in
        // both cases. Colour 30 has index 14: row 1, column 2, at x 56, y 23. Colour 90 has index
        // 2 in the grey row 6, at x 56, y 118.
        const int index = grey ? static_cast<int>(colour - 88) : static_cast<int>(i);
        const int row = grey ? (88 - BasicColorCount) / Columns : index / Columns;
        auto* swatch = new quarnasc::Shape(this);
        swatch->setObjectName(QString("Colour%1").arg(colour));
        swatch->setGeometry(Margin + (index % Columns) * SwatchWidth, Margin + row * SwatchHeight,
                            SwatchWidth, SwatchHeight);
        swatch->setToolTip(colourLabel(colour) +
                           tr(": Click for Foreground, Right Click for Background"));
        connect(swatch, &quarnasc::Shape::mousePressed, this,
                [this, colour](Qt::MouseButton button) {
                    if (button != Qt::LeftButton && button != Qt::RightButton) {
                        return;
                    }
                    // Closed before the signal, so that whatever answers chosen runs with the
                    // popup already gone. Other buttons returned above and leave it open.
                    close();
                    emit chosen(colour, button);
                });
        swatches_[i] = swatch;
    }
    // Six rows of hues and the one of greys: 7 rows, so 320 x 141 with the margins.
    const int rows = (88 - BasicColorCount) / Columns + 1;
    setFixedSize(2 * Margin + Columns * SwatchWidth, 2 * Margin + rows * SwatchHeight);
}

void ExtendedColours::setColours(const ColorTable& table) {
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        // The table is indexed by colour number, the swatches from 0: swatch 0 takes entry 16.
        swatches_[i]->setBrushColor(toQColor(table[BasicColorCount + i]));
    }
}

void ExtendedColours::popUpAt(QPoint global) {
    if (const QScreen* screen = QGuiApplication::screenAt(global)) {
        const QRect area = screen->availableGeometry();
        // The inner max keeps clamp's upper bound from falling below its lower one, which would be
        // undefined: a popup wider than the screen starts at its left edge. With an area of
        // 0..1919 and a width of 320, x 1800 becomes 1599.
        global.setX(
            std::clamp(global.x(), area.left(), std::max(area.left(), area.right() - width())));
        global.setY(
            std::clamp(global.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(global);
    show();
}

} // namespace quarnasc
