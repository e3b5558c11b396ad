// Qt key events as the editor's inputs: a Windows virtual-key code for the keys without a
// character, the typed character for the others.
#pragma once

#include "tools/tool.h"

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace quarnasc {

// The virtual-key code of Page Up .. Delete, or nothing for any other key.
std::optional<int> virtualKeyOf(const QKeyEvent& event);

// The character that the key types: the control characters of Backspace, Enter and Ctrl+V
// (paste), the typed printable character otherwise, whatever its script. Nothing for keys that
// type nothing or more than one character, Escape (it hides the selection), Tab (it moves the
// focus), and Ctrl and Alt combinations (shortcuts and menu keys).
std::optional<char32_t> typedCharacterOf(const QKeyEvent& event);

// The key as a tool that takes typing gets it: a printable character, or Backspace, Delete,
// Enter, the arrows, Home and End; nothing for any other key or with Ctrl or Alt held.
std::optional<ToolKey> toolKeyOf(const QKeyEvent& event);

// Shift, Ctrl, Alt, Meta or AltGr pressed alone.
bool isModifierKey(const QKeyEvent& event);

} // namespace quarnasc
