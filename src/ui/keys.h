// Qt key events as the editor's inputs: a Windows virtual-key code for the keys without a
// character, the typed Windows-1252 byte for the others.
#pragma once

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace quarnasc {

// The virtual-key code of Page Up .. Delete, or nothing for any other key.
std::optional<int> virtualKeyOf(const QKeyEvent& event);

// The byte that the key types: the control bytes of Backspace, Enter and Ctrl+V (paste), the
// Windows-1252 byte of the typed character otherwise. Nothing for keys that type nothing, Escape
// (it hides the selection), Tab (it moves the focus), Ctrl and Alt combinations (shortcuts and menu
// keys), and characters that Windows-1252 lacks.
std::optional<std::uint8_t> typedByteOf(const QKeyEvent& event);

} // namespace quarnasc
