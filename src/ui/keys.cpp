// Key translation.
#include "ui/keys.h"

#include "edit/editor.h"

#include <QKeyEvent>

namespace quarnasc {

// Turns a Qt key press into editor input with stateless functions that look at nothing but the
// event. virtualKeyOf goes by key code alone, whatever modifiers are held, and typedCharacterOf
// asks it before taking a key's text, so no press comes back as both a virtual key and a
// character. toolKeyOf makes a separate choice for tools that take typing, where Delete and the
// arrows share one type with the characters.
std::optional<int> virtualKeyOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_PageUp:
        return PageUpKey;
    case Qt::Key_PageDown:
        return PageDownKey;
    case Qt::Key_End:
        return EndKey;
    case Qt::Key_Home:
        return HomeKey;
    case Qt::Key_Left:
        return LeftKey;
    case Qt::Key_Up:
        return UpKey;
    case Qt::Key_Right:
        return RightKey;
    case Qt::Key_Down:
        return DownKey;
    case Qt::Key_Insert:
        return InsertKey;
    case Qt::Key_Delete:
        return DeleteKey;
    default:
        return std::nullopt;
    }
}

std::optional<char32_t> typedCharacterOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Has to stand before the refusal of Ctrl below, which would drop the paste key. Shift is not
    // looked at; Ctrl+Alt+V falls through and gives nothing.
    if (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier) &&
        event.key() == Qt::Key_V) {
        // The paste key; the Edit menu's shortcut takes it first wherever it is active.
        return PasteKey;
    }
    if (modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::AltModifier)) {
        return std::nullopt;
    }
    switch (event.key()) {
    case Qt::Key_Backspace:
        return BackspaceKey;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EnterKey;
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return std::nullopt;
    default:
        break;
    }
    // Counted in code points, so U+1F600, two QChars long, is still one character. The size test
    // comes first because front() needs an element to read.
    const QList<uint> characters = event.text().toUcs4();
    if (characters.size() != 1 || virtualKeyOf(event) || !QChar::isPrint(characters.front())) {
        return std::nullopt;
    }
    return static_cast<char32_t>(characters.front());
}

std::optional<ToolKey> toolKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::AltModifier)) {
        return std::nullopt;
    }
    using Kind = ToolKey::Kind;
    switch (event.key()) {
    case Qt::Key_Backspace:
        return ToolKey{Kind::Backspace, 0};
    case Qt::Key_Delete:
        return ToolKey{Kind::Delete, 0};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ToolKey{Kind::Enter, 0};
    case Qt::Key_Left:
        return ToolKey{Kind::Left, 0};
    case Qt::Key_Right:
        return ToolKey{Kind::Right, 0};
    case Qt::Key_Up:
        return ToolKey{Kind::Up, 0};
    case Qt::Key_Down:
        return ToolKey{Kind::Down, 0};
    case Qt::Key_Home:
        return ToolKey{Kind::Home, 0};
    case Qt::Key_End:
        return ToolKey{Kind::End, 0};
    default:
        break;
    }
    const QList<uint> characters = event.text().toUcs4();
    // Tab and Escape have no case above and end here, since a control character is not printable.
    if (characters.size() != 1 || !QChar::isPrint(characters.front())) {
        return std::nullopt;
    }
    return ToolKey{Kind::Character, static_cast<char32_t>(characters.front())};
}

// Goes by the key itself, not by the modifiers held: Shift+A is the A key and gives false.
bool isModifierKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return true;
    default:
        return false;
    }
}

} // namespace quarnasc
