// Decodes all 256 bytes once; Windows-1252 round-trips every byte.
#include "ui/charset.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

namespace quarnasc {

QChar characterOf(std::uint8_t byte) {
    static const QString table = [] {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i) {
            all[i] = static_cast<char>(i);
        }
        QStringDecoder decoder("windows-1252");
        return QString(decoder.decode(all));
    }();
    return table.at(byte);
}

} // namespace quarnasc
