// Two arrow buttons, up and down, that repeat while held: 400 ms first, then every 100 ms.
#pragma once

#include <QWidget>

class QToolButton;

namespace quarnasc {

class SpinButton : public QWidget {
    Q_OBJECT

  public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  signals:
    void upClicked();
    void downClicked();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace quarnasc
