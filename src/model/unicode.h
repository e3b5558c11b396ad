// Unicode characters of cells: which are control characters and how they are shown instead,
// and UTF-8 written and read, a byte at a time so that text of any length streams.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quarnasc {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;
inline constexpr char32_t ByteOrderMark = 0xFEFF;
inline constexpr char32_t LastCodePoint = 0x10FFFF;

// A C0 control character (below U+0020) or DEL: never held by a cell.
constexpr bool isControlCharacter(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

// The visible picture that stands for a control character in a cell: U+2400 plus the byte
// for C0, U+2421 for DEL.
constexpr char32_t controlPicture(char32_t control) {
    constexpr char32_t ControlPictures = 0x2400;
    constexpr char32_t DeletePicture = 0x2421;
    return control == 0x7F ? DeletePicture : ControlPictures + control;
}

// A C1 control character (U+0080..U+009F). In UTF-8 text it is a control like any other; the
// five bytes that Windows-1252 leaves undefined read as the C1 control of the same number and
// are held as they are, so that such files save byte for byte.
constexpr bool isC1Control(char32_t c) {
    return c >= 0x80 && c <= 0x9F;
}

// What a cell holds for a control character read from text: C0 and DEL show their pictures,
// a C1 control (which has none) the replacement character.
constexpr char32_t controlStandIn(char32_t control) {
    return isC1Control(control) ? ReplacementCharacter : controlPicture(control);
}

// A code point that text can carry: at most U+10FFFF and not a UTF-16 surrogate.
constexpr bool isScalarValue(char32_t c) {
    return c <= LastCodePoint && (c < 0xD800 || c > 0xDFFF);
}

// Appends c (a scalar value) as UTF-8.
void appendUtf8(std::string& out, char32_t c);

// Turns UTF-8 bytes into code points as they arrive. A malformed sequence (a stray or missing
// continuation byte, an overlong form, a surrogate, a value past U+10FFFF) gives one
// U+FFFD for each maximal invalid part and marks the text invalid.
class Utf8Decoder {
  public:
    // Decodes one byte; deliver(char32_t) receives each character it completes.
    template <typename Deliver> void feed(std::uint8_t b, Deliver&& deliver);
    // The end of the text: a sequence left open is malformed.
    template <typename Deliver> void finish(Deliver&& deliver);
    bool valid() const { return valid_; }

  private:
    // Starts a sequence with its lead byte; false when b cannot lead one.
    bool start(std::uint8_t b);

    char32_t value_ = 0;
    int remaining_ = 0;
    // Bounds of the next continuation byte; only the second byte of some sequences is
    // narrower than 0x80..0xBF.
    std::uint8_t low_ = 0x80;
    std::uint8_t high_ = 0xBF;
    bool valid_ = true;
};

// Whether a text fed in chunks is valid UTF-8, and whether it holds anything but ASCII.
class Utf8Check {
  public:
    void feed(std::string_view chunk);
    // True when everything fed so far is valid UTF-8 with no sequence left open.
    bool valid() const { return decoder_.valid() && !open_; }
    // True once something fed is not UTF-8, whatever follows.
    bool broken() const { return !decoder_.valid(); }
    bool sawNonAscii() const { return nonAscii_; }

  private:
    Utf8Decoder decoder_;
    bool open_ = false;
    bool nonAscii_ = false;
};

template <typename Deliver> void Utf8Decoder::feed(std::uint8_t b, Deliver&& deliver) {
    if (remaining_ > 0) {
        if (b >= low_ && b <= high_) {
            value_ = (value_ << 6) | (b & 0x3F);
            low_ = 0x80;
            high_ = 0xBF;
            if (--remaining_ == 0) {
                deliver(value_);
            }
            return;
        }
        // The sequence broke off: it is one bad character, and b starts afresh.
        remaining_ = 0;
        valid_ = false;
        deliver(ReplacementCharacter);
    }
    if (b < 0x80) {
        deliver(static_cast<char32_t>(b));
        return;
    }
    if (!start(b)) {
        valid_ = false;
        deliver(ReplacementCharacter);
    }
}

template <typename Deliver> void Utf8Decoder::finish(Deliver&& deliver) {
    if (remaining_ > 0) {
        remaining_ = 0;
        valid_ = false;
        deliver(ReplacementCharacter);
    }
}

// The code points of UTF-8 text, each malformed part as U+FFFD.
inline std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    Utf8Decoder decoder;
    const auto deliver = [&](char32_t c) { out.push_back(c); };
    for (const char c : text) {
        decoder.feed(static_cast<std::uint8_t>(c), deliver);
    }
    decoder.finish(deliver);
    return out;
}

} // namespace quarnasc
