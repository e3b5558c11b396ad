// The bar of colours and switches above the drawing: the sixteen swatches and Default
// (Shape1..Shape16, ShapeDefault), the current colours (Shape19, Shape20) and Sample, the bold,
// underline and overwrite switches (Shape17/Label1, Shape18/Label2, Shape21/Label5), the labels
// that tell the cell under the pointer is bold or underlined (Label3, Label4), and the extended
// colours' popup. It shows one person's state; its clicks go to the window's handlers.
#pragma once

#include "model/colors.h"
#include "ui/formdesign.h"

#include <QCoreApplication>
#include <array>
#include <cstdint>

class QLabel;
class QObject;
class QWidget;

namespace quarnasc {

class ClickLabel;
class ExtendedColours;
class Shape;
class Tform1;
struct EditorState;

class ColourBar {
    Q_DECLARE_TR_FUNCTIONS(ColourBar)

  public:
    // Builds the bar on client, the window's central widget.
    ColourBar(Tform1& window, QWidget* client);

    // The swatches show the palette.
    void showPalette(const ColorTable& colours);
    // The current colours, the Default swatch and Sample in the state's theme.
    void showCurrentColours(const EditorState& state);
    // The three switches and Sample's style.
    void showSwitches(const EditorState& state);
    // Whether the cell under the pointer is bold and underlined.
    void showPointerStyle(bool bold, bool underline);
    // The colour a swatch of the row stands for (Default for the Default swatch).
    std::uint8_t colourOf(const QObject* swatch) const;
    void popUpExtendedColours();
    // The swatches share the client's width as they share the design width.
    void fitWidth(int clientWidth);
    // The swatch row by the keyboard: Tab reaches the swatch last used (at first the first),
    // Left and Right (Home, End) move along the row, Space takes the colour as the foreground
    // and Shift+Space as the background, Enter and Shift+Enter the same and back to the
    // drawing, Escape back to the drawing. Tab goes from drawing to the row, then to next.
    void takeKeys(QWidget* drawing, QWidget* next);

  private:
    std::array<Shape*, SwatchCount> palette_{}; // Shape1..Shape16: the colour swatches
    Shape* ShapeDefault = nullptr;              // the Default colour's swatch
    ExtendedColours* extended_ = nullptr;       // the colours 16..98, a popup
    QLabel* Sample = nullptr;                   // "Sample" in the current colours and style
    Shape* Shape17 = nullptr;                   // the bold switch (red when on)
    ClickLabel* Label1 = nullptr;               // "BOL", toggles bold
    Shape* Shape18 = nullptr;                   // the underline switch (red when on)
    ClickLabel* Label2 = nullptr;               // "UND", toggles underline
    Shape* Shape21 = nullptr;                   // the overwrite switch (red when on)
    ClickLabel* Label5 = nullptr;               // "OVR", toggles overwrite and insert
    Shape* Shape19 = nullptr;                   // the current foreground colour
    Shape* Shape20 = nullptr;                   // the current background colour
    QLabel* Label3 = nullptr;                   // "BOLD": the cell under the pointer is bold
    QLabel* Label4 = nullptr;                   // "UND": the cell under the pointer is underlined
    double paletteRatio_ = 0.0;                 // a swatch's share of the client's width
};

} // namespace quarnasc
