// The SAUCE record at the end of ANSI art files: who made the art and how it is to be shown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quarnasc {

// The SAUCE record at the end of a file: who made the art, and how it is to be shown.
struct SauceRecord {
    bool present = false;
    std::string title;
    std::string author;
    std::string group;
    int width = 0;           // character columns (TInfo1); 0 when not given
    int rows = 0;            // character rows (TInfo2); 0 when not given
    bool iceColours = false; // blink means a bright background (TFlags bit 0)
    int commentLines = 0;    // 64-byte lines of the comment block before the record
    std::string font;        // TInfoS: "IBM VGA", "Amiga Topaz 1", ...; empty when not given

    // "\"Title\" by Author of Group, 100 columns, iCE colours"; the parts not given left out.
    std::string description() const;
};

// The SAUCE record of a file's bytes, if it has one.
SauceRecord readSauce(std::string_view bytes);

// Where the art's bytes end: at the first 0x1A, else where the SAUCE record (and the comment
// block before it) begins.
std::size_t artEnd(std::string_view bytes, const SauceRecord& sauce);

} // namespace quarnasc
