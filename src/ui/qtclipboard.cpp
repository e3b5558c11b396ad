// Clipboard adapter.
#include "ui/qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "model/unicode.h"

namespace quarnasc {

void QtClipboard::setText(const std::string& bytes) {
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

bool QtClipboard::withText(const std::function<void(std::string_view text)>& use) const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        return false;
    }
    // The bytes as the clipboard gives them, without going through a QString: UTF-8 when the
    // owner offers it, and plain text otherwise, which is taken as UTF-8 only when it is.
    static const QString Utf8Text = QStringLiteral("text/plain;charset=utf-8");
    QByteArray bytes =
        data->data(data->hasFormat(Utf8Text) ? Utf8Text : QStringLiteral("text/plain"));
    Utf8Check check;
    check.feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!check.valid()) {
        bytes = data->text().toUtf8();
    }
    use(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return true;
}

} // namespace quarnasc
