// The font chooser.
#include "ui/fontchooser.h"

#include "model/editorstate.h"
#include "model/gridwriter.h"
#include "picture/drawingpicture.h"
#include "ui/letteringcontrols.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>

namespace quarnasc {

// Text is lettered in a font, copied cell by cell into a scratch drawing and rendered to an image.
// The dialog uses that image twice: shrunk or enlarged as each list row's icon, and at full size
// in the preview. fill reads the font folders into fonts_, whose order the list rows share, so a
// row number is the index into fonts_ everywhere. Edits to the sample text refresh the preview at
// once and the icons after a pause.
QImage letteringPicture(const LetteringFont& font, const QString& text) {
    // Converting to whole code points keeps a character outside the basic plane as one letter
    // instead of two surrogates.
    const QList<uint> characters = text.toUcs4();
    const std::u32string letters(characters.begin(), characters.end());
    LetteringStyle style;
    style.width = MaxCanvasColumns + 1;
    const Lettering lettering = letter(font, letters, style);
    EditorState state;
    // The lower bound gives empty lettering a grid of one blank cell, and the upper bounds cut
    // anything beyond 200 columns by 60 rows.
    state.Grid = Grid(std::clamp(lettering.width, 1, 200), std::clamp(lettering.height, 1, 60));
    state.maxWidth = state.Grid.columns();
    GridWriter writer(state.Grid, GridWriter::Record::Unrecorded);
    for (int y = 0; y < state.Grid.rows(); ++y) {
        for (int x = 0; x < state.Grid.columns(); ++x) {
            // The size test matters when the grid was clamped up to one cell: lettering of width
            // or height 0 has no cell to ask about.
            if (x < lettering.width && y < lettering.height && lettering.drawnAt(x, y)) {
                // The writer takes columns counted from 1 but rows from 0, hence the shift in x
                // alone.
                writer.set(x + 1, y, lettering.at(x, y));
            }
        }
    }
    measureDrawingFont(state);
    return renderDrawing(state, 1);
}

FontChooser::FontChooser(QWidget* parent, const QString& sample) : QDialog(parent) {
    setObjectName("FontChooser1");
    setWindowTitle(tr("Choose a Font"));
    auto* layout = new QVBoxLayout(this);

    auto* folderRow = new QHBoxLayout;
    auto* folderLabel = new QLabel(tr("&Your font folder:"), this);
    // This is the setting that chooseFolder stores. The field is read-only, so the folder changes
    // through the button and not by typing.
    folder_ = new QLineEdit(QSettings().value("lettering/folder").toString(), this);
    folder_->setObjectName("FontFolder1");
    folder_->setReadOnly(true);
    folder_->setPlaceholderText(tr("none: the fonts of figlet and toilet"));
    folderLabel->setBuddy(folder_);
    auto* browse = new QPushButton(tr("&Folder..."), this);
    browse->setObjectName("ChooseFontFolder1");
    connect(browse, &QPushButton::clicked, this, &FontChooser::chooseFolder);
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browse);
    layout->addLayout(folderRow);

    auto* sampleRow = new QHBoxLayout;
    auto* sampleLabel = new QLabel(tr("&Text:"), this);
    sample_ = new QLineEdit(sample.isEmpty() ? tr("Abc 123") : sample, this);
    sample_->setObjectName("FontSample1");
    sampleLabel->setBuddy(sample_);
    sampleRow->addWidget(sampleLabel);
    sampleRow->addWidget(sample_, 1);
    layout->addLayout(sampleRow);

