// A file's bytes read in chunks, whatever holds them, and the one loop that reads them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quarnasc {

class ChunkSource {
  public:
    virtual ~ChunkSource() = default;
    // Reads up to size bytes into buffer: how many were read, 0 at the end of the input, or
    // -1 when reading failed (errorText says why).
    virtual long long read(char* buffer, std::size_t size) = 0;
    virtual std::string errorText() const = 0;
};

// Text already in memory (the clipboard's), handed out in chunks.
class TextChunkSource : public ChunkSource {
  public:
    explicit TextChunkSource(std::string_view text) : text_(text) {}
    long long read(char* buffer, std::size_t size) override;
    std::string errorText() const override { return {}; }

  private:
    std::string_view text_;
};

// Hands source to consume in chunks until consume returns false or the input ends; memory stays
// flat whatever the input's size. Returns the source's reason when reading fails.
std::optional<std::string> readChunks(ChunkSource& source,
                                      const std::function<bool(std::string_view)>& consume);

} // namespace quarnasc
