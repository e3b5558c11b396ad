// Line decoder: the code toggles, colour codes of one or two numbers, hex colours, and cells laid.
#include "codetext/decoder.h"

#include "codetext/controlcodes.h"
#include "codetext/ircpalette.h"
#include "model/windows1252.h"

#include <utility>

namespace quarnasc {
namespace {

// Turns one line's bytes into cells of one row. feed() decodes bytes to characters and
// feedCharacter() runs them through the states of an open colour code, whose end often shows only
// in the character after it. What is not part of a code goes to outsideCode(), which switches
// attributes, opens a new code or lays a cell. finish() must follow the last byte, since it
// settles a code still open and returns where the line stopped. Both decodeline() functions do
// this for a whole line.
constexpr int HexColourDigits = 6;

int digitValue(char32_t c) {
    return static_cast<int>(c - '0');
}

int hexValue(char32_t c) {
    if (isDigit(c)) {
        return digitValue(c);
    }
    // Setting bit 0x20 turns capitals into small letters: 'F' (0x46) becomes 'f' (0x66), giving
    // 15. Only hex digits may come here.
    return static_cast<int>((c | 0x20) - 'a') + 10;
}

// Takes the report's field as a pointer to member, so the test for a null report is in one place.
void count(ReadReport* report, int ReadReport::*field) {
    if (report != nullptr) {
        ++(report->*field);
    }
}

} // namespace

LineDecoder::LineDecoder(GridWriter& writer, int maxWidth, int row, int startColumn,
                         TextEncoding encoding, ReadReport* report)
    : writer_(writer), maxWidth_(maxWidth), row_(row), column_(startColumn), encoding_(encoding),
      report_(report) {}

void LineDecoder::feed(std::string_view bytes) {
    for (char c : bytes) {
        if (saturated()) {
            return;
        }
        feed(static_cast<std::uint8_t>(c));
    }
}

void LineDecoder::feed(std::uint8_t b) {
    if (encoding_ == TextEncoding::Windows1252) {
        feedCharacter(characterOf(b));
        return;
    }
    // The decoder holds an unfinished character between calls, so one byte may yield no character
    // yet; finish() flushes what is left.
    utf8_.feed(b, [this](char32_t c) { feedCharacter(c); });
}

// Colour numbers 0..98 are the palette's, kept as they are; 99 is Default.
std::uint8_t LineDecoder::colourNumber(int value) {
    // Callers pass at most two digits, so the value is 0-99.
    return value == DefaultColourNumber ? DefaultColor : static_cast<std::uint8_t>(value);
}

std::uint8_t LineDecoder::hexColour() {
    int value = 0;
    for (const char32_t digit : hexDigits_) {
        value = value * 16 + hexValue(digit);
    }
    count(report_, &ReadReport::coloursMapped);
    // The casts keep the low eight bits: FF8000 gives FF, 80 and 00.
    return nearestColour(Rgb{static_cast<std::uint8_t>(value >> 16),
                             static_cast<std::uint8_t>(value >> 8),
                             static_cast<std::uint8_t>(value)});
}

void LineDecoder::feedCharacter(char32_t c) {
    // The flag falls with the first character whatever it is, so a later mark is treated as text.
    if (std::exchange(atByteOrderMark_, false) && c == ByteOrderMark) {
        return;
    }
    switch (code_) {
    case CodeState::None:
        outsideCode(c);
        return;
    case CodeState::AfterCode:
        if (isDigit(c)) {
            firstDigit_ = digitValue(c);
            code_ = CodeState::FirstFgDigit;
            return;
        }
        // A bare colour code turns both colours off.
        fg_ = DefaultColor;
        bg_ = DefaultColor;
        // The state is cleared before outsideCode(), because c may itself open a new code.
        code_ = CodeState::None;
        outsideCode(c);
        return;
    case CodeState::FirstFgDigit:
        if (isDigit(c)) {
            // Two digits are the most: in 123 the colour is 12 and 3 is text.
            fg_ = colourNumber(firstDigit_ * 10 + digitValue(c));
            code_ = CodeState::FgRead;
            return;
        }
        // One digit was the whole number; c is then examined as it would be after two.
        fg_ = colourNumber(firstDigit_);
        code_ = CodeState::FgRead;
        [[fallthrough]];
    case CodeState::FgRead:
        if (c == ColourSeparator) {
            code_ = CodeState::Separator;
            return;
        }
        // Only a foreground was given, so the background stays as it was.
        code_ = CodeState::None;
        outsideCode(c);
        return;
    case CodeState::Separator:
        if (isDigit(c)) {
            firstDigit_ = digitValue(c);
            code_ = CodeState::FirstBgDigit;
            return;
        }
        // No background number: the comma is a character of its own.
        code_ = CodeState::None;
        outsideCode(ColourSeparator);
        outsideCode(c);
        return;
    case CodeState::FirstBgDigit:
        code_ = CodeState::None;
        if (isDigit(c)) {
            bg_ = colourNumber(firstDigit_ * 10 + digitValue(c));
            return;
        }
        bg_ = colourNumber(firstDigit_);
        outsideCode(c);
        return;
    case CodeState::HexFg:
    case CodeState::HexBg:
        if (isHexDigit(c)) {
            // At most six are stored: the sixth settles the colour at once, without waiting for
            // the next character.
            hexDigits_[static_cast<std::size_t>(hexCount_++)] = c;
            if (hexCount_ == HexColourDigits) {
                if (code_ == CodeState::HexFg) {
                    fg_ = hexColour();
                    code_ = CodeState::HexFgRead;
                } else {
                    bg_ = hexColour();
                    code_ = CodeState::None;
                }
            }
            return;
        }
        breakHexCode(&c);
        return;
    case CodeState::HexFgRead:
        code_ = CodeState::None;
        if (c == ColourSeparator) {
            code_ = CodeState::HexBg;
            hexCount_ = 0;
            return;
        }
        outsideCode(c);
        return;
    }
}

void LineDecoder::breakHexCode(const char32_t* c) {
    // Fewer than six digits make no colour: after 0x04 the code is bare and turns both colours
    // off; after the comma only the foreground was given. Either way the digits read (and the
    // comma) are characters of their own.
    if (code_ == CodeState::HexFg) {
        fg_ = DefaultColor;
        bg_ = DefaultColor;
    }
    // Remembered before the state is cleared, which must happen before c is passed on. For
    // example, 0x04 followed by 12x turns the colours off and lays 1, 2 and x.
    const bool afterComma = code_ == CodeState::HexBg;
    code_ = CodeState::None;
    if (afterComma) {
        outsideCode(ColourSeparator);
    }
    for (int i = 0; i < hexCount_; ++i) {
        outsideCode(hexDigits_[static_cast<std::size_t>(i)]);
    }
    hexCount_ = 0;
    if (c != nullptr) {
        outsideCode(*c);
    }
}

void LineDecoder::outsideCode(char32_t c) {
    // Tested here as well as in feed(), since one byte can release several characters from a
    // broken hex code.
    if (saturated()) {
        return;
    }
    switch (c) {
    case BoldCode:
        bold_ ^= 1;
        return;
    case UnderlineCode:
        underline_ ^= 1;
        return;
    case ColourCode:
        code_ = CodeState::AfterCode;
        return;
    case HexColourCode:
        code_ = CodeState::HexFg;
        hexCount_ = 0;
        return;
    case ResetCode:
        fg_ = DefaultColor;
        bg_ = DefaultColor;
        bold_ = 0;
        underline_ = 0;
        reverse_ = 0;
        return;
    case ReverseCode:
        reverse_ ^= 1;
        count(report_, &ReadReport::reverseCodes);
        return;
    case ItalicCode:
    case StrikeCode:
    case MonospaceCode:
        count(report_, &ReadReport::droppedCodes);
        return;
    default:
        break;
    }
    if (isControlCharacter(c) || (encoding_ == TextEncoding::Utf8 && isC1Control(c))) {
        count(report_, &ReadReport::controlPictures);
        lay(controlStandIn(c));
        return;
    }
    lay(c);
}

void LineDecoder::lay(char32_t ch) {
    // maxWidth_ is the last column that may be written. Laying cells takes column_ no further than
    // one past it, however much text follows.
    if (column_ > maxWidth_) {
        // Spaces past the width are nothing lost; anything else is.
        if (ch != Space) {
            cut_ = true;
            count(report_, &ReadReport::linesCut);
        }
        return;
    }
    writer_.set(column_, row_, Cell{ch, shownForeground(), shownBackground(), bold_, underline_});
    ++column_;
}

DecodeResult LineDecoder::finish() {
    // This comes first, because a character left over in the decoder may still settle a code or
    // open one.
    utf8_.finish([this](char32_t c) { feedCharacter(c); });
    // The line ends as if a space followed it: that settles any open colour code, and the
    // space itself is not laid.
    switch (code_) {
    case CodeState::None:
    case CodeState::FgRead:
    case CodeState::HexFgRead:
        break;
    case CodeState::AfterCode:
        fg_ = DefaultColor;
        bg_ = DefaultColor;
        break;
    case CodeState::FirstFgDigit:
        fg_ = colourNumber(firstDigit_);
        break;
    case CodeState::Separator:
        code_ = CodeState::None;
        outsideCode(ColourSeparator);
        break;
    case CodeState::FirstBgDigit:
        bg_ = colourNumber(firstDigit_);
        break;
    case CodeState::HexFg:
    case CodeState::HexBg:
        breakHexCode(nullptr);
        break;
    }
    code_ = CodeState::None;
    // column_ is the next free column: three characters laid from column 1 give 4.
    return {column_, shownForeground(), shownBackground()};
}

DecodeResult decodeline(GridWriter& writer, int maxWidth, std::string_view line, int row,
                        int startColumn, TextEncoding encoding) {
    // A new decoder for each line, so no colour or toggle carries over from an earlier call.
    LineDecoder decoder(writer, maxWidth, row, startColumn, encoding);
    decoder.feed(line);
    return decoder.finish();
}

DecodeResult decodeline(Grid& grid, int maxWidth, std::string_view line, int row, int startColumn,
                        TextEncoding encoding) {
    // The writer lasts for this one line; the other overload lets several lines share one.
    GridWriter writer(grid);
    return decodeline(writer, maxWidth, line, row, startColumn, encoding);
}

} // namespace quarnasc
