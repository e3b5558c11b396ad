// The ANSI export dialog's fields.
#include "ui/ansiexportdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace quarnasc {
namespace {

// Fills a form from the given options and reads the widgets back into a fresh set when asked. A
// character the code page lacks, passed in as lacking, forces the UTF-8 box on and locks it. The
// buttons only set the dialog's result, so a caller must look at that before using what options()
// returns.
QLineEdit* field(QWidget* parent, const char* name, const std::string& text, int length) {
    auto* edit = new QLineEdit(QString::fromStdString(text), parent);
    edit->setObjectName(name);
    // The limit also cuts text already in the field: a 40-character title passed in with length 35
    // shows its first 35.
    edit->setMaxLength(length);
    return edit;
}

} // namespace

AnsiExportDialog::AnsiExportDialog(QWidget* parent, const AnsiWriteOptions& options,
                                   std::optional<char32_t> lacking)
    : QDialog(parent) {
    setObjectName("AnsiExportBox");
    setWindowTitle(tr("Export ANSI Art"));
    auto* form = new QFormLayout(this);
    // SAUCE holds 35, 20 and 20 characters.
    title_ = field(this, "AnsiTitle", options.title, 35);
    author_ = field(this, "AnsiAuthor", options.author, 20);
    group_ = field(this, "AnsiGroup", options.group, 20);
    // The row's label becomes the field's buddy, so Alt with the marked letter moves the focus
    // there.
    form->addRow(tr("&Title:"), title_);
    form->addRow(tr("&Author:"), author_);
    form->addRow(tr("&Group:"), group_);
    utf8_ = new QCheckBox(tr("&UTF-8 characters instead of code page 437"), this);
    utf8_->setObjectName("AnsiUtf8");
    // A lacking character overrides the option passed in, so the box starts checked even when utf8
    // was false.
    utf8_->setChecked(options.utf8 || lacking.has_value());
    form->addRow(utf8_);
    if (lacking) {
        // Said, and the only choice: code page 437 cannot hold the art.
        utf8_->setEnabled(false);
        // At least four hex digits, padded with zeros: 0x3c0 gives U+03C0, while 0x1f600 keeps its
        // five as U+1F600.
        const QString code =
            QString("U+%1").arg(static_cast<uint>(*lacking), 4, 16, QChar('0')).toUpper();
        auto* why = new QLabel(tr("Code page 437 has no byte for %1 (%2): the art is "
                                  "written in UTF-8, which terminals show but older ANSI "
                                  "viewers do not.")
                                   .arg(QString::fromUcs4(&*lacking, 1), code),
                               this);
        why->setObjectName("AnsiUtf8Reason");
        why->setWordWrap(true);
        form->addRow(why);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// Starts from default options, not those the constructor received, so only the four fields set
// here carry the user's choices. A disabled box still reports its check, which keeps a forced
// UTF-8 in the result.
AnsiWriteOptions AnsiExportDialog::options() const {
    AnsiWriteOptions options;
    options.title = title_->text().toStdString();
    options.author = author_->text().toStdString();
    options.group = group_->text().toStdString();
    options.utf8 = utf8_->isChecked();
    return options;
}

} // namespace quarnasc
