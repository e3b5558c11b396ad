// What painting needs of the drawing surface and of the scroll view around it.
#pragma once

#include "model/colors.h"

#include <cstdint>

namespace quarnasc {

// A rectangle of drawing pixels: left and top included, right and bottom excluded.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The drawing surface: a picture that keeps its pixels between calls. It may hold only part of
// the drawing (what the view shows of a large canvas): positions are always those of the whole
// drawing, and painting outside the part it holds is dropped.
class Surface {
  public:
    virtual ~Surface() = default;
    virtual void setFontColor(Rgb color) = 0;
    virtual void setFontStyle(bool bold, bool underline) = 0;
    virtual void setBrushColor(Rgb color) = 0;
    // One character in a box of width pixels by the font's height, its top-left corner at
    // (x, y): the box is filled with the brush colour first, and no part of the glyph goes
    // outside it.
    virtual void textOut(int x, int y, int width, char32_t ch) = 0;
    // Fills with the brush colour; left and top included, right and bottom excluded.
    virtual void fillRect(int left, int top, int right, int bottom) = 0;
    // Fills the whole picture with white.
    virtual void clear() = 0;
    // Inverts the pixels of column x from top to bottom, bottom excluded.
    virtual void invertVerticalLine(int x, int top, int bottom) = 0;
    // Width of the image control that shows the surface.
    virtual int width() const = 0;
    // The part of the drawing that the surface holds.
    virtual PixelRect area() const = 0;
};

// The scroll box that shows the surface. Positions set beyond the range are clamped by it.
class ScrollView {
  public:
    virtual ~ScrollView() = default;
    virtual int outerWidth() const = 0;
    virtual int outerHeight() const = 0;
    virtual int horizontalPosition() const = 0;
    virtual int verticalPosition() const = 0;
    virtual void setHorizontalPosition(int x) = 0;
    virtual void setVerticalPosition(int y) = 0;
};

} // namespace quarnasc
