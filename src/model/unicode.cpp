// UTF-8 encoding, the lead bytes of the decoder, and the quick check of whole texts.
#include "model/unicode.h"

#include <cstring>

namespace quarnasc {

// Encodes code points as UTF-8 and checks UTF-8 that arrives in chunks. start() takes a lead
// byte's payload bits, the number of continuation bytes due and the bounds for the second byte,
// which the decoder's feed() then applies. Utf8Check::feed() skips plain ASCII itself and hands
// the rest to its decoder, with open_ carrying an unfinished sequence over to the next chunk.
// appendUtf8() does not test its argument, so callers must pass a scalar value.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC gives E2 82 AC: the top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool Utf8Decoder::start(std::uint8_t b) {
    low_ = 0x80;
    high_ = 0xBF;
    // C0 and C1 could lead only overlong forms of ASCII, so they fall through to false.
    if (b >= 0xC2 && b <= 0xDF) {
        value_ = b & 0x1F;
        remaining_ = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        value_ = b & 0x0F;
        remaining_ = 2;
        if (b == 0xE0) {
            low_ = 0xA0; // shorter forms are overlong
        } else if (b == 0xED) {
            high_ = 0x9F; // beyond are the surrogates
        }
    } else if (b >= 0xF0 && b <= 0xF4) {
        value_ = b & 0x07;
        remaining_ = 3;
        if (b == 0xF0) {
            // F0 80 to F0 8F would encode values below U+10000, which fit in three bytes.
            low_ = 0x90;
        } else if (b == 0xF4) {
            high_ = 0x8F; // beyond is past U+10FFFF
        }
    } else {
        return false;
    }
    return true;
}

void Utf8Check::feed(std::string_view chunk) {
    if (!decoder_.valid()) {
        return;
    }
    std::size_t i = 0;
    while (i < chunk.size()) {
        // Runs of ASCII, the bulk of any drawing, 32 bytes at a time.
        if (!open_) {
            constexpr std::uint64_t HighBits = 0x8080808080808080u;
            std::uint64_t words[4];
            while (i + sizeof words <= chunk.size()) {
                std::memcpy(words, chunk.data() + i, sizeof words);
                // A set top bit in any of the 32 bytes stops the skipping with i still at the
                // block's start, so the bytes before it go singly.
                if (((words[0] | words[1] | words[2] | words[3]) & HighBits) != 0) {
                    break;
                }
                i += sizeof words;
            }
            if (i == chunk.size()) {
                break;
            }
        }
        const auto b = static_cast<std::uint8_t>(chunk[i]);
        // Within an open sequence even an ASCII byte must reach the decoder, which then marks the
        // text invalid.
        if (b < 0x80 && !open_) {
            ++i;
            continue;
        }
        nonAscii_ = true;
        bool completed = false;
        decoder_.feed(b, [&completed](char32_t) { completed = true; });
        open_ = !completed && decoder_.valid();
        if (!decoder_.valid()) {
            return;
        }
        ++i;
    }
}

} // namespace quarnasc
