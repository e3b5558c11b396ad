// The extended colours 16..98 in a popup, laid out as IRC clients show them: six bands of twelve
// hues, then the eleven greys. A left click picks the foreground, a right click the background,
// as on the swatch row; the popup closes with the pick.
#pragma once

#include "model/colors.h"

#include <QFrame>

#include <array>
#include <cstdint>

namespace quarnasc {

class Shape; // a swatch (QFrame has a Shape of its own)

class ExtendedColours : public QFrame {
    Q_OBJECT

  public:
    explicit ExtendedColours(QWidget* parent);

    // The swatches show table's colours.
    void setColours(const ColorTable& table);
    // Opens with its top-left corner at global, kept on the screen.
    void popUpAt(QPoint global);

  signals:
    void chosen(std::uint8_t colour, Qt::MouseButton button);

  private:
    std::array<quarnasc::Shape*, PaletteSize - BasicColorCount> swatches_{};
};

} // namespace quarnasc
