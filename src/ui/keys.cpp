// Key translation.
#include "ui/keys.h"

#include "edit/editor.h"
#include "model/windows1252.h"

#include <QKeyEvent>

namespace quarnasc {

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

std::optional<std::uint8_t> typedByteOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if (modifiers.testFlag(Qt::AltModifier) && !control) {
        return std::nullopt;
    }
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace:
        return BackspaceKey;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EnterKey;
    case Qt::Key_Escape:
        return std::uint8_t{27};
    default:
        break;
    }
    if (control) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            return static_cast<std::uint8_t>(key - Qt::Key_A + 1);
        }
        switch (key) {
        case Qt::Key_At:
            return std::uint8_t{0};
        case Qt::Key_BracketLeft:
            return std::uint8_t{27};
        case Qt::Key_Backslash:
            return std::uint8_t{28};
        case Qt::Key_BracketRight:
            return std::uint8_t{29};
        case Qt::Key_AsciiCircum:
            return std::uint8_t{30};
        case Qt::Key_Underscore:
        case Qt::Key_Minus:
            return std::uint8_t{31};
        default:
            return std::nullopt;
        }
    }
    const QString text = event.text();
    if (text.size() != 1 || virtualKeyOf(event)) {
        return std::nullopt;
    }
    return byteOf(text.at(0).unicode());
}

} // namespace quarnasc
