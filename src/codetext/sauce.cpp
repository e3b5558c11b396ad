// Reading the SAUCE record: its fixed fields in code page 437, and where the art before it ends.
#include "codetext/sauce.h"

#include "codetext/cp437.h"
#include "model/unicode.h"

#include <cstdint>

namespace quarnasc {
namespace {

constexpr std::uint8_t EndOfArt = 0x1A;
constexpr std::size_t SauceSize = 128;
constexpr std::size_t CommentLineSize = 64;

int littleEndian16(std::string_view bytes, std::size_t at) {
    // The low byte comes first: 0x40 0x01 is 64 + 256 = 320. Without the casts, a byte of 0x80 or
    // above would turn negative where char is signed.
    return static_cast<std::uint8_t>(bytes[at]) | (static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

// A text field of the record: code page 437, padded with spaces (or ended by a zero byte).
std::string sauceField(std::string_view record, std::size_t at, std::size_t size) {
    std::string text;
    for (std::size_t i = at; i < at + size; ++i) {
        const auto byte = static_cast<std::uint8_t>(record[i]);
        if (byte == 0) {
            break;
        }
        appendUtf8(text, cp437Character(byte));
    }
    // Only trailing spaces are padding, so leading and inner ones stay. A field of nothing but
    // spaces becomes empty, which description() takes as not given.
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

} // namespace

std::string SauceRecord::description() const {
    std::string text = title.empty() ? std::string("untitled") : '"' + title + '"';
    if (!author.empty()) {
        text += " by " + author;
    }
    if (!group.empty()) {
        // Without an author the group takes over the "by": "by Group" instead of "by Author of
        // Group".
        text += (author.empty() ? " by " : " of ") + group;
    }
    if (width > 0) {
        text += ", " + std::to_string(width) + " columns";
    }
    if (iceColours) {
        text += ", iCE colours";
    }
    return text;
}

SauceRecord readSauce(std::string_view bytes) {
    SauceRecord sauce;
    // Must come before the subtraction below, which would wrap around for a shorter input.
    if (bytes.size() < SauceSize) {
        return sauce;
    }
    // The record is the last 128 bytes, and the offsets below count from its start.
    const std::string_view record = bytes.substr(bytes.size() - SauceSize);
    if (record.substr(0, 5) != "SAUCE") {
        return sauce;
    }
    sauce.present = true;
    sauce.title = sauceField(record, 7, 35);
    sauce.author = sauceField(record, 42, 20);
    sauce.group = sauceField(record, 62, 20);
    constexpr std::uint8_t CharacterData = 1;
    // The two numbers are columns and rows only for character data. For other data types they mean
    // something else, so width and rows stay 0.
    if (static_cast<std::uint8_t>(record[94]) == CharacterData) {
        sauce.width = littleEndian16(record, 96);
        sauce.rows = littleEndian16(record, 98);
    }
    sauce.iceColours = (static_cast<std::uint8_t>(record[105]) & 1) != 0;
    sauce.commentLines = static_cast<std::uint8_t>(record[104]);
    sauce.font = sauceField(record, 106, 22);
    return sauce;
}

std::size_t artEnd(std::string_view bytes, const SauceRecord& sauce) {
    // The first end-of-art byte decides, whether or not there is a record.
    const std::size_t stop = bytes.find(static_cast<char>(EndOfArt));
    if (stop != std::string_view::npos) {
        return stop;
    }
    if (!sauce.present) {
        return bytes.size();
    }
    // Cannot wrap as long as sauce was read from these same bytes, since a record is only present
    // when there are at least 128.
    std::size_t end = bytes.size() - SauceSize;
    // The block is its five-letter mark plus 64 bytes a line: two comment lines take 133 bytes.
    const std::size_t comments = 5 + CommentLineSize * static_cast<std::size_t>(sauce.commentLines);
    // The count in the record is not enough: the block must fit and begin with its mark, otherwise
    // the art ends where the record starts. The size test also keeps end - comments from wrapping.
    if (sauce.commentLines > 0 && end >= comments && bytes.substr(end - comments, 5) == "COMNT") {
        end -= comments;
    }
    return end;
}

} // namespace quarnasc
