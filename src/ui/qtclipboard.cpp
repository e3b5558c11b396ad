// Clipboard adapter.
#include "ui/qtclipboard.h"

#include "model/windows1252.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quarnasc {

void QtClipboard::setText(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes) {
        text += QChar(characterOf(static_cast<std::uint8_t>(byte)));
    }
    QGuiApplication::clipboard()->setText(text);
}

std::optional<std::string> QtClipboard::text() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        return std::nullopt;
    }
    std::string bytes;
    for (QChar character : data->text()) {
        bytes += static_cast<char>(byteOf(character.unicode()).value_or('?'));
    }
    return bytes;
}

} // namespace quarnasc
