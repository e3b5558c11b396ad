// The font chooser: every font in the font folders, listed by name and kind, the highlighted one
// previewed with the text being lettered (or a sample), and the user's own font folder.
#pragma once

#include "lettering/fontfiles.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace quarnasc {

class FontChooser : public QDialog {
    Q_OBJECT

  public:
    FontChooser(QWidget* parent, const QString& sample);

    std::optional<FontListing> chosen() const;

  private:
    void fill();
    void preview();
    void chooseFolder();

    QLineEdit* folder_ = nullptr;
    QLineEdit* sample_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* preview_ = nullptr;
    std::vector<FontListing> fonts_;
};

// The lettering of text in font as the window shows it: a picture of its cells.
QImage letteringPicture(const LetteringFont& font, const QString& text);

} // namespace quarnasc
