// The characters F1 to F12 type and the characters chosen lately, kept in the settings as text;
// and the dialog that sets the favourites.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <vector>

class QLineEdit;

namespace quarnasc {

inline constexpr int FavouriteCount = 12;
inline constexpr std::size_t RecentCount = 4; // one row of the character list

using Favourites = std::array<char32_t, FavouriteCount>;

// Shades, blocks, halves and dots: what block art is drawn with most.
inline constexpr Favourites DefaultFavourites = {U'\u2591', U'\u2592', U'\u2593', U'\u2588',
                                                 U'\u2580', U'\u2584', U'\u258C', U'\u2590',
                                                 U'\u25A0', U'\u00B7', U'\u2022', U'\u25CF'};

// Whether a cell may hold c when a key or the list puts it there: a character, not a control
// (C0, DEL or C1) nor a surrogate.
bool isChoosableCharacter(char32_t c);

// The characters as one text, and back: characters that are not choosable are left out.
QString charactersToText(const std::vector<char32_t>& characters);
std::vector<char32_t> charactersFromText(const QString& text);

// The favourites a setting gives: the defaults unless it holds twelve choosable characters.
Favourites favouritesFromText(const QString& text);

// Puts c first among the recent characters, at most RecentCount of them.
void rememberRecent(std::vector<char32_t>& recent, char32_t c);

// Edit > Favourite Characters...: one field per function key, `Favourite1` .. `Favourite12`.
class FavouritesDialog : public QDialog {
    Q_OBJECT

  public:
    FavouritesDialog(QWidget* parent, const Favourites& favourites, const QFont& font);
    // What the fields hold; a field left empty or holding anything but one choosable character
    // keeps that key's favourite.
    Favourites favourites() const;

  private:
    Favourites before_;
    std::array<QLineEdit*, FavouriteCount> fields_{};
};

} // namespace quarnasc
