// Canvas > Size...: the drawing's new width and height, and which side keeps its place.
#pragma once

#include "document/canvas.h"

#include <QDialog>

#include <array>

class QSpinBox;
class QToolButton;

namespace quarnasc {

class CanvasSizeDialog : public QDialog {
    Q_OBJECT

  public:
    CanvasSizeDialog(int columns, int rows, QWidget* parent = nullptr);

    int columns() const;
    int rows() const;
    Anchor anchor() const { return anchor_; }
    void setAnchor(Anchor anchor);

  private:
    QSpinBox* width_;
    QSpinBox* height_;
    // The nine places, in reading order: top left to bottom right.
    std::array<QToolButton*, 9> anchors_{};
    Anchor anchor_ = Anchor::TopLeft;
};

} // namespace quarnasc
