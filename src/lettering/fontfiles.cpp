// Finding and loading font files.
#include "lettering/fontfiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace quarnasc {
namespace {

namespace fs = std::filesystem;

// Works byte by byte on its own copy. The unsigned char parameter matters, as std::tolower is
// undefined for negative values such as the bytes of UTF-8 text can be.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Judges by the extension alone, case aside; listFonts() looks into the contents afterwards.
bool isFontFile(const fs::path& path) {
    const std::string ext = lowered(path.extension().string());
    return ext == ".flf" || ext == ".tlf" || ext == ".tdf";
}

bool isTheDraw(const fs::path& path) {
    return lowered(path.extension().string()) == ".tdf";
}

// Whether the file begins as a FIGlet font does (not, say, a zipped one).
bool isFigletFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    char start[5] = {};
    in.read(start, sizeof start);
    // The view is only as long as what was read, so a file of fewer than five bytes, or one that
    // did not open, matches neither mark.
    const std::string_view magic(start, static_cast<std::size_t>(in.gcount()));
    return magic == "flf2a" || magic == "tlf2a";
}

// The file's bytes; none when it cannot be read or is larger than a font may be.
std::optional<std::string> fontBytes(const std::string& path, std::string& error) {
    std::error_code failed;
    // The size is asked first, so an oversized file is refused without taking memory for it.
    const auto size = fs::file_size(path, failed);
    if (failed) {
        error = path + ": " + failed.message();
        return std::nullopt;
    }
    if (size > MaxFontBytes) {
        error = path + ": the font is larger than " + std::to_string(MaxFontBytes / (1024 * 1024)) +
                " MiB";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    return bytes;
}

const char* theDrawKind(TheDrawType type) {
    switch (type) {
    case TheDrawType::Outline:
        return "TheDraw outline";
    case TheDrawType::Block:
        return "TheDraw block";
    case TheDrawType::Colour:
        return "TheDraw colour";
    }
    return "TheDraw";
}

} // namespace

std::vector<std::string> systemFontFolders() {
    // The order matters: when two folders hold a font of the same name, listFonts() keeps the one
    // from the earlier folder.
    return {"/usr/share/figlet", "/usr/share/toilet", "/usr/local/share/figlet"};
}

std::vector<FontListing> listFonts(const std::vector<std::string>& folders) {
    std::vector<FontListing> fonts;
    std::set<std::string> names;
    for (const std::string& folder : folders) {
        std::error_code failed;
        std::vector<fs::path> files;
        // Errors go to failed instead of being thrown, so a folder that is missing or cannot be
        // opened adds no fonts and the search goes on.
        for (fs::directory_iterator it(folder, failed), end; !failed && it != end;
             it.increment(failed)) {
            if (isFontFile(it->path()) && it->is_regular_file(failed)) {
                files.push_back(it->path());
            }
        }
        // Directory order is unspecified. Sorting makes it repeatable which of two files with the
        // same font name is listed.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            if (isTheDraw(file)) {
                std::string error;
                const std::optional<std::string> bytes = fontBytes(file.string(), error);
                // The error is dropped here; one unreadable file must not spoil the whole list.
                if (!bytes) {
                    continue;
                }
                const TheDrawRead read = readTheDrawFonts(*bytes);
                for (std::size_t i = 0; i < read.fonts.size(); ++i) {
                    std::string name = read.fonts[i].name;
                    if (name.empty()) {
                        // A font without a name is called after its file and its place counted
                        // from 1: the third font of x.tdf is "x 3".
                        name = file.stem().string() + " " + std::to_string(i + 1);
                    }
                    // Names are compared in lower case but listed as written. The index kept is
                    // the font's place in the file from 0, as loadFontFile() expects it.
                    if (names.insert(lowered(name)).second) {
                        fonts.push_back({name, file.string(), static_cast<int>(i),
                                         theDrawKind(read.fonts[i].type)});
                    }
                }
            } else if (isFigletFile(file) && names.insert(lowered(file.stem().string())).second) {
                // The contents were checked before the name was claimed, so a file that is not a
                // font cannot hide a real one of the same name.
                fonts.push_back({file.stem().string(), file.string(), 0, "FIGlet"});
            }
        }
    }
    return fonts;
}

// On failure font stays empty and error is filled. The index counts only for TheDraw files; a
// FIGlet file holds one font and ignores it.
FontLoad loadFontFile(const std::string& path, int index) {
    FontLoad load;
    const std::optional<std::string> bytes = fontBytes(path, load.error);
    if (!bytes) {
        return load;
    }
    // Either sign is enough, so a TheDraw file under another extension still reaches the right
    // reader.
    if (isTheDraw(path) || bytes->starts_with("\x13TheDraw")) {
        TheDrawRead read = readTheDrawFonts(*bytes);
        if (read.fonts.empty()) {
            load.error = path + ": " + read.error;
        } else if (index < 0 || static_cast<std::size_t>(index) >= read.fonts.size()) {
            // The message counts from 1: index 4 in a file of three fonts reads "holds 3 fonts,
            // not 5".
            load.error = path + ": holds " + std::to_string(read.fonts.size()) + " fonts, not " +
                         std::to_string(index + 1);
        } else {
            TheDrawFont& font = read.fonts[static_cast<std::size_t>(index)];
            // The name is copied out before the font, which holds it, is moved.
            std::string name = font.name.empty() ? fs::path(path).stem().string() : font.name;
            load.font = LetteringFont{std::move(name), std::move(font)};
        }
        return load;
    }
    FigletRead read = readFigletFont(*bytes);
    if (!read.font) {
        load.error = path + ": " + read.error;
        return load;
    }
    load.font = LetteringFont{fs::path(path).stem().string(), std::move(*read.font)};
    return load;
}

FontLoad findFont(const std::string& nameOrPath, const std::vector<std::string>& folders) {
    // Tested before files and folders, so a font file called plain can be reached only by writing
    // its path with a slash.
    if (lowered(nameOrPath) == "plain") {
        return {LetteringFont{"Plain", PlainFont{}}, {}};
    }
    std::error_code failed;
    // A slash always means a path, even to a file that does not exist, so the error names that
    // file. Without a slash, a file in the current folder goes before the fonts of the folders;
    // from a TheDraw file the first font is taken.
    if (nameOrPath.find('/') != std::string::npos || fs::is_regular_file(nameOrPath, failed)) {
        return loadFontFile(nameOrPath);
    }
    // Lists the folders anew on each call and then reads the chosen file again. Listed names are
    // unique apart from case, so at most one can match.
    for (const FontListing& listing : listFonts(folders)) {
        if (lowered(listing.name) == lowered(nameOrPath)) {
            return loadFontFile(listing.path, listing.index);
        }
    }
    FontLoad load;
    load.error =
        "no font named \"" + nameOrPath + "\" (quarnasc-convert text --list-fonts lists them)";
    return load;
}

} // namespace quarnasc
