// Decodes all 256 bytes once; Windows-1252 round-trips every byte.
#include "charset/charset.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringDecoder>

namespace quarnasc {
namespace {

// The table is built on the first call and kept, and a character's index in it is its byte value.
// characterOf relies on this to look up by index.
const QString& characterTable() {
    static const QString table = [] {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i) {
            all[i] = static_cast<char>(i);
        }
        QStringDecoder decoder("windows-1252");
        return QString(decoder.decode(all));
    }();
    return table;
}

} // namespace

QChar characterOf(std::uint8_t byte) {
    return characterTable().at(byte);
}

std::optional<std::uint8_t> byteOf(QChar character) {
    // The table turned round, keyed by UTF-16 unit. For example, byte 0x80 decodes to the euro
    // sign U+20AC, so that character gives 0x80 back.
    static const QHash<char16_t, std::uint8_t> bytes = [] {
        QHash<char16_t, std::uint8_t> map;
        for (int i = 0; i < 256; ++i) {
            map.insert(characterTable().at(i).unicode(), static_cast<std::uint8_t>(i));
        }
        return map;
    }();
    const auto found = bytes.constFind(character.unicode());
    if (found == bytes.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

} // namespace quarnasc
