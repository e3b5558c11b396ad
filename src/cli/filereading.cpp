// Reading files with stdio through the shared read loop and the shared Open.
#include "cli/filereading.h"

#include "document/drawingfiles.h"
#include "model/editorstate.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace quarnasc {

StdioSource::StdioSource(const std::string& path) : standardInput_(path == "-") {
    // A failed open does not throw; the reason is kept in openError_, for the owner to check
    // before reading.
    file_ = standardInput_ ? stdin : std::fopen(path.c_str(), "rb");
    if (file_ == nullptr) {
        openError_ = std::strerror(errno);
    }
}

StdioSource::~StdioSource() {
    // Standard input belongs to the process and stays open.
    if (file_ != nullptr && !standardInput_) {
        std::fclose(file_);
    }
}

long long StdioSource::read(char* buffer, std::size_t size) {
    if (file_ == nullptr) {
        error_ = openError_.value_or("not open");
        return -1;
    }
    const std::size_t got = std::fread(buffer, 1, size, file_);
    // A read that brought some bytes hands them on even if it then hit an error; -1 is for a read
    // that brought none. Zero without an error is the end of the file.
    if (got == 0 && std::ferror(file_) != 0) {
        error_ = std::strerror(errno);
        return -1;
    }
    return static_cast<long long>(got);
}

std::optional<std::string> readFile(const std::string& path,
                                    const std::function<bool(std::string_view)>& consume) {
    StdioSource source(path);
    if (source.openError()) {
        return path + ": " + *source.openError();
    }
    if (auto failure = readChunks(source, consume)) {
        return path + ": " + *failure;
    }
    return std::nullopt;
}

bool fileLargerThan(const std::string& path, std::size_t limit) {
    struct stat status {};
    // Where stat fails the answer is no, and the open that follows gives the reason.
    return path != "-" && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           static_cast<unsigned long long>(status.st_size) > limit;
}

std::optional<std::string> readAtMost(const std::string& path, std::size_t limit,
                                      std::string& bytes, bool& tooLarge) {
    // The stated size settles large regular files cheaply. Standard input and pipes have no such
    // size, so the running count below covers them.
    tooLarge = fileLargerThan(path, limit);
    if (tooLarge) {
        return std::nullopt;
    }
    return readFile(path, [&](std::string_view chunk) {
        // The chunk that would pass the limit is not added: with a limit of 10, chunks of 6 and 5
        // leave 6 bytes. What bytes held beforehand counts too, so callers start with it empty.
        tooLarge = bytes.size() + chunk.size() > limit;
        if (!tooLarge) {
            bytes += chunk;
        }
        return !tooLarge;
    });
}

std::optional<std::string> refuseNonRegularFile(const std::string& path) {
    struct stat status {};
    if (path == "-" || ::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return path + ": " + (S_ISDIR(status.st_mode) ? std::strerror(EISDIR) : "not a regular file");
}

std::optional<Grid> readDrawingFile(const std::string& path, TextRead& read, std::string& error,
                                    const std::function<bool(CanvasSize)>& wanted) {
    // Checked before the open, because opening a pipe that has no writer would wait.
    if (auto refused = refuseNonRegularFile(path)) {
        error = *refused;
        return std::nullopt;
    }
    StdioSource source(path);
    if (source.openError()) {
        error = path + ": " + *source.openError();
        return std::nullopt;
    }
    EditorState state;
    openDrawing(state, source, read, wanted);
    if (read.error) {
        error = path + ": " + *read.error;
        return std::nullopt;
    }
    // A stop asked for by wanted returns nothing with error untouched, so the caller can tell it
    // from a failure.
    if (read.stopped) {
        return std::nullopt;
    }
    return state.Grid;
}

} // namespace quarnasc
