// The reference picture: its dialog, its place on the drawing, and the settings that keep it.
#include "ui/referenceimage.h"

#include "model/editorstate.h"
#include "ui/paintbox.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>

namespace quarnasc {
namespace {

// The settings key of a drawing's file: its absolute path hashed (a path holds characters a key
// may not).
QString settingsKey(const QString& drawingFile) {
    // The absolute path makes a relative and a full name of one file give the same key. A drawing
    // that is moved or renamed gets another key and so does not find its old entry.
    const QByteArray path = QFileInfo(drawingFile).absoluteFilePath().toUtf8();
    return "reference/" +
           QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex());
}

} // namespace

ReferenceImage::ReferenceImage(QWidget* dialogParent, PaintBox& box, const EditorState& state)
    : QObject(dialogParent), dialogParent_(dialogParent), box_(box), state_(state) {}

QRect ReferenceImage::area() const {
    if (picture_.isNull()) {
        return {};
    }
    // The width comes from the columns and the height follows the picture's aspect: 80 columns of
    // 8 pixels are 640 wide, and a 1600 x 1200 picture is then 480 high. The product is taken in
    // 64 bits because it could overflow an int before the division.
    const int width = placement_.columns * state_.charWidth;
    const int height = static_cast<int>(static_cast<qint64>(width) * picture_.height() /
                                        std::max(1, picture_.width()));
    // Columns count from 1 and rows from 0, so column 1, row 0 is the drawing's top-left pixel.
    return QRect((placement_.col - 1) * state_.charWidth, placement_.row * state_.lineHeight, width,
                 height);
}

void ReferenceImage::refresh() {
    // Hiding passes a null image but keeps picture_, so hasPicture() stays true while nothing is
    // shown. The opacity goes from percent to 0..1, 40 becoming 0.4.
    box_.setReference(placement_.shown ? picture_ : QImage(), area(), placement_.opacity / 100.0,
                      state_.theme == ClientTheme::Dark);
}

// The new picture is read before any member changes, so a failure leaves the old picture, its
// placement and its settings entry as they were. An empty path skips the reading and always
// succeeds, which is how a picture is removed.
bool ReferenceImage::place(const ReferencePlacement& placement) {
    QImage picture;
    if (!placement.path.isEmpty()) {
        QImageReader reader(placement.path);
        // Applies the orientation stored in the picture's metadata, so area() works with the width
        // and height as they are seen.
        reader.setAutoTransform(true);
        picture = reader.read();
        if (picture.isNull()) {
            return false;
        }
    }
    placement_ = placement;
    picture_ = picture;
    refresh();
    keep();
    return true;
}

void ReferenceImage::keep() {
    if (drawingFile_.isEmpty()) {
        return; // an unnamed drawing's picture is kept once it has a name
    }
    QSettings settings;
    // Without a picture the entry is removed rather than stored empty; followFile() takes a
    // missing entry to mean that none was kept.
    if (placement_.path.isEmpty()) {
        settings.remove(settingsKey(drawingFile_));
        return;
    }
    settings.setValue(settingsKey(drawingFile_), QVariantMap{{"path", placement_.path},
                                                             {"col", placement_.col},
                                                             {"row", placement_.row},
                                                             {"columns", placement_.columns},
                                                             {"opacity", placement_.opacity},
                                                             {"shown", placement_.shown}});
}

void ReferenceImage::followFile(const QString& drawingFile) {
    if (drawingFile == drawingFile_) {
        return;
    }
    const bool fromUnnamed = drawingFile_.isEmpty();
    // Set before anything below calls keep() or place(), since both write under the key of
    // drawingFile_; the old name is remembered only as whether there was one.
    drawingFile_ = drawingFile;
    const QVariantMap kept =
        drawingFile.isEmpty() ? QVariantMap() : QSettings().value(settingsKey(drawingFile)).toMap();
    if (kept.isEmpty()) {
        // Only a first name takes the current picture along. Going from one named file to another
        // without an entry, or to an unnamed drawing, clears it.
        if (fromUnnamed && hasPicture() && !drawingFile.isEmpty()) {
            keep(); // chosen before the drawing had its name
        } else {
            place({QString(), 1, 0, 80, 40, true});
        }
        return;
    }
    ReferencePlacement placement;
    placement.path = kept.value("path").toString();
    placement.col = kept.value("col", 1).toInt();
    placement.row = kept.value("row", 0).toInt();
    placement.columns = kept.value("columns", 80).toInt();
    placement.opacity = kept.value("opacity", 40).toInt();
    placement.shown = kept.value("shown", true).toBool();
    if (!place(placement)) {
        // The empty path also makes keep() remove this drawing's entry, so the unreadable picture
        // is not tried again the next time the file is opened.
        place({QString(), 1, 0, 80, 40, true}); // the picture is gone: nothing shows
    }
}

