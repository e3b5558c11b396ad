// The About box: the program's picture, name and version, and an OK button.
#pragma once

#include <QDialog>

class QPushButton;

namespace quarnasc {

class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutBox(QWidget* parent = nullptr);

  public slots:
    void OKButtonClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QPushButton* OKButton;
};

} // namespace quarnasc
