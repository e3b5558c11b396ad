// The character lists beside the drawing: the extended character list (xascii, the Junk
// Filter's choice of Windows-1252 characters, then the block elements and box-drawing lines) in
// a grid with their names, the row of characters chosen lately (xasciiRecent), the Junk Filter
// switch (CheckBox1), and the favourites that F1 to F12 type. A press on a list goes to the
// window's handlers.
#pragma once

#include "ui/favourites.h"

#include <QObject>
#include <QPoint>

#include <optional>
#include <vector>

class QCheckBox;
class QListWidget;

namespace quarnasc {

class Tform1;

class CharacterLists : public QObject {
    Q_OBJECT

  public:
    CharacterLists(Tform1& window, QWidget* client);

    // Fills the extended list as the Junk Filter says.
    void fill();
    // The character of the extended list's item at position (the last one below the last
    // item); of the recent row's item at position, none between items.
    std::optional<char32_t> characterAt(QPoint position) const;
    std::optional<char32_t> recentAt(QPoint position) const;
    // Puts character first among the recent ones.
    void remember(char32_t character);
    const std::vector<char32_t>& recent() const { return recent_; }
    // Oldest last, as recent() gives them.
    void setRecent(const std::vector<char32_t>& characters);
    const Favourites& favourites() const { return favourites_; }
    Favourites& favourites() { return favourites_; }
    void setFavourites(const Favourites& favourites) { favourites_ = favourites; }
    // Whether control is one of the lists or the switch, which take the keyboard on a click.
    bool isControl(const QObject* control) const;
    // The lists keep to the window's right edge and the extended one to its bottom.
    void fitClient(int clientWidth, int clientHeight);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showRecent();

    Tform1& window_;
    QCheckBox* CheckBox1 = nullptr;             // "Junk Filter" of the character list
    QListWidget* xascii = nullptr;              // the extended character list
    QListWidget* xasciiRecent = nullptr;        // the characters chosen lately
    Favourites favourites_ = DefaultFavourites; // what F1 .. F12 type
    std::vector<char32_t> recent_;              // chosen lately, newest first
};

// "▀ U+2580 UPPER HALF BLOCK"; a byte Windows-1252 leaves undefined is named as that byte.
QString characterTip(char32_t character);

} // namespace quarnasc
