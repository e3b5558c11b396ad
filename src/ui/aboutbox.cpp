// About box layout, at fixed positions in a fixed-size dialog.
#include "ui/aboutbox.h"

#include "ui/placement.h"

#include "ui/programicon.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace quarnasc {
namespace {

// Builds a small modal-style dialog by hand, without a layout, so each child's place is a literal
// offset inside its parent. The constructor makes the widgets and hands them to Qt's parent
// ownership. Showing the box then centres it and focuses the button, whose click ends the dialog
// as accepted.
QLabel* boldLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPixelSize(11);
    font.setBold(true);
    label->setFont(font);
    // No layout sizes this label, so it takes its size from the text, after the bold font is set;
    // callers then only move it.
    label->adjustSize();
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName("AboutBox");
    setWindowTitle(tr("About"));
    setFixedSize(298, 249);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    // Children of the panel count from its corner: the icon ends at x 8 + 65 = 73, and the texts
    // start at 88.
    panel->setGeometry(8, 8, 281, 201);

    auto* icon = new QLabel(panel);
    icon->setObjectName("ProgramIcon");
    icon->setGeometry(8, 8, 65, 57);
    icon->setPixmap(programPicture());
    icon->setScaledContents(true);

    boldLabel(tr("Quarn ASCII Editor"), "ProductName", panel)->move(88, 16);
    boldLabel(tr("Version 1.10a"), "Version", panel)->move(88, 40);
    // The Qt the program runs on, and the one it was built with when they differ.
    QString qt = QString("Qt %1").arg(QString::fromLatin1(qVersion()));
    // The first text is the library loaded at run time, the macro the headers compiled against;
    // equal versions leave just one number.
    if (qt != QString("Qt " QT_VERSION_STR)) {
        qt += tr(" (built with %1)").arg(QT_VERSION_STR);
    }
    auto* qtVersion = new QLabel(qt, panel);
    qtVersion->setObjectName("QtVersion");
    qtVersion->setGeometry(88, 64, 185, 17);
    auto* licence = new QLabel(tr("Free software under the MIT licence.\n"
                                  "Copyright (c) 2026 The QuarnAsc developers"),
                               panel);
    licence->setObjectName("Licence");
    licence->setWordWrap(true);
    licence->setGeometry(8, 96, 265, 60);

    OKButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), tr("OK"), this);
    OKButton->setObjectName("OKButton");
    // Centred by hand: (298 - 77) / 2 gives 110.5, hence 111. A new dialog width or button width
    // needs a new x.
    OKButton->setGeometry(111, 218, 77, 27);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick() {
    accept();
}

// Runs at each show, so the box follows a parent that has moved; without a parent its place is
// left alone.
void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (parentWidget() != nullptr) {
        centreOver(this, parentWidget());
    }
    activateWindow();
    OKButton->setFocus();
}

} // namespace quarnasc
