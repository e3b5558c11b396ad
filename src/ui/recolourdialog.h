// Edit > Recolour...: which colour of the selection becomes which, in the foreground, the
// background or both.
#pragma once

#include "tools/selection.h"

#include <QDialog>

class QComboBox;
class QRadioButton;

namespace quarnasc {

class RecolourDialog : public QDialog {
    Q_OBJECT

  public:
    explicit RecolourDialog(QWidget* parent);

    // Shows the choice with from and to chosen.
    void setColours(std::uint8_t from, std::uint8_t to);
    std::uint8_t from() const;
    std::uint8_t to() const;
    ColourPart part() const;

  private:
    QComboBox* from_ = nullptr;
    QComboBox* to_ = nullptr;
    QRadioButton* foreground_ = nullptr;
    QRadioButton* background_ = nullptr;
};

} // namespace quarnasc
