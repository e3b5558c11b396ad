// A filled rectangle with a one-pixel black outline; reports mouse presses with their button.
#pragma once

#include <QColor>
#include <QWidget>

namespace quarnasc {

class Shape : public QWidget {
    Q_OBJECT

  public:
    explicit Shape(QWidget* parent = nullptr);

    QColor brushColor() const { return brushColor_; }
    void setBrushColor(const QColor& color);
    // Solid by default; a hatched shape lets what lies under it show through.
    void setBrushStyle(Qt::BrushStyle style);

  signals:
    void mousePressed(Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QColor brushColor_ = Qt::white;
    Qt::BrushStyle brushStyle_ = Qt::SolidPattern;
};

} // namespace quarnasc
