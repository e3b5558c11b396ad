// The status bar's fields and the pointer label's pace.
#include "ui/statusline.h"

#include "model/editorstate.h"
#include "ui/colors.h"
#include "ui/mainwindow.h"
#include "ui/numberfield.h"
#include "ui/paintbox.h"
#include "ui/spinbutton.h"
#include "ui/windowcommands.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace quarnasc {
namespace {

// Milliseconds between two updates of the pointer label at most.
constexpr int PointerLabelInterval = 40;

} // namespace

StatusLine::StatusLine(Tform1& window, QStatusBar& bar, const EditorState& state)
    : QObject(&window), state_(state) {
    bar.setObjectName("StatusBar");
    zoomLabel_ = new QLabel(&window);
    zoomLabel_->setObjectName("ZoomLabel");
    // Wide enough for every zoom, so that the status bar does not shift as it changes.
    zoomLabel_->setMinimumWidth(zoomLabel_->fontMetrics().horizontalAdvance(tr("Zoom 25%")) + 4);
    toolLabel_ = new QLabel(&window);
    toolLabel_->setObjectName("ToolLabel");
    pointerLabel_ = new QLabel(&window);
    pointerLabel_->setObjectName("PointerLabel");
    // The two share what the status bar's other fields leave, their texts cut at its end rather
    // than pushing into those fields; a new text lays nothing out again.
    for (QLabel* label : {toolLabel_, pointerLabel_}) {
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setMinimumWidth(0);
    }
    toolLabel_->setToolTip(tr("The tool and what a press on the drawing does"));
    pointerLabel_->setToolTip(tr("The cell under the pointer"));
    bar.addWidget(toolLabel_, 3);
    bar.addWidget(pointerLabel_, 2);
    pointerTimer_ = new QTimer(this);
    pointerTimer_->setSingleShot(true);
    connect(pointerTimer_, &QTimer::timeout, this, &StatusLine::writePointerLabel);
    rowBytesLabel_ = new QLabel(&window);
    rowBytesLabel_->setObjectName("RowBytesLabel");
    // Opaque: its new text repaints it alone, not the status bar and window behind it.
    rowBytesLabel_->setAutoFillBackground(true);
    encodingLabel_ = new QLabel(&window);
    encodingLabel_->setObjectName("EncodingLabel");
    encodingLabel_->setToolTip(tr("The encoding that Save writes (File > Encoding)"));
    // The drawing's height beside what the status bar says of its rows: the toolbar has no room
    // left at the window's smallest width.
    auto* height = new QWidget(&window);
    height->setObjectName("HeightControl");
    auto* heightLayout = new QHBoxLayout(height);
    heightLayout->setContentsMargins(0, 0, 0, 0);
    heightLayout->setSpacing(0);
    auto* heightCaption = new QLabel(tr("Rows "), height);
    heightCaption->setObjectName("HeightLabel");
    heightedit = new QLineEdit(QString::number(state_.rows()), height);
    heightedit->setObjectName("heightedit");
    heightedit->setFixedWidth(44);
    heightedit->setToolTip(tr("Rows of the Drawing"));
    heightedit->setAccessibleName(tr("Rows of the drawing"));
    heightedit->setValidator(new QIntValidator(1, MaxCanvasRows, heightedit));
    new NumberFieldKeys(
        heightedit, window.surface(),
        [this, &window] {
            bool number = false;
            const int rows = heightedit->text().toInt(&number);
            if (number) {
                window.commands().canvas.heighteditDone(std::clamp(rows, 1, MaxCanvasRows));
            }
            showRows(state_.rows());
        },
        [this] { showRows(state_.rows()); });
    SpinButton2 = new SpinButton(height);
    SpinButton2->setObjectName("SpinButton2");
    SpinButton2->setFixedSize(15, 21);
    heightLayout->addWidget(heightCaption);
    heightLayout->addWidget(heightedit);
    heightLayout->addWidget(SpinButton2);
    bar.addPermanentWidget(height);
    bar.addPermanentWidget(encodingLabel_);
    bar.addPermanentWidget(rowBytesLabel_);
    bar.addPermanentWidget(zoomLabel_);
    connect(SpinButton2, &SpinButton::downClicked, &window,
            [&window] { window.commands().canvas.SpinButton2DownClick(); });
    connect(SpinButton2, &SpinButton::upClicked, &window,
            [&window] { window.commands().canvas.SpinButton2UpClick(); });
}

void StatusLine::showTool(const QString& text) {
    toolLabel_->setText(text);
}

void StatusLine::showPointerCell(CellPoint cell) {
    if (cell == pointerCell_) {
        return;
    }
    pointerCell_ = cell;
    if (!pointerShown_.isValid() || pointerShown_.elapsed() >= PointerLabelInterval) {
        writePointerLabel();
    } else if (!pointerTimer_->isActive()) {
        pointerTimer_->start(PointerLabelInterval - static_cast<int>(pointerShown_.elapsed()));
    }
}

void StatusLine::follow(const Change& change) {
    bool touched = change.wholeDrawing || change.widthBefore != change.widthAfter ||
                   change.sizeBefore != change.sizeAfter;
    for (std::size_t k = 0; k < change.cells.size() && !touched; ++k) {
        touched =
            change.cells[k].col == pointerCell_.col && change.cells[k].row == pointerCell_.row;
    }
    if (touched) {
        writePointerLabel();
    }
}

void StatusLine::writePointerLabel() {
    pointerShown_.start();
    const CellPoint cell = pointerCell_;
    if (cell.col < 1 || cell.col > state_.maxWidth || cell.row < 0 || cell.row > state_.lastRow()) {
        pointerLabel_->clear();
        return;
    }
    const Cell& shown = state_.Grid(cell.col, cell.row);
    const QString code = QString::number(static_cast<uint>(shown.ch), 16).toUpper();
    pointerLabel_->setText(tr("Col %1, Row %2: '%3' U+%4, %5 on %6")
                               .arg(cell.col)
                               .arg(cell.row + 1)
                               .arg(QString::fromUcs4(&shown.ch, 1), code.rightJustified(4, '0'),
                                    colourName(shown.fg), colourName(shown.bg)));
}

void StatusLine::showRows(int rows) {
    const QString text = QString::number(rows);
    if (heightedit->text() != text) {
        heightedit->setText(text);
    }
}

void StatusLine::showEncoding(const QString& text) {
    encodingLabel_->setText(text);
}

void StatusLine::showRowBytes(const QString& text) {
    // The cursor's readout changes at every key: at a fixed size its new text repaints the
    // label alone, where a label that fits its text lays the whole status bar out again. It
    // grows (in steps, so seldom) for a longer text, and never shrinks.
    constexpr int Step = 24;
    const int needed =
        rowBytesLabel_->fontMetrics().horizontalAdvance(text) + 2 * rowBytesLabel_->margin() + 4;
    if (needed > rowBytesLabel_->minimumWidth() ||
        rowBytesLabel_->minimumWidth() != rowBytesLabel_->maximumWidth()) {
        rowBytesLabel_->setFixedSize((needed + Step - 1) / Step * Step,
                                     rowBytesLabel_->sizeHint().height());
    }
    rowBytesLabel_->setText(text);
}

void StatusLine::showZoom(const QString& text) {
    zoomLabel_->setText(text);
}

} // namespace quarnasc