    auto* body = new QHBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName("FontList1");
    list_->setAccessibleName(tr("Fonts"));
    list_->setMinimumWidth(360);
    list_->setIconSize(SampleSize);
    body->addWidget(list_);
    auto* scroll = new QScrollArea(this);
    preview_ = new QLabel(scroll);
    preview_->setObjectName("FontPreview1");
    preview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    preview_->setWordWrap(true);
    scroll->setWidget(preview_);
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(480, 240);
    body->addWidget(scroll, 1);
    layout->addLayout(body, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The connections are made before fill() runs, because fill selects row 0 and relies on this
    // signal to draw the first preview.
    connect(list_, &QListWidget::currentRowChanged, this, &FontChooser::preview);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(sample_, &QLineEdit::textChanged, this, &FontChooser::preview);
    // The list's samples follow the text once typing pauses.
    samples_.setSingleShot(true);
    // Every edit restarts the 300 ms count, so the whole list's fonts are loaded once per pause
    // and not once per letter.
    samples_.setInterval(300);
    connect(&samples_, &QTimer::timeout, this, &FontChooser::showSamples);
    connect(sample_, &QLineEdit::textChanged, &samples_, qOverload<>(&QTimer::start));
    fill();
    // The keys go to the list: typing a font's first letters finds it, Enter takes it.
    list_->setFocus();
}

// Rows are added in the order of fonts_, and the other methods index fonts_ by row. Sorting or
// filtering the list on its own would pair names with the wrong fonts.
void FontChooser::fill() {
    fonts_ = listFonts(LetteringControls::fontFolders());
    list_->clear();
    for (const FontListing& font : fonts_) {
        list_->addItem(
            QString("%1 \u2014 %2")
                .arg(QString::fromStdString(font.name), QString::fromStdString(font.kind)));
    }
    // Called directly, so a new list gets its icons without waiting for the timer.
    showSamples();
    if (!fonts_.empty()) {
        list_->setCurrentRow(0);
    } else {
        preview_->setText(tr("No fonts found. Install figlet, or choose a folder of .flf, .tlf "
                             "and .tdf fonts."));
    }
}

void FontChooser::showSamples() {
    // Each font's lettering of the text, small, beside its name: a font that cannot be read
    // shows none (its error shows when it is highlighted).
    const QString text = sample_->text().left(12);
    for (int row = 0; row < list_->count(); ++row) {
        const FontListing& listing = fonts_[static_cast<std::size_t>(row)];
        const FontLoad load = loadFontFile(listing.path, listing.index);
        // The icon starts empty and is set in either case, so a font that fails to load also loses
        // any icon it had from an earlier text.
        QIcon icon;
        if (load.font) {
            const QImage picture = letteringPicture(*load.font, text);
            if (!picture.isNull()) {
                // Every sample as wide as the others, so that the names line up.
                QPixmap sample(SampleSize);
                // A new pixmap's contents are undefined, and the scaled picture seldom covers it
                // fully. A 320 x 40 picture shrinks to 160 x 20, leaving the lower half to this
                // transparent fill.
                sample.fill(Qt::transparent);
                QPainter painter(&sample);
                painter.drawImage(
                    0, 0,
                    picture.scaled(SampleSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
                // Painting must end before the icon takes its copy of the pixmap.
                painter.end();
                icon = QIcon(sample);
            }
        }
        list_->item(row)->setIcon(icon);
    }
}

void FontChooser::preview() {
    const int row = list_->currentRow();
    // The current row is -1 when the list is empty, which can happen while fill() rebuilds it or
    // when the text is edited with no fonts found.
    if (row < 0 || static_cast<std::size_t>(row) >= fonts_.size()) {
        return;
    }
    const FontListing& listing = fonts_[static_cast<std::size_t>(row)];
    const FontLoad load = loadFontFile(listing.path, listing.index);
    if (!load.font) {
        preview_->setPixmap({});
        preview_->setText(QString::fromStdString(load.error));
        return;
    }
    preview_->setPixmap(QPixmap::fromImage(letteringPicture(*load.font, sample_->text())));
}

void FontChooser::chooseFolder() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Your Font Folder"), folder_->text());
    if (folder.isEmpty()) {
        return;
    }
    // The setting is stored before fill(), which asks for the font folders without passing this
    // one along. Cancelling returns earlier and leaves both the setting and the list as they were.
    QSettings().setValue("lettering/folder", folder);
    folder_->setText(folder);
    fill();
}

// The answer follows the highlighted row whether the dialog was accepted or cancelled, so the
// caller must check the dialog's result as well. It is a copy, usable after the dialog is gone,
// and is empty when no font is listed.
std::optional<FontListing> FontChooser::chosen() const {
    const int row = list_->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= fonts_.size()) {
        return std::nullopt;
    }
    return fonts_[static_cast<std::size_t>(row)];
}

} // namespace quarnasc
