// The picture import's dialog: every change converts the picture again and shows the art as the
// window would, so what the preview shows is what the import makes.
#include "ui/imageimportdialog.h"

#include "model/editorstate.h"
#include "model/gridwriter.h"
#include "picture/drawingpicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <unordered_map>

namespace quarnasc {
namespace {

Rgb rgbOf(std::uint32_t argb) {
    // The casts keep the low eight bits and the alpha is dropped: 0xFF336699 becomes 0x33, 0x66,
    // 0x99.
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb)};
}

QSlider* slider(QWidget* parent, const char* name, int low, int high, int value) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(name);
    // The range comes before the value: a new slider runs from 0 to 99, and setValue(100) would be
    // held at 99.
    s->setRange(low, high);
    s->setValue(value);
    return s;
}

} // namespace

std::optional<Rgb> commonestColour(const RgbaImage& image) {
    std::unordered_map<std::uint32_t, int> counts;
    for (const std::uint32_t pixel : image.pixels) {
        // An alpha of 128 or more counts as opaque. The mask then drops it, so 0x80FF0000 and
        // 0xFFFF0000 are counted as one colour.
        if ((pixel >> 24) >= 128) {
            ++counts[pixel & 0xFFFFFF];
        }
    }
    // On an empty map max_element gives end(), which must not be dereferenced.
    if (counts.empty()) {
        return std::nullopt;
    }
    const auto most =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            // On equal counts the smaller colour value wins, so the result does not hang on the
            // map's unspecified order: 0x0000FF beats 0xFF0000 at five pixels each.
            return a.second < b.second || (a.second == b.second && a.first > b.first);
        });
    return rgbOf(most->first);
}

// The controls get their first values before they are connected, so nothing is converted until
// columnsChanged() at the end works out the rows and draws the first preview.
ImageImportDialog::ImageImportDialog(QWidget* parent, RgbaImage image)
    : QDialog(parent), image_(std::move(image)) {
    setObjectName("ImageImportDialog1");
    setWindowTitle(tr("Import Image"));
    auto* layout = new QHBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    columns_ = new QSpinBox(this);
    columns_->setObjectName("ImageColumns1");
    columns_->setRange(1, MaxCanvasColumns);
    // A narrow picture gets one column a pixel, a wide one DefaultColumns; a width of 0 still
    // gives 1.
    columns_->setValue(std::clamp(image_.width, 1, DefaultColumns));
    rows_ = new QSpinBox(this);
    rows_->setObjectName("ImageRows1");
    rows_->setRange(1, MaxCanvasRows);
    keepAspect_ = new QCheckBox(tr("&Keep the picture's aspect"), this);
    keepAspect_->setObjectName("ImageKeepAspect1");
    keepAspect_->setChecked(true);
    form->addRow(tr("&Columns:"), columns_);
    form->addRow(tr("&Rows:"), rows_);
    form->addRow(keepAspect_);

    mode_ = new QComboBox(this);
    mode_->setObjectName("ImageMode1");
    // options() casts the index to ArtMode, so the items must keep the order of that enum. The
    // colours and dithering lists below depend on theirs in the same way.
    mode_->addItems({tr("Half blocks (two pixels a cell)"), tr("Full blocks (a colour a cell)"),
                     tr("Shading (\u2591 \u2592 \u2593)"), tr("Best of these, a cell at a time")});
    form->addRow(tr("&Mode:"), mode_);
    colours_ = new QComboBox(this);
    colours_->setObjectName("ImageColours1");
    colours_->addItems({tr("The 16"), tr("The 99"), tr("The 16 and Default")});
    form->addRow(tr("C&olours:"), colours_);
    defaultColour_ = new QComboBox(this);
    defaultColour_->setObjectName("ImageDefault1");
    // options() tests for indexes 1 and 2 of this list by number, so a new entry belongs at the
    // end.
    defaultColour_->addItems({tr("Transparent pixels only"), tr("The top-left pixel's colour"),
                              tr("The commonest colour")});
    defaultColour_->setToolTip(tr("With the 16 and Default: the colour of the picture that "
                                  "becomes the client's own (transparent pixels always do)"));
    form->addRow(tr("&Default is:"), defaultColour_);
    dither_ = new QComboBox(this);
    dither_->setObjectName("ImageDither1");
    dither_->addItems({tr("None"), tr("Floyd-Steinberg"), tr("Ordered (Bayer)")});
    dither_->setCurrentIndex(1);
    form->addRow(tr("D&ithering:"), dither_);
    brightness_ = slider(this, "ImageBrightness1", -100, 100, 0);
    contrast_ = slider(this, "ImageContrast1", 0, 300, 100);
    saturation_ = slider(this, "ImageSaturation1", 0, 300, 100);
    form->addRow(tr("&Brightness:"), brightness_);
    form->addRow(tr("Co&ntrast:"), contrast_);
    form->addRow(tr("&Saturation:"), saturation_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);

    auto* scroll = new QScrollArea(this);
    preview_ = new QLabel(scroll);
    preview_->setObjectName("ImagePreview1");
    preview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(preview_);
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(660, 420);
    layout->addWidget(scroll, 1);

    connect(columns_, &QSpinBox::valueChanged, this, &ImageImportDialog::columnsChanged);
    connect(rows_, &QSpinBox::valueChanged, this, [this] {
        // Rows set by hand end the aspect lock, so a later change of columns leaves them alone.
        keepAspect_->setChecked(false);
        update();
    });
    connect(keepAspect_, &QCheckBox::toggled, this, &ImageImportDialog::columnsChanged);
    for (QComboBox* box : {mode_, colours_, defaultColour_, dither_}) {
        connect(box, &QComboBox::currentIndexChanged, this, &ImageImportDialog::update);
    }
    for (QSlider* s : {brightness_, contrast_, saturation_}) {
        connect(s, &QSlider::valueChanged, this, &ImageImportDialog::update);
    }
    columnsChanged();
}

