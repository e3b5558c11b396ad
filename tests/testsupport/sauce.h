// SAUCE records for ANSI art fixtures made in the tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace quarnasc {

// A SAUCE record of 128 bytes: character data of the given width and flags.
inline std::string sauce(int width, std::uint8_t flags, const std::string& title = "Harbour",
                         const std::string& author = "quarn", const std::string& group = "team") {
    std::string record = "SAUCE00";
    const auto field = [&record](const std::string& text, std::size_t size) {
        record += text.substr(0, size) + std::string(size - std::min(size, text.size()), ' ');
    };
    field(title, 35);
    field(author, 20);
    field(group, 20);
    field("20261215", 8);
    record += std::string(4, '\0');            // file size
    record += '\x01';                          // character data
    record += '\x01';                          // ANSI
    record += static_cast<char>(width & 0xFF); // TInfo1: width
    record += static_cast<char>(width >> 8);
    record += std::string(6, '\0');     // TInfo2..4
    record += '\0';                     // no comment lines
    record += static_cast<char>(flags); // TFlags
    record += std::string(22, '\0');    // TInfoS
    return record;
}

} // namespace quarnasc
