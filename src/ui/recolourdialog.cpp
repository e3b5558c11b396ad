// The recolour dialog: two colour lists (the 99 and Default) and the part they apply to.
#include "ui/recolourdialog.h"

#include "ui/colors.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QRadioButton>

namespace quarnasc {
namespace {

// Each entry carries its colour value as item data, and callers go by that value, not by the row.
// The two default entries come after the palette and have no swatch.
QComboBox* colourList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (int index = 0; index < PaletteSize; ++index) {
        QPixmap swatch(16, 12);
        swatch.fill(toQColor(PaletteColors[static_cast<std::size_t>(index)]));
        list->addItem(QIcon(swatch), colourLabel(static_cast<std::uint8_t>(index)), index);
    }
    list->addItem(colourLabel(DefaultColor), DefaultColor);
    list->addItem(colourLabel(SwappedDefaultColor), SwappedDefaultColor);
    return list;
}

} // namespace

// The three radio buttons share this dialog as parent, which makes them exclude one another.
// "Both" needs no member: part() concludes it when neither of the other two is checked. Its key is
// O because Background already has B.
RecolourDialog::RecolourDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("RecolourBox");
    setWindowTitle(tr("Recolour Selection"));
    from_ = colourList(this, "RecolourFrom");
    to_ = colourList(this, "RecolourTo");
    foreground_ = new QRadioButton(tr("&Foreground"), this);
    foreground_->setObjectName("RecolourForeground");
    background_ = new QRadioButton(tr("&Background"), this);
    background_->setObjectName("RecolourBackground");
    auto* both = new QRadioButton(tr("B&oth"), this);
    both->setObjectName("RecolourBoth");
    foreground_->setChecked(true);
    auto* parts = new QHBoxLayout;
    parts->addWidget(foreground_);
    parts->addWidget(background_);
    parts->addWidget(both);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    // The ampersand in a row's label gives that row's field the focus, since QFormLayout makes the
    // field the label's buddy.
    form->addRow(tr("&Replace:"), from_);
    form->addRow(tr("&With:"), to_);
    form->addRow(tr("In:"), parts);
    form->addRow(buttons);
}

void RecolourDialog::setColours(std::uint8_t from, std::uint8_t to) {
    // findData gives -1 for a value that is not in the list, which leaves the box with nothing
    // chosen, so from and to should be palette indexes or one of the two default values.
    from_->setCurrentIndex(from_->findData(from));
    to_->setCurrentIndex(to_->findData(to));
}

std::uint8_t RecolourDialog::from() const {
    // With nothing chosen, currentData() is an invalid QVariant and toInt() gives 0, the same as
    // palette entry 0.
    return static_cast<std::uint8_t>(from_->currentData().toInt());
}

std::uint8_t RecolourDialog::to() const {
    return static_cast<std::uint8_t>(to_->currentData().toInt());
}

ColourPart RecolourDialog::part() const {
    return foreground_->isChecked()   ? ColourPart::Foreground
           : background_->isChecked() ? ColourPart::Background
                                      : ColourPart::Both;
}

} // namespace quarnasc
