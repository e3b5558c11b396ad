// Chunked file reading with stdio, so memory stays flat whatever the file's size.
#include "cli/filereading.h"

#include "codetext/drawingreader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace quarnasc {

std::optional<std::string> readChunks(const std::string& path,
                                      const std::function<bool(std::string_view)>& consume) {
    const bool standardInput = path == "-";
    std::FILE* file = standardInput ? stdin : std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return std::strerror(errno);
    }
    std::vector<char> buffer(64 * 1024);
    std::optional<std::string> failure;
    for (;;) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
        if (got > 0 && !consume(std::string_view(buffer.data(), got))) {
            break;
        }
        if (got < buffer.size()) {
            if (std::ferror(file) != 0) {
                failure = std::strerror(errno);
            }
            break;
        }
    }
    if (!standardInput) {
        std::fclose(file);
    }
    return failure;
}

std::optional<Grid> readDrawingFile(const std::string& path, std::string& error) {
    Grid grid;
    DrawingReader reader(grid, MaxColumns);
    if (auto failure =
            readChunks(path, [&](std::string_view chunk) { return reader.feed(chunk); })) {
        error = path + ": " + *failure;
        return std::nullopt;
    }
    reader.finish();
    return grid;
}

} // namespace quarnasc
