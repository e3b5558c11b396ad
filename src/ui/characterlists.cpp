// The character lists: their widgets, their characters with names, and their layout.
#include "ui/characterlists.h"

#include "model/windows1252.h"
#include "picture/drawingpicture.h"
#include "ui/characternames.h"
#include "ui/formdesign.h"
#include "ui/mainwindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>

#include <optional>

namespace quarnasc {
namespace {

// The characters the extended list offers after those of Windows-1252.
constexpr char32_t FirstBlockElement = 0x2580;
// The last character of each range is included: 32 block elements here, 128 box-drawing characters
// below.
constexpr char32_t LastBlockElement = 0x259F;
constexpr char32_t FirstBoxDrawing = 0x2500;
constexpr char32_t LastBoxDrawing = 0x257F;

// Distances to the client's right and bottom edges that the lists and the switch keep.
constexpr int ListLeftMargin = 81;
// The list's top is at 64, so 67 leaves 3 pixels free below it: a client 372 high gives the list
// its design height of 305.
constexpr int ListHeightMargin = 67;
constexpr int CheckBoxLeftMargin = 109;

// The item has no owner until addItem hands it to a list, which then deletes it.
QListWidgetItem* characterItem(char32_t character) {
    auto* item = new QListWidgetItem(QString::fromUcs4(&character, 1));
    item->setSizeHint(QSize(ExtendedListCellWidth, ExtendedListCellHeight));
    item->setTextAlignment(Qt::AlignCenter);
    item->setToolTip(characterTip(character));
    return item;
}

// The character of the item at position, or of the last item below the last one.
std::optional<char32_t> characterIn(QListWidget* list, QPoint position) {
    QListWidgetItem* item = list->itemAt(position);
    if (item == nullptr) {
        // In an empty list this asks for item -1, which gives nullptr and is caught by the next
        // check.
        item = list->item(list->count() - 1);
    }
    if (item == nullptr || item->text().isEmpty()) {
        return std::nullopt;
    }
    // toUcs4 joins a surrogate pair into one code point, so a character above U+FFFF would come
    // back whole.
    return item->text().toUcs4().constFirst();
}

// The characters in a grid, four to a row.
void setUpCharacterGrid(QListWidget* list) {
    // A click can focus the list, but Tab passes it by.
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

} // namespace

QString characterTip(char32_t character) {
    // Pads to four hex digits, so 0xA0 becomes U+00A0; toUpper is there because arg writes hex
    // digits in lower case.
    const QString code = QString("U+%1").arg(character, 4, 16, QChar('0')).toUpper();
    if (const char* name = characterName(character)) {
        return QString("%1 %2 %3").arg(QString::fromUcs4(&character, 1), code, name);
    }
    // Reached only without a name in the table. The character itself is left out of the tip, as
    // this range holds control characters with nothing to show.
    if (character >= 0x80 && character <= 0x9F) {
        return CharacterLists::tr("%1: byte 0x%2, which Windows-1252 leaves undefined")
            .arg(code)
            .arg(character, 2, 16, QChar('0'))
            .toUpper();
    }
    return QString("%1 %2").arg(QString::fromUcs4(&character, 1), code);
}

CharacterLists::CharacterLists(Tform1& window, QWidget* client)
    : QObject(&window), window_(window) {
    CheckBox1 = place(new QCheckBox(tr("Junk Filter"), client), "CheckBox1", {520, 22, 105, 17});
    CheckBox1->setLayoutDirection(Qt::RightToLeft);
    CheckBox1->setChecked(true);
    CheckBox1->setFocusPolicy(Qt::ClickFocus);
    CheckBox1->setToolTip(tr("Show all characters in the Extended Ascii List"));
    // Connected after setChecked, so setting the starting state does not call the window's handler
    // while this object is still being built.
    connect(CheckBox1, &QCheckBox::toggled, &window, &Tform1::CheckBox1Click);

    // The characters chosen lately in a row above the list.
    xasciiRecent = place(new QListWidget(client), "xasciiRecent", {548, 40, 80, 24});
    xasciiRecent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    xasciiRecent->setToolTip(tr("Characters chosen lately"));
    xascii = place(new QListWidget(client), "xascii", {548, 64, 80, 305});
    xascii->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QListWidget* list : {xascii, xasciiRecent}) {
        setUpCharacterGrid(list);
        // Mouse presses in a scrolling list arrive at its viewport, not at the list, so the filter
        // has to sit there.
        list->viewport()->installEventFilter(this);
    }
}

// The constructor leaves the list empty, so this must run once before characterAt can find
// anything, and again whenever the switch changes. Clearing first keeps a second call from
// doubling the entries.
void CharacterLists::fill() {
    xascii->clear();
    const auto add = [this](char32_t character) { xascii->addItem(characterItem(character)); };
    // With the filter on, 0x91 and 0x92 (the curly single quotes) and 0xA0 to 0xFF give 98
    // characters; with it off, 0x80 to 0xFF give 128. The 160 block and line characters follow in
    // both cases.
    if (CheckBox1->isChecked()) {
        add(characterOf(0x91));
        add(characterOf(0x92));
        // The counter is an int because a std::uint8_t could never pass 0xFF and the loop would
        // not end.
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

std::optional<char32_t> CharacterLists::characterAt(QPoint position) const {
    return characterIn(xascii, position);
}

std::optional<char32_t> CharacterLists::recentAt(QPoint position) const {
    // Checked here because characterIn would answer a press on the empty part of the row with the
    // last character.
    if (xasciiRecent->itemAt(position) == nullptr) {
        return std::nullopt;
    }
    return characterIn(xasciiRecent, position);
}

void CharacterLists::remember(char32_t character) {
    rememberRecent(recent_, character);
    showRecent();
}

void CharacterLists::setRecent(const std::vector<char32_t>& characters) {
    recent_.clear();
    // Goes from oldest to newest, since each character remembered goes to the front: for A, B, C
    // it adds C, B, A, and A ends up first again.
    for (auto c = characters.rbegin(); c != characters.rend(); ++c) {
        rememberRecent(recent_, *c);
    }
    showRecent();
}

void CharacterLists::showRecent() {
    xasciiRecent->clear();
    for (const char32_t character : recent_) {
        xasciiRecent->addItem(characterItem(character));
    }
}

bool CharacterLists::isControl(const QObject* control) const {
    return control == xascii || control == xasciiRecent || control == CheckBox1;
}

void CharacterLists::fitClient(int clientWidth, int clientHeight) {
    // The width stays and the left edge moves with the client. The max keeps the height from going
    // negative in a client lower than 67 pixels.
    xascii->setGeometry(clientWidth - ListLeftMargin, xascii->y(), xascii->width(),
                        std::max(0, clientHeight - ListHeightMargin));
    // Reads the list's new x, so it must follow the setGeometry above.
    xasciiRecent->move(xascii->x(), xasciiRecent->y());
    CheckBox1->move(clientWidth - CheckBoxLeftMargin, CheckBox1->y());
}

bool CharacterLists::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // The position is relative to the viewport, which is what itemAt expects.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == xascii->viewport()) {
            window_.xasciiclick(at);
        } else if (watched == xasciiRecent->viewport()) {
            window_.xasciiRecentClick(at);
        }
    }
    // The press is passed on, so the list still handles it itself after the window's handler has
    // run.
    return QObject::eventFilter(watched, event);
}

} // namespace quarnasc
