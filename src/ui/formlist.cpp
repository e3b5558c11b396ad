// The extended character list: its characters (the Junk Filter's choice, then the block elements
// and the box-drawing lines), and a click that types one and makes it the tools' character.
#include "ui/mainwindow.h"

#include "model/windows1252.h"
#include "ui/formdesign.h"
#include "ui/toolcontrols.h"

#include <QCheckBox>
#include <QListWidget>

namespace quarnasc {
namespace {

// The characters the extended list offers after those of Windows-1252.
constexpr char32_t FirstBlockElement = 0x2580;
constexpr char32_t LastBlockElement = 0x259F;
constexpr char32_t FirstBoxDrawing = 0x2500;
constexpr char32_t LastBoxDrawing = 0x257F;

} // namespace

void Tform1::fillExtendedList() {
    xascii->clear();
    const auto add = [this](char32_t character) {
        auto* item = new QListWidgetItem(QString::fromUcs4(&character, 1));
        item->setSizeHint(QSize(xascii->viewport()->width(), ExtendedListRowHeight));
        xascii->addItem(item);
    };
    if (CheckBox1->isChecked()) {
        add(characterOf(0x91));
        add(characterOf(0x92));
        for (int byte = 0xA0; byte <= 0xFF; ++byte) {
            add(characterOf(static_cast<std::uint8_t>(byte)));
        }
    } else {
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            add(characterOf(static_cast<std::uint8_t>(byte)));
        }
    }
    // The block elements with the shades, then the box-drawing lines: what IRC art is made of.
    for (char32_t character = FirstBlockElement; character <= LastBlockElement; ++character) {
        add(character);
    }
    for (char32_t character = FirstBoxDrawing; character <= LastBoxDrawing; ++character) {
        add(character);
    }
}

void Tform1::CheckBox1Click() {
    fillExtendedList();
}

void Tform1::xasciiclick(QPoint position) {
    QListWidgetItem* item = xascii->itemAt(position);
    if (item == nullptr) {
        item = xascii->item(xascii->count() - 1);
    }
    if (item == nullptr || item->text().isEmpty()) {
        return;
    }
    // The character chosen is typed, and the drawing tools paint with it from now on.
    state_.brushChar = item->text().toUcs4().constFirst();
    tools_->showBrushCharacter(state_.brushChar);
    showTool();
    apply("Character", editor_->keypressed(state_.brushChar));
}

} // namespace quarnasc