// The dialog lives on the stack and exec() blocks until it closes, so the lambdas may hold
// references to the locals here. Nothing is applied before it is accepted; Cancel leaves the
// placement untouched.
void ReferenceImage::edit() {
    QDialog dialog(dialogParent_);
    dialog.setObjectName("ReferenceDialog1");
    dialog.setWindowTitle(tr("Reference Image"));
    auto* form = new QFormLayout(&dialog);
    auto* pathRow = new QHBoxLayout;
    auto* path = new QLineEdit(placement_.path, &dialog);
    path->setObjectName("ReferencePath1");
    auto* browse = new QPushButton(tr("&Choose..."), &dialog);
    pathRow->addWidget(path, 1);
    pathRow->addWidget(browse);
    form->addRow(tr("&Picture:"), pathRow);
    connect(browse, &QPushButton::clicked, &dialog, [&] {
        const QString chosen =
            QFileDialog::getOpenFileName(&dialog, tr("Reference Image"), path->text());
        if (!chosen.isEmpty()) {
            path->setText(chosen);
        }
    });
    const auto spin = [&](const char* name, int low, int high, int value) {
        auto* box = new QSpinBox(&dialog);
        box->setObjectName(name);
        // The range must come before the value: a new spin box ends at 99 and would cut a value of
        // 120 down to that.
        box->setRange(low, high);
        box->setValue(value);
        return box;
    };
    QSpinBox* col = spin("ReferenceColumn1", 1, MaxCanvasColumns, placement_.col);
    QSpinBox* row = spin("ReferenceRow1", 0, MaxCanvasRows - 1, placement_.row);
    QSpinBox* columns = spin("ReferenceWidth1", 1, MaxCanvasColumns, placement_.columns);
    form->addRow(tr("From &column:"), col);
    form->addRow(tr("From &row:"), row);
    form->addRow(tr("&Width in columns:"), columns);
    auto* opacity = new QSlider(Qt::Horizontal, &dialog);
    opacity->setObjectName("ReferenceOpacity1");
    // The slider starts at 5, so a picture cannot be faded out entirely here; hiding it is the
    // check box's task.
    opacity->setRange(5, 100);
    opacity->setValue(placement_.opacity);
    form->addRow(tr("&Opacity:"), opacity);
    auto* shown = new QCheckBox(tr("&Show it"), &dialog);
    shown->setObjectName("ReferenceShown1");
    shown->setChecked(placement_.shown);
    form->addRow(shown);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // A button with the destructive role triggers neither accepted nor rejected, so it needs its
    // own connection. It clears the path and accepts, and place() then removes the picture and its
    // entry.
    QPushButton* remove = buttons->addButton(tr("&Remove"), QDialogButtonBox::DestructiveRole);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(remove, &QPushButton::clicked, &dialog, [&] {
        path->clear();
        dialog.accept();
    });
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The values follow the order of the fields in ReferencePlacement; columns, rows and width are
    // all ints, so a swap would still compile.
    const ReferencePlacement chosen{path->text(),     col->value(),     row->value(),
                                    columns->value(), opacity->value(), shown->isChecked()};
    // The dialog has already closed at this point; after the warning the former picture is still
    // in use.
    if (!place(chosen)) {
        QMessageBox::warning(dialogParent_, tr("Reference Image"),
                             tr("%1 could not be read as a picture.").arg(chosen.path));
    }
}

} // namespace quarnasc
