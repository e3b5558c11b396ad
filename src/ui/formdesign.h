// Sizes, places and fonts of the main window's design layout.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

namespace quarnasc {

inline constexpr char ProgramTitle[] = "Quarn Ascii Art Editor Version 1.10a";
inline constexpr int DesignClientWidth = 629;
inline constexpr int DesignClientHeight = 372;
// The smallest client area at which no two controls overlap.
inline constexpr int MinClientWidth = 570;
inline constexpr int MinClientHeight = 200;
inline constexpr int SwatchCount = 16;
// The picture is at least this big, and always big enough for 51 rows of 80 bold cells.
inline constexpr int DesignSurfaceWidth = 1000;
inline constexpr int DesignSurfaceHeight = 765;
// Rows of the drawing that the scroll box shows at start-up.
inline constexpr int DesignScrollRows = 22;
// Where the drawing surface sits inside the scroll box's content.
inline constexpr int PboxLeft = 6;
inline constexpr int PboxTop = 2;

// The extended character list's font size and the cells of its grid: large enough to tell the
// block and box-drawing characters apart, four to a row.
inline constexpr int ExtendedListPixelSize = 18;
inline constexpr int ExtendedListCellWidth = 15;
inline constexpr int ExtendedListCellHeight = 22;

// The colour of a switch that is on, and of one that is off.
inline const QColor SwitchOn{255, 0, 0};
inline const QColor SwitchOff{255, 255, 255};

// Gives widget its design name and puts it at its design place.
template <typename Widget> Widget* place(Widget* widget, const char* name, const QRect& geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// The font of the window's labels and controls.
inline QFont windowFont() {
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(12);
    return font;
}

} // namespace quarnasc
