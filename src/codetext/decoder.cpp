// Line decoder: the code toggles, colour codes of one or two numbers, and cells laid.
#include "codetext/decoder.h"

#include "codetext/controlcodes.h"

namespace quarnasc {
namespace {

// Colour numbers have at most two digits; larger numbers keep their low four bits.
std::uint8_t colourNumber(int value) {
    return static_cast<std::uint8_t>(value & 0x0F);
}

int digitValue(std::uint8_t b) {
    return b - '0';
}

} // namespace

LineDecoder::LineDecoder(GridWriter& writer, int maxWidth, int row, int startColumn)
    : writer_(writer), maxWidth_(maxWidth), row_(row), column_(startColumn) {}

void LineDecoder::feed(std::string_view bytes) {
    for (char c : bytes) {
        if (saturated()) {
            return;
        }
        feed(static_cast<std::uint8_t>(c));
    }
}

void LineDecoder::feed(std::uint8_t b) {
    switch (code_) {
    case CodeState::None:
        outsideCode(b);
        return;
    case CodeState::AfterCode:
        if (isDigit(b)) {
            firstDigit_ = digitValue(b);
            code_ = CodeState::FirstFgDigit;
            return;
        }
        // A bare colour code turns both colours off.
        fg_ = 1;
        bg_ = 0;
        code_ = CodeState::None;
        outsideCode(b);
        return;
    case CodeState::FirstFgDigit:
        if (isDigit(b)) {
            fg_ = colourNumber(firstDigit_ * 10 + digitValue(b));
            code_ = CodeState::FgRead;
            return;
        }
        fg_ = colourNumber(firstDigit_);
        code_ = CodeState::FgRead;
        [[fallthrough]];
    case CodeState::FgRead:
        if (b == ColourSeparator) {
            code_ = CodeState::Separator;
            return;
        }
        code_ = CodeState::None;
        outsideCode(b);
        return;
    case CodeState::Separator:
        if (isDigit(b)) {
            firstDigit_ = digitValue(b);
            code_ = CodeState::FirstBgDigit;
            return;
        }
        // No background number: the comma is a character of its own.
        code_ = CodeState::None;
        outsideCode(ColourSeparator);
        outsideCode(b);
        return;
    case CodeState::FirstBgDigit:
        code_ = CodeState::None;
        if (isDigit(b)) {
            bg_ = colourNumber(firstDigit_ * 10 + digitValue(b));
            return;
        }
        bg_ = colourNumber(firstDigit_);
        outsideCode(b);
        return;
    }
}

void LineDecoder::outsideCode(std::uint8_t b) {
    if (saturated()) {
        return;
    }
    switch (b) {
    case BoldCode:
        bold_ ^= 1;
        break;
    case UnderlineCode:
        underline_ ^= 1;
        break;
    case ColourCode:
        code_ = CodeState::AfterCode;
        break;
    default:
        lay(b);
        break;
    }
}

void LineDecoder::lay(std::uint8_t ch) {
    writer_.set(column_, row_, Cell{ch, fg_, bg_, bold_, underline_});
    ++column_;
}

DecodeResult LineDecoder::finish() {
    // The line ends as if a space followed it: that settles any open colour code, and the
    // space itself is not laid.
    switch (code_) {
    case CodeState::None:
    case CodeState::FgRead:
        break;
    case CodeState::AfterCode:
        fg_ = 1;
        bg_ = 0;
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
    }
    code_ = CodeState::None;
    return {column_, fg_, bg_};
}

DecodeResult decodeline(GridWriter& writer, int maxWidth, std::string_view line, int row,
                        int startColumn) {
    LineDecoder decoder(writer, maxWidth, row, startColumn);
    decoder.feed(line);
    return decoder.finish();
}

DecodeResult decodeline(Grid& grid, int maxWidth, std::string_view line, int row, int startColumn) {
    GridWriter writer(grid);
    return decodeline(writer, maxWidth, line, row, startColumn);
}

} // namespace quarnasc
