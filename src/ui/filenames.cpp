// Names of bytes, with the bytes that UTF-8 does not take kept as lone low surrogates.
#include "ui/filenames.h"

#include "model/unicode.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quarnasc {
namespace {

// Bytes are turned into names one UTF-8 sequence at a time, and a byte that starts no well-formed
// sequence becomes this base plus its value, so 0xE9 is held as U+DCE9. Subtracting the base gives
// the byte back. fileArgument feeds the chosen command line argument through the same conversion.
constexpr char16_t KeptByteBase = 0xDC00; // U+DC80..U+DCFF hold the bytes 0x80..0xFF

bool isKeptByte(QChar c) {
    return c.unicode() >= KeptByteBase + 0x80 && c.unicode() <= KeptByteBase + 0xFF;
}

// The length of the well-formed UTF-8 sequence that starts the bytes, or 0 when none does.
std::size_t utf8SequenceLength(const std::uint8_t* b, std::size_t available) {
    // The first byte is read without a check, so the caller must have at least one byte available.
    if (b[0] < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // These limits apply to the second byte alone; the narrower ranges below refuse bad sequences
    // there. For example, E0 80 80 fails because 0x80 is below 0xA0, and ED A0 80 because 0xA0 is
    // above 0x9F.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (b[0] >= 0xC2 && b[0] <= 0xDF) {
        length = 2;
    } else if (b[0] >= 0xE0 && b[0] <= 0xEF) {
        length = 3;
        low = b[0] == 0xE0 ? 0xA0 : 0x80;  // no overlong form
        high = b[0] == 0xED ? 0x9F : 0xBF; // no surrogate
    } else if (b[0] >= 0xF0 && b[0] <= 0xF4) {
        length = 4;
        low = b[0] == 0xF0 ? 0x90 : 0x80;
        high = b[0] == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off by the end of the input is refused without
    // reading past it.
    if (available < length || b[1] < low || b[1] > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (b[i] < 0x80 || b[i] > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

QString fileNameFromBytes(const QByteArray& bytes) {
    QString name;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const auto size = static_cast<std::size_t>(bytes.size());
    for (std::size_t i = 0; i < size;) {
        const std::size_t length = utf8SequenceLength(data + i, size - i);
        if (length == 0) {
            // Only one byte is consumed, so reading resumes at the very next one. In 61 E9 62, E9
            // asks for three bytes but two remain, so it is kept alone and 62 still decodes as
            // "b".
            name += QChar(static_cast<char16_t>(KeptByteBase + data[i]));
            ++i;
            continue;
        }
        name += QString::fromUtf8(reinterpret_cast<const char*>(data + i),
                                  static_cast<qsizetype>(length));
        i += length;
    }
    return name;
}

QString fileArgument(int argc, const char* const* argv) {
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (options && argument == "--") {
            options = false;
            continue;
        }
        // A lone "-" counts as a file name because of the size test. After "--" the flag is off,
        // so in "prog -x -- -a.txt" the result is "-a.txt".
        if (options && argument.size() > 1 && argument.front() == '-') {
            continue;
        }
        return fileNameFromBytes(QByteArray(argv[i]));
    }
    return {};
}

std::optional<QByteArray> keptFileBytes(const QString& name) {
    bool kept = false;
    for (const QChar c : name) {
        kept = kept || isKeptByte(c);
    }
    if (!kept) {
        return std::nullopt;
    }
    QByteArray bytes;
    qsizetype from = 0;
    // The loop runs one step past the end so that the text after the last kept byte is flushed
    // too. Each stop encodes the run since the previous stop, which may be empty, then adds the
    // kept byte if there is one.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isKeptByte(name[i])) {
            continue;
        }
        bytes += name.mid(from, i - from).toUtf8();
        if (i < name.size()) {
            bytes += static_cast<char>(name[i].unicode() - KeptByteBase);
        }
        from = i + 1;
    }
    return bytes;
}

QString shownFileName(const QString& name) {
    QString shown = name;
    // Different kept bytes all come out as the same character, so the result is for display and
    // cannot be turned back into a file name.
    for (QChar& c : shown) {
        if (isKeptByte(c)) {
            c = QChar(static_cast<char16_t>(ReplacementCharacter));
        }
    }
    return shown;
}

} // namespace quarnasc
