// Font files on disk: the folders searched, the fonts they hold (a TheDraw file may hold
// several), and loading one by its file, its name or its listing.
#pragma once

#include "lettering/lettering.h"

#include <optional>
#include <string>
#include <vector>

namespace quarnasc {

// A font found in a folder: its name (a FIGlet font's file name without extension; a TheDraw
// font's own name), its file and, in a TheDraw file, which of the file's fonts it is.
struct FontListing {
    std::string name;
    std::string path;
    int index = 0;
    std::string kind; // "FIGlet" or "TheDraw block" / "outline" / "colour"
};

// The folders where Debian's figlet and toilet packages put their fonts.
std::vector<std::string> systemFontFolders();

// The fonts in the folders (.flf, .tlf and .tdf files, not in subfolders), by name; a name
// found twice is listed where it is first found. Files that are not fonts are left out.
std::vector<FontListing> listFonts(const std::vector<std::string>& folders);

struct FontLoad {
    std::optional<LetteringFont> font;
    std::string error; // "FILE: what is wrong"
};

// Loads the index-th font of the file (a file larger than the readers' bound is refused
// unread).
FontLoad loadFontFile(const std::string& path, int index = 0);

// A font by a file's path, or by its name in the folders (FIGlet file names, then TheDraw fonts'
// names, case aside); "Plain" is the cells' own font.
FontLoad findFont(const std::string& nameOrPath, const std::vector<std::string>& folders);

} // namespace quarnasc
