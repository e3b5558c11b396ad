// Text for the terminal from names and arguments as they were given: no byte of them may reach
// the terminal as part of a control sequence.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace quarnasc {

// The text with every control character shown as \xHH (its bytes): C0 and DEL, the C1 controls
// U+0080..U+009F written in UTF-8, and every byte that is not part of valid UTF-8 (a lone 0x9B
// is CSI to a terminal that reads 8-bit controls). Everything else passes as it is.
inline std::string printable(std::string_view text) {
    std::string out;
    const auto escape = [&out](std::string_view bytes) {
        for (const char c : bytes) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            out += escaped;
        }
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = length > 0 && at + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[at + k]);
            valid = (next & 0xC0) == 0x80;
            value = (value << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8 either.
        constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && value >= Least[length] && value <= 0x10FFFF &&
                (value < 0xD800 || value > 0xDFFF);
        if (!valid) {
            escape(text.substr(at, 1));
            ++at;
            continue;
        }
        const bool control = value < 0x20 || value == 0x7F || (value >= 0x80 && value <= 0x9F);
        if (control) {
            escape(text.substr(at, length));
        } else {
            out += text.substr(at, length);
        }
        at += length;
    }
    return out;
}

} // namespace quarnasc
