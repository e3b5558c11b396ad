// Favourite and recent characters: their text form for the settings, and the dialog.
#include "ui/favourites.h"

#include "model/unicode.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include <algorithm>

namespace quarnasc {

// The one test that the settings text, both ways, and the dialog's fields go through, so a
// character refused here cannot come in by either.
bool isChoosableCharacter(char32_t c) {
    return isScalarValue(c) && !isControlCharacter(c) && !isC1Control(c);
}

QString charactersToText(const std::vector<char32_t>& characters) {
    QString text;
    for (const char32_t c : characters) {
        if (isChoosableCharacter(c)) {
            text += QString::fromUcs4(&c, 1);
        }
    }
    return text;
}

std::vector<char32_t> charactersFromText(const QString& text) {
    std::vector<char32_t> characters;
    // UCS-4 joins surrogate pairs, so a character beyond U+FFFF is tested and kept as one.
    for (const char32_t c : text.toUcs4()) {
        if (isChoosableCharacter(c)) {
            characters.push_back(c);
        }
    }
    return characters;
}

Favourites favouritesFromText(const QString& text) {
    const std::vector<char32_t> characters = charactersFromText(text);
    // Both counts are needed: thirteen characters with one control among them filter down to
    // twelve, but the keys after the control would have shifted. Such a text gives the defaults
    // whole, not a mix.
    if (characters.size() != FavouriteCount || text.toUcs4().size() != FavouriteCount) {
        return DefaultFavourites;
    }
    Favourites favourites{};
    std::copy(characters.begin(), characters.end(), favourites.begin());
    return favourites;
}

void rememberRecent(std::vector<char32_t>& recent, char32_t c) {
    // Taken out first, so that a repeated character moves to the front instead of standing twice:
    // A B C D with C gives C A B D, and with E gives E A B C. As c is a copy, it may come from
    // recent itself.
    recent.erase(std::remove(recent.begin(), recent.end(), c), recent.end());
    recent.insert(recent.begin(), c);
    if (recent.size() > RecentCount) {
        recent.resize(RecentCount);
    }
}

FavouritesDialog::FavouritesDialog(QWidget* parent, const Favourites& favourites, const QFont& font)
    : QDialog(parent), before_(favourites) {
    setObjectName("FavouritesBox");
    setWindowTitle(tr("Favourite Characters"));
    auto* form = new QFormLayout(this);
    for (int key = 0; key < FavouriteCount; ++key) {
        auto* field = new QLineEdit(QString::fromUcs4(&favourites[key], 1), this);
        field->setObjectName(QString("Favourite%1").arg(key + 1));
        field->setFont(font);
        field->setMaxLength(2); // one character, which may take two UTF-16 units
        field->setToolTip(tr("The character F%1 types").arg(key + 1));
        form->addRow(tr("F%1:").arg(key + 1), field);
        // The dialog is the field's parent and deletes it; fields_ only points to it, in key order
        // from 0, for favourites() to read.
        fields_[key] = field;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK closes the dialog without checking the fields; favourites() sorts out what can be used.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

Favourites FavouritesDialog::favourites() const {
    Favourites chosen = before_;
    for (int key = 0; key < FavouriteCount; ++key) {
        const QList<uint> characters = fields_[key]->text().toUcs4();
        // Counted in whole characters, because the length limit of two units also lets in two
        // plain letters: "ab" counts 2 and is passed over, a surrogate pair counts 1.
        if (characters.size() == 1 && isChoosableCharacter(characters.front())) {
            chosen[key] = characters.front();
        }
    }
    return chosen;
}

} // namespace quarnasc
