// File names whose bytes are not valid UTF-8. Qt turns such bytes into replacement characters,
// which names another file (or none); here each such byte is held in the name as a code of its
// own (U+DC80 + the byte less 0x80, a lone low surrogate, as Python's "surrogateescape" does), so
// that the name goes back to its bytes for the system and shows readably to the user.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quarnasc {

// The name for bytes of the system (argv, a directory entry): UTF-8, any byte outside it kept.
QString fileNameFromBytes(const QByteArray& bytes);

// The bytes of a name that holds a kept byte; nothing when Qt's own names do for it.
std::optional<QByteArray> keptFileBytes(const QString& name);

// The name given as the FILE argument of a command line (after Qt took its own options): the
// first argument that is not an option, or the first after "--", from its own bytes; empty when
// there is none. Qt's own reading of the arguments loses bytes that are not UTF-8.
QString fileArgument(int argc, const char* const* argv);

// The name as the user sees it: each kept byte shown as the replacement character.
QString shownFileName(const QString& name);

} // namespace quarnasc
