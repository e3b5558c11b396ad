// The window's side of the character lists: a choice types the character and makes it the tools'
// one, F1 to F12 type the favourites, Ctrl+Shift with them set them.
#include "edit/editor.h"
#include "ui/mainwindow.h"

#include "picture/drawingpicture.h"
#include "ui/characterlists.h"
#include "ui/formdesign.h"
#include "ui/toolcontrols.h"

#include <QKeyEvent>
#include <QStatusBar>

namespace quarnasc {

void Tform1::CheckBox1Click() {
    characters_->fill();
}

void Tform1::xasciiclick(QPoint position) {
    if (const auto character = characters_->characterAt(position)) {
        chooseCharacter(*character);
    }
}

void Tform1::xasciiRecentClick(QPoint position) {
    if (const auto character = characters_->recentAt(position)) {
        chooseCharacter(*character);
    }
}

void Tform1::chooseCharacter(char32_t character) {
    // The character chosen is typed, and the drawing tools paint with it from now on.
    state_.brushChar = character;
    tools_->showBrushCharacter(state_.brushChar);
    showTool();
    apply(tr("Character"), [&] { return editor_->keypressed(character); });
    characters_->remember(character);
}

bool Tform1::favouriteKey(const QKeyEvent& event) {
    const int key = event.key() - Qt::Key_F1;
    if (key < 0 || key >= FavouriteCount) {
        return false;
    }
    if (event.modifiers() == Qt::NoModifier) {
        chooseCharacter(characters_->favourites()[static_cast<std::size_t>(key)]);
        return true;
    }
    if (event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        // Ctrl+Shift+F1 .. F12 keep the tools' character (the last one chosen or picked);
        // Shift+F10 is the context menu's key.
        characters_->favourites()[static_cast<std::size_t>(key)] = state_.brushChar;
        statusBar()->showMessage(
            tr("F%1 now types %2").arg(key + 1).arg(characterTip(state_.brushChar)), 4000);
        return true;
    }
    return false;
}

void Tform1::Favourites1Click() {
    QFont font = drawingFont();
    font.setPixelSize(ExtendedListPixelSize);
    FavouritesDialog dialog(this, characters_->favourites(), font);
    if (dialog.exec() == QDialog::Accepted) {
        characters_->favourites() = dialog.favourites();
    }
    focusDrawing();
}

} // namespace quarnasc
