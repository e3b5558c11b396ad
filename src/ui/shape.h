// A filled rectangle with a one-pixel black outline; reports mouse presses with their button.
#pragma once

#include <QColor>
#include <QString>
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
    // The look of a selection: a light translucent fill that keeps what lies under it
    // readable, and an outline that inverts it, so the box shows over any colours.
    void setSelectionLook(bool on);
    // A word shown centred on the brush, in the given colour (none when empty).
    void setCaption(const QString& caption, const QColor& color);
    QString caption() const { return caption_; }

  signals:
    void mousePressed(Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // A shape that takes the keyboard (a swatch) shows a dotted frame while it has it.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QColor brushColor_ = Qt::white;
    Qt::BrushStyle brushStyle_ = Qt::SolidPattern;
    bool selectionLook_ = false;
    QString caption_;
    QColor captionColor_;
};

} // namespace quarnasc
