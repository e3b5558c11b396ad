// The chunked read loop.
#include "document/chunksource.h"

#include <algorithm>
#include <vector>

namespace quarnasc {
namespace {

// The most that consume is handed in one call: 150,000 bytes in memory arrive as 65,536, 65,536
// and 18,928. A character of several bytes can be split between two calls.
constexpr std::size_t ChunkSize = 64 * 1024;

} // namespace

long long TextChunkSource::read(char* buffer, std::size_t size) {
    const std::size_t n = std::min(size, text_.size());
    std::copy_n(text_.data(), n, buffer);
    text_.remove_prefix(n);
    return static_cast<long long>(n);
}

std::optional<std::string> readChunks(ChunkSource& source,
                                      const std::function<bool(std::string_view)>& consume) {
    std::vector<char> buffer(ChunkSize);
    for (;;) {
        const long long got = source.read(buffer.data(), buffer.size());
        if (got < 0) {
            return source.errorText();
        }
        // The end of the input and a consumer that wants no more both return nothing.
        if (got == 0 || !consume(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
            return std::nullopt;
        }
    }
}

} // namespace quarnasc