void ImageImportDialog::columnsChanged() {
    if (keepAspect_->isChecked()) {
        // Without this, setting the rows would run their valueChanged handler, which unticks the
        // very box that asked for them.
        const QSignalBlocker quiet(rows_);
        rows_->setValue(artRows(image_.width, image_.height, columns_->value()));
    }
    update();
}

ImageArtOptions ImageImportDialog::options() const {
    ImageArtOptions options;
    options.columns = columns_->value();
    options.rows = rows_->value();
    options.mode = static_cast<ArtMode>(mode_->currentIndex());
    options.colours = static_cast<ArtColours>(colours_->currentIndex());
    options.dithering = static_cast<Dithering>(dither_->currentIndex());
    // The sliders hold hundredths: brightness from -100 to 100 becomes -1.0 to 1.0, and a contrast
    // of 150 becomes 1.5.
    options.brightness = brightness_->value() / 100.0;
    options.contrast = contrast_->value() / 100.0;
    options.saturation = saturation_->value() / 100.0;
    // front() needs at least one pixel. The alpha of the top-left pixel plays no part here.
    if (defaultColour_->currentIndex() == 1 && !image_.pixels.empty()) {
        options.defaultColour = rgbOf(image_.pixels.front());
    } else if (defaultColour_->currentIndex() == 2) {
        options.defaultColour = commonestColour(image_);
    }
    return options;
}

// Hides QWidget::update(): a call here converts the picture at once instead of asking for a
// repaint.
void ImageImportDialog::update() {
    defaultColour_->setEnabled(colours_->currentIndex() ==
                               static_cast<int>(ArtColours::SixteenAndDefault));
    // Kept as a member because art() hands it out after the dialog closes, so the import takes the
    // grid last shown without converting again.
    art_ = imageToArt(image_, options());
    // renderDrawing() takes an editor state, so a local one is filled with the art and made as
    // wide as the art itself.
    EditorState state;
    state.Grid = art_;
    state.maxWidth = art_.columns();
    measureDrawingFont(state);
    preview_->setPixmap(QPixmap::fromImage(renderDrawing(state, 1)));
}

} // namespace quarnasc
