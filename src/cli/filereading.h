// Files, or standard input, as chunk sources for the converter.
#pragma once

#include "document/chunksource.h"
#include "document/drawingfiles.h"
#include "model/cell.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace quarnasc {

// A file read with stdio; "-" is standard input.
class StdioSource : public ChunkSource {
  public:
    explicit StdioSource(const std::string& path);
    ~StdioSource() override;
    StdioSource(const StdioSource&) = delete;
    StdioSource& operator=(const StdioSource&) = delete;

    // The system's reason when the file could not be opened, else nothing.
    const std::optional<std::string>& openError() const { return openError_; }

    long long read(char* buffer, std::size_t size) override;
    std::string errorText() const override { return error_; }

  private:
    std::FILE* file_ = nullptr;
    bool standardInput_ = false;
    std::optional<std::string> openError_;
    std::string error_;
};

// Hands the whole of path to consume in chunks; returns "path: reason" when it cannot be read.
std::optional<std::string> readFile(const std::string& path,
                                    const std::function<bool(std::string_view)>& consume);

// Whether path is a regular file that says it holds more than limit bytes: refused before a
// byte of it is read.
bool fileLargerThan(const std::string& path, std::size_t limit);

// Reads path whole into bytes, stopping (with tooLarge set) past limit bytes; the read's
// failure, if any.
std::optional<std::string> readAtMost(const std::string& path, std::size_t limit,
                                      std::string& bytes, bool& tooLarge);

// "path: reason" when path names something other than a regular file (a device, a pipe, a
// folder), which a drawing read must not open; nothing for standard input ("-"), a regular file
// or a path that does not exist (opening it gives the reason).
std::optional<std::string> refuseNonRegularFile(const std::string& path);

// The drawing that path gives when the editor opens it; reading stops once the grid is full.
// Only regular files and standard input are read. read tells the encoding and what the text
// had that the drawing could not hold. On failure returns nothing and sets error to
// "path: reason". wanted, when given, is asked after each piece read whether a drawing of the
// size read so far is still wanted; when it says no, the reading stops there and nothing is
// returned (error left empty: wanted says why).
std::optional<Grid> readDrawingFile(const std::string& path, TextRead& read, std::string& error,
                                    const std::function<bool(CanvasSize)>& wanted = {});

} // namespace quarnasc
