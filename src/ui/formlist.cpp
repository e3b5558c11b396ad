// The extended character list: its characters (the Junk Filter's choice, then the block elements
// and the box-drawing lines) in a grid with their names, the row of characters chosen lately, the
// favourites of F1 to F12, and a choice that types the character and makes it the tools' one.
#include "ui/mainwindow.h"

#include "model/windows1252.h"
#include "picture/drawingpicture.h"
#include "ui/characternames.h"
#include "ui/formdesign.h"
#include "ui/toolcontrols.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QStatusBar>

#include <optional>

namespace quarnasc {
namespace {

// The characters the extended list offers after those of Windows-1252.
constexpr char32_t FirstBlockElement = 0x2580;
constexpr char32_t LastBlockElement = 0x259F;
constexpr char32_t FirstBoxDrawing = 0x2500;
constexpr char32_t LastBoxDrawing = 0x257F;

// "▀ U+2580 UPPER HALF BLOCK"; a byte Windows-1252 leaves undefined is named as that byte.
QString characterTip(char32_t character) {
    const QString code = QString("U+%1").arg(character, 4, 16, QChar('0')).toUpper();
    if (const char* name = characterName(character)) {
        return QString("%1 %2 %3").arg(QString::fromUcs4(&character, 1), code, name);
    }
    if (character >= 0x80 && character <= 0x9F) {
        return QString("%1: byte 0x%2, which Windows-1252 leaves undefined")
            .arg(code)
            .arg(character, 2, 16, QChar('0'))
            .toUpper();
    }
    return QString("%1 %2").arg(QString::fromUcs4(&character, 1), code);
}

QListWidgetItem* characterItem(char32_t character) {
    auto* item = new QListWidgetItem(QString::fromUcs4(&character, 1));
    item->setSizeHint(QSize(ExtendedListCellWidth, ExtendedListCellHeight));
    item->setTextAlignment(Qt::AlignCenter);
    item->setToolTip(characterTip(character));
    return item;
}

// The character of the item at position, or of the last item below the last one.
std::optional<char32_t> characterAt(QListWidget* list, QPoint position) {
    QListWidgetItem* item = list->itemAt(position);
    if (item == nullptr) {
        item = list->item(list->count() - 1);
    }
    if (item == nullptr || item->text().isEmpty()) {
        return std::nullopt;
    }
    return item->text().toUcs4().constFirst();
}

} // namespace

void Tform1::setUpCharacterGrid(QListWidget* list) {
    list->setFocusPolicy(Qt::ClickFocus);
    list->setViewMode(QListView::IconMode);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setSpacing(0);
    list->setGridSize(QSize(ExtendedListCellWidth, ExtendedListCellHeight));
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = drawingFont();
    font.setPixelSize(ExtendedListPixelSize);
    list->setFont(font);
}

void Tform1::fillExtendedList() {
    xascii->clear();
    const auto add = [this](char32_t character) { xascii->addItem(characterItem(character)); };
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
    if (const auto character = characterAt(xascii, position)) {
        chooseCharacter(*character);
    }
}

void Tform1::xasciiRecentClick(QPoint position) {
    if (xasciiRecent->itemAt(position) != nullptr) {
        chooseCharacter(*characterAt(xasciiRecent, position));
    }
}

void Tform1::chooseCharacter(char32_t character) {
    // The character chosen is typed, and the drawing tools paint with it from now on.
    state_.brushChar = character;
    tools_->showBrushCharacter(state_.brushChar);
    showTool();
    apply("Character", [&] { return editor_->keypressed(character); });
    rememberRecent(recent_, character);
    showRecent();
}

void Tform1::showRecent() {
    xasciiRecent->clear();
    for (const char32_t character : recent_) {
        xasciiRecent->addItem(characterItem(character));
    }
}

void Tform1::setRecentCharacters(const std::vector<char32_t>& characters) {
    recent_.clear();
    for (auto c = characters.rbegin(); c != characters.rend(); ++c) {
        rememberRecent(recent_, *c);
    }
    showRecent();
}

void Tform1::setFavourites(const Favourites& favourites) {
    favourites_ = favourites;
}

bool Tform1::favouriteKey(const QKeyEvent& event) {
    const int key = event.key() - Qt::Key_F1;
    if (key < 0 || key >= FavouriteCount) {
        return false;
    }
    if (event.modifiers() == Qt::NoModifier) {
        chooseCharacter(favourites_[static_cast<std::size_t>(key)]);
        return true;
    }
    if (event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        // Ctrl+Shift+F1 .. F12 keep the tools' character (the last one chosen or picked);
        // Shift+F10 is the context menu's key.
        favourites_[static_cast<std::size_t>(key)] = state_.brushChar;
        statusBar()->showMessage(
            QString("F%1 now types %2").arg(key + 1).arg(characterTip(state_.brushChar)), 4000);
        return true;
    }
    return false;
}

void Tform1::Favourites1Click() {
    QFont font = drawingFont();
    font.setPixelSize(ExtendedListPixelSize);
    FavouritesDialog dialog(this, favourites_, font);
    if (dialog.exec() == QDialog::Accepted) {
        favourites_ = dialog.favourites();
    }
    focusDrawing();
}

} // namespace quarnasc
