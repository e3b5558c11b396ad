// Line splitting over chunks, with a CR LF pair split between two chunks kept as one line end.
#include "codetext/lines.h"

#include "codetext/controlcodes.h"

#include <cstring>

namespace quarnasc {
namespace {

// Where the first line end or end-of-text byte of text is (its size when there is none), found
// with memchr, which scans far faster than a byte loop: a line can be a gigabyte long.
std::size_t lineBreakOffset(std::string_view text) {
    std::size_t end = text.size();
    for (const std::uint8_t breaker : {LineFeed, CarriageReturn, EndOfText}) {
        if (const void* found = std::memchr(text.data(), breaker, end)) {
            end = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        }
    }
    return end;
}

} // namespace

bool LineSplitter::feed(std::string_view chunk, LineSink& sink) {
    std::size_t i = 0;
    while (i < chunk.size() && !ended_) {
        const auto b = static_cast<std::uint8_t>(chunk[i]);
        if (afterCarriageReturn_) {
            afterCarriageReturn_ = false;
            if (b == LineFeed) {
                ++i;
                continue;
            }
        }
        if (b == EndOfText) {
            finish(sink);
            break;
        }
        if (b == CarriageReturn || b == LineFeed) {
            if (!lineOpen_) {
                openLine(sink);
            }
            closeLine(sink);
            afterCarriageReturn_ = b == CarriageReturn;
            ++i;
            continue;
        }
        const std::size_t end = i + 1 + lineBreakOffset(chunk.substr(i + 1));
        if (!lineOpen_) {
            openLine(sink);
        }
        sink.lineBytes(chunk.substr(i, end - i));
        i = end;
    }
    return !ended_;
}

void LineSplitter::finish(LineSink& sink) {
    if (lineOpen_ && !ended_) {
        closeLine(sink);
    }
    ended_ = true;
}

void LineSplitter::openLine(LineSink& sink) {
    lineOpen_ = true;
    sink.beginLine();
}

void LineSplitter::closeLine(LineSink& sink) {
    lineOpen_ = false;
    if (!sink.endLine()) {
        ended_ = true;
    }
}

namespace {

class LineCollector : public LineSink {
  public:
    explicit LineCollector(std::size_t maxLines) : maxLines_(maxLines) {}
    void beginLine() override { lines.emplace_back(); }
    void lineBytes(std::string_view bytes) override { lines.back() += bytes; }
    bool endLine() override { return lines.size() < maxLines_; }

    std::vector<std::string> lines;

  private:
    std::size_t maxLines_;
};

} // namespace

std::vector<std::string> splitLines(std::string_view text, std::size_t maxLines) {
    LineCollector collector(maxLines);
    if (maxLines == 0) {
        return {};
    }
    LineSplitter splitter;
    splitter.feed(text, collector);
    splitter.finish(collector);
    return std::move(collector.lines);
}

} // namespace quarnasc
