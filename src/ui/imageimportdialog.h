// File > Import Image's dialog: the picture's conversion into art chosen with a live preview
// (size in cells, mode, colours and which colour becomes Default, dithering, brightness,
// contrast, saturation).
#pragma once

#include "imageart/imageart.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QSpinBox;

namespace quarnasc {

class ImageImportDialog : public QDialog {
    Q_OBJECT

  public:
    ImageImportDialog(QWidget* parent, RgbaImage image);

    ImageArtOptions options() const;
    // The art as the preview shows it.
    const Grid& art() const { return art_; }

  private:
    void columnsChanged();
    void update();

    RgbaImage image_;
    Grid art_;
    QSpinBox* columns_ = nullptr;
    QSpinBox* rows_ = nullptr;
    QCheckBox* keepAspect_ = nullptr;
    QComboBox* mode_ = nullptr;
    QComboBox* colours_ = nullptr;
    QComboBox* defaultColour_ = nullptr;
    QComboBox* dither_ = nullptr;
    QSlider* brightness_ = nullptr;
    QSlider* contrast_ = nullptr;
    QSlider* saturation_ = nullptr;
    QLabel* preview_ = nullptr;
};

// The colour most pixels of the picture have (transparent ones aside); none for a picture
// without an opaque pixel.
std::optional<Rgb> commonestColour(const RgbaImage& image);

} // namespace quarnasc
