// The font chooser: every font in the font folders, listed by name and kind with a small picture
// of the text being lettered (or a sample) in it, the highlighted one shown whole beside the
// list, and the user's own font folder.
#pragma once

#include "lettering/fontfiles.h"

#include <QDialog>
#include <QTimer>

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
    void showSamples();
    void preview();

    static constexpr QSize SampleSize{160, 40};
    void chooseFolder();

    QLineEdit* folder_ = nullptr;
    QLineEdit* sample_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* preview_ = nullptr;
    std::vector<FontListing> fonts_;
    QTimer samples_;
};

// The lettering of text in font as the window shows it: a picture of its cells.
QImage letteringPicture(const LetteringFont& font, const QString& text);

} // namespace quarnasc
