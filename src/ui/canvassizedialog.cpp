// The size dialog: two number fields and a three-by-three grid of anchor buttons, the chosen
// one marked with a dot.
#include "ui/canvassizedialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QSpinBox>
#include <QToolButton>

#include <QVBoxLayout>
#include <array>

namespace quarnasc {

// Builds a form with the current size filled in, nine anchor buttons, and OK and Cancel. The
// caller runs the dialog and, once it is accepted, reads columns, rows and anchor. Clicks on the
// grid and the starting choice both go through setAnchor, which keeps the stored anchor and the
// buttons in step.
CanvasSizeDialog::CanvasSizeDialog(int columns, int rows, QWidget* parent) : QDialog(parent) {
    setObjectName("CanvasSizeBox");
    setWindowTitle(tr("Canvas Size"));
    width_ = new QSpinBox(this);
    width_->setObjectName("CanvasWidth");
    // The range comes before the value: a new QSpinBox stops at 99, so a width of 120 set first
    // would be cut to 99.
    width_->setRange(1, MaxCanvasColumns);
    width_->setValue(columns);
    width_->setSuffix(tr(" columns"));
    height_ = new QSpinBox(this);
    height_->setObjectName("CanvasHeight");
    height_->setRange(1, MaxCanvasRows);
    height_->setValue(rows);
    height_->setSuffix(tr(" rows"));

    auto* places = new QGridLayout;
    auto* group = new QButtonGroup(this);
    static constexpr std::array<const char*, 9> Places = {
        QT_TR_NOOP("top left"),    QT_TR_NOOP("top"),    QT_TR_NOOP("top right"),
        QT_TR_NOOP("left"),        QT_TR_NOOP("centre"), QT_TR_NOOP("right"),
        QT_TR_NOOP("bottom left"), QT_TR_NOOP("bottom"), QT_TR_NOOP("bottom right")};
    for (int i = 0; i < 9; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString("Anchor%1").arg(i));
        // Its place, for a screen reader: the button shows only a dot when chosen.
        button->setAccessibleName(
            tr("Keep the drawing at the %1").arg(tr(Places[static_cast<std::size_t>(i)])));
        button->setCheckable(true);
        button->setFixedSize(24, 24);
        button->setToolTip(tr("Keep the drawing at this side"));
        group->addButton(button, i);
        // The id gives the cell: button 5 lands in row 1, column 2, the place that Places[5] calls
        // right. The same id is cast to Anchor, so Anchor's values must follow this order too.
        places->addWidget(button, i / 3, i % 3);
        anchors_[static_cast<std::size_t>(i)] = button;
    }
    // idClicked comes from the user's clicks only, so the setChecked calls in setAnchor do not
    // lead back here.
    connect(group, &QButtonGroup::idClicked, this,
            [this](int id) { setAnchor(static_cast<Anchor>(id)); });
    // Has to wait until the loop has filled anchors_, since setAnchor uses all nine pointers.
    setAnchor(Anchor::TopLeft);

    auto* form = new QFormLayout;
    form->addRow(tr("&Width:"), width_);
    form->addRow(tr("&Height:"), height_);
    form->addRow(tr("Anchor:"), places);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

int CanvasSizeDialog::columns() const {
    return width_->value();
}

int CanvasSizeDialog::rows() const {
    return height_->value();
}

void CanvasSizeDialog::setAnchor(Anchor anchor) {
    anchor_ = anchor;
    for (std::size_t i = 0; i < anchors_.size(); ++i) {
        const bool chosen = static_cast<std::size_t>(anchor) == i;
        // The button group is exclusive and refuses to uncheck its checked button. Going from 0 to
        // 4, the false for 0 is ignored, and checking 4 then unchecks 0.
        anchors_[i]->setChecked(chosen);
        anchors_[i]->setText(chosen ? QString(QChar(0x25CF)) : QString());
    }
}

} // namespace quarnasc
